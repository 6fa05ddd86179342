#pragma once

#include <QCheckBox>
#include <QStringList>
#include <QWidget>

#include "calculator/fields.h"

// The texts of every page's inputs, prices and results and of the options, and the minimum
// rule: all that a command which only shows something must leave as it was.
inline QStringList fieldTexts(const QWidget& window) {
    QStringList out;
    const auto add = [&](const char* name) {
        const QObject* field = window.findChild<QObject*>(QString::fromLatin1(name));
        out << (field ? field->property("text").toString() : QStringLiteral("<missing>"));
    };
    for (const fields::Page* page : fields::pages) {
        for (const auto& f : page->inputs) add(f.name);
        for (const auto& f : page->prices) add(f.name);
        for (const auto& f : page->results) add(f.name);
    }
    for (const auto& f : fields::rates) add(f.name);
    for (const auto& f : fields::wholeOptions) add(f.name);
    const auto* rule = window.findChild<QCheckBox*>(QString::fromLatin1(fields::minimumRule.name));
    out << (rule && rule->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    return out;
}

#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include "platform/gauge.h"
#include "platform/spin_edit.h"

// What the user sees of a window, for tests that check what a command changed and what it left.
namespace window_state {

// A gauge as it shows: its range, its bar's colour and its progress.
inline QString gaugeText(const platform::Gauge& gauge) {
    return QStringLiteral("%1..%2 %3 at %4")
        .arg(gauge.minValue())
        .arg(gauge.maxValue())
        .arg(gauge.foreColor().name())
        .arg(gauge.progress());
}

// How much of each control to record: what it shows, or also what it is, what holds it, its
// font and whether it is enabled.
enum class Look { Shown, Whole };

// Every named control within `within`, by name: the text of a field, memo or label, a check
// box's mark, a gauge as it shows.
inline QMap<QString, QString> shown(const QWidget& within, Look look = Look::Shown) {
    QMap<QString, QString> out;
    for (const QWidget* w : within.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        QString& entry = out[name];
        if (auto* spin = qobject_cast<const platform::TextSpinBox*>(w))
            entry = spin->text();
        else if (auto* line = qobject_cast<const QLineEdit*>(w))
            entry = line->text();
        else if (auto* memo = qobject_cast<const QPlainTextEdit*>(w))
            entry = memo->toPlainText();
        else if (auto* label = qobject_cast<const QLabel*>(w))
            entry = label->text();
        else if (auto* check = qobject_cast<const QCheckBox*>(w))
            entry = check->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
        else if (auto* gauge = qobject_cast<const platform::Gauge*>(w))
            entry = gaugeText(*gauge);
        if (look == Look::Whole)
            entry +=
                QStringLiteral(" | %1 in %2 | %3 hinting %4 | %5")
                    .arg(QString::fromLatin1(w->metaObject()->className()),
                         w->parentWidget()->objectName(), w->font().toString())
                    .arg(w->font().hintingPreference())
                    .arg(w->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    return out;
}

}  // namespace window_state

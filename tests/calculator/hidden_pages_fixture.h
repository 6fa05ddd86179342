#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "platform/gauge.h"
#include "tests/calculator/window_fixture.h"

namespace hidden_pages {

using Values = std::vector<std::pair<const char*, const char*>>;

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

struct GaugeState {
    const char* name;
    qint64 max;
    qint64 progress;
    QColor colour;
};

// Every field a calculation may write on the hidden pages.
const char* const kHiddenFields[] = {
    "X1",    "X2",      "Edit4",   "W3",      "X3",      "W4",      "X4",      "W5",
    "X5",    "W6",      "X6",      "W7",      "X7",      "Z1",      "Z2",      "Y6",
    "Z3",    "Y7",      "Z4",      "Y8",      "Z5",      "Y9",      "Z6",      "Edit1",
    "Edit2", "Label29", "Label27", "Label34", "Label32", "Label39", "Label37",
};

}  // namespace hidden_pages

using namespace hidden_pages;

class HiddenPagesTest : public WindowTest {
protected:
    void enter(const Values& values) {
        for (const auto& [name, value] : values) type(name, QString::fromUtf8(value));
    }
    // The minimum-commission rule with threshold 200,000 and minimum 500, or off.
    void minimumRule(bool on) {
        find<QCheckBox>("CheckBox1")->setChecked(on);
        enter({{"r3", "200000"}, {"r4", "500"}});
    }
    void calculate() {
        click("SpeedButton4");
        QApplication::processEvents();
    }
    void expectTexts(const Values& expected) {
        for (const auto& [name, shown] : expected)
            EXPECT_EQ(text(name), QString::fromUtf8(shown)) << name;
    }
    void expectGauges(const std::vector<GaugeState>& expected) {
        for (const auto& g : expected) {
            auto* gauge = find<platform::Gauge>(g.name);
            EXPECT_EQ(gauge->maxValue(), g.max) << g.name;
            EXPECT_EQ(gauge->progress(), g.progress) << g.name;
            EXPECT_EQ(gauge->foreColor(), g.colour) << g.name;
        }
    }
    // The lines of a memo, none when it is empty.
    QStringList lines(const char* memo) const {
        const QString all =
            window->findChild<QPlainTextEdit*>(QString::fromLatin1(memo))->toPlainText();
        return all.isEmpty() ? QStringList() : all.split(QLatin1Char('\n'));
    }
    // What the hidden pages show: every field a calculation may write and the gauges.
    QStringList snapshot() const {
        QStringList out;
        for (const char* name : kHiddenFields) out << text(name);
        for (const char* name : {"Gauge1", "Gauge2", "Gauge3"}) {
            auto* g = window->findChild<platform::Gauge*>(QString::fromLatin1(name));
            out << QStringLiteral("%1/%2 %3")
                       .arg(g->progress())
                       .arg(g->maxValue())
                       .arg(g->foreColor().name());
        }
        return out;
    }
};

/*
 * Helpers for the hidden-page tests. enter types each named value into its field, and minimumRule
 * ticks or clears CheckBox1 and retypes r3 and r4. calculate clicks SpeedButton4 and lets queued
 * events run. The expect helpers and lines only read widgets back, so a test enters values,
 * calculates, then checks; each check sees whatever the last calculation left.
 */
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>

#include "platform/gauge.h"
#include "tests/calculator/window_fixture.h"

class HiddenPagesTest : public WindowTest {
protected:
    using Values = std::vector<std::pair<const char*, const char*>>;

    static inline const QColor red{255, 0, 0};
    static inline const QColor blue{0, 0, 255};

    struct GaugeState {
        const char* name;
        qint64 max;
        qint64 progress;
        QColor colour;
    };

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
        // Lets the events queued by the click run before any result is read back.
        QApplication::processEvents();
    }
    void expectTexts(const Values& expected) {
        for (const auto& [name, shown] : expected)
            EXPECT_EQ(text(name), QString::fromUtf8(shown)) << name;
    }
    void expectGauges(const std::vector<GaugeState>& expected) {
        for (const auto& g : expected) {
            auto* gauge = find<platform::Gauge>(g.name);
            // Each mismatch is tagged with the gauge's name, so a case that checks several gauges
            // shows which one differed.
            EXPECT_EQ(gauge->maxValue(), g.max) << g.name;
            EXPECT_EQ(gauge->progress(), g.progress) << g.name;
            EXPECT_EQ(gauge->foreColor(), g.colour) << g.name;
        }
    }
    // The lines of a memo, none when it is empty.
    QStringList lines(const char* memo) const {
        const QString all =
            window->findChild<QPlainTextEdit*>(QString::fromLatin1(memo))->toPlainText();
        // Splitting an empty text would give one empty line rather than none, hence the check.
        return all.isEmpty() ? QStringList() : all.split(QLatin1Char('\n'));
    }
};

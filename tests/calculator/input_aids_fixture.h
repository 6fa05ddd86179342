#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>

#include "platform/gauge.h"
#include "platform/number_text.h"
#include "tests/calculator/field_lists.h"
#include "tests/calculator/window_fixture.h"
#include "tests/support/korean.h"

namespace input_aids {

// A trade that fills every page, the inputs in their record's order: quantity, buy and sell price;
// the period's high and low; the day's price limits, opening price, high and low.
inline const char* const kFullTrade[] = {"10",    "52340", "53000", "61230", "47610",
                                         "57000", "48000", "52000", "53500", "51000"};

// Every input of the three pages, in the pad's and the record's order.
inline std::vector<platform::SpinEdit*> allInputs(const Tf_cal& window) {
    std::vector<platform::SpinEdit*> out;
    for (const char* name : field_lists::kInputs) {
        out.push_back(window.findChild<platform::SpinEdit*>(QString::fromLatin1(name)));
        EXPECT_NE(out.back(), nullptr) << name;
    }
    return out;
}

// Pins other separators for as long as it lives, then Korean ones again.
struct PinnedSeparators {
    explicit PinnedSeparators(const platform::FormatSettings& fs) {
        platform::FormatSettings::pin(fs);
    }
    ~PinnedSeparators() { platform::FormatSettings::pin(testing_support::kKorean); }
};

}  // namespace input_aids

class InputAidsTest : public WindowTest {
protected:
    platform::SpinEdit* spin(const char* name) const { return find<platform::SpinEdit>(name); }
    QLineEdit* edit(const char* name) const { return find<QLineEdit>(name); }
    static QWidget* focused() { return QApplication::focusWidget(); }
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // Fills every input of the three pages and calculates from the toolbar.
    void calculateFullTrade() {
        const auto inputs = input_aids::allInputs(*window);
        ASSERT_EQ(inputs.size(), std::size(input_aids::kFullTrade));
        for (size_t i = 0; i < inputs.size(); ++i)
            inputs[i]->setText(QString::fromLatin1(input_aids::kFullTrade[i]));
        click("SpeedButton4");
        QApplication::processEvents();
    }

    // A new window, made under the separators pinned at this moment.
    void reopen() {
        window.reset();
        SetUp();
    }
};

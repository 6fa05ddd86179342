/*
 * Tests the number pad's buttons, which add or subtract one, multiply or divide by ten, or set
 * zero in the focused quantity or price field. NumberPadTest shows the pad in SetUp and presses
 * its buttons with the mouse. The tests then check the field's text, its step, Edit5, that no
 * other input moved and that focus stays on the field. Other tests check that nothing happens
 * without a focused input, where the pad opens for each page, and that it stays above the options
 * panel.
 */
#include <QSignalSpy>
#include <QTabWidget>

#include "tests/calculator/input_aids_fixture.h"

using input_aids::allInputs;

namespace {

// Pad buttons, named by the captions the first test checks.
const char* const kPlusOne = "SpeedButton14";
const char* const kMinusOne = "SpeedButton15";
const char* const kTimesTen = "SpeedButton10";
const char* const kTenth = "SpeedButton13";
const char* const kZero = "SpeedButton20";

}  // namespace

class NumberPadTest : public InputAidsTest {
protected:
    void SetUp() override {
        InputAidsTest::SetUp();
        // Shows the pad first, so every press hits a visible panel.
        click("SpeedButton17");
    }
    // A click on a pad button as the user gives it: the mouse, on the shown pad.
    void press(const char* button) { QTest::mouseClick(find(button), Qt::LeftButton); }
    QStringList inputTexts() const {
        QStringList out;
        for (platform::SpinEdit* input : allInputs(*window)) out << input->text();
        return out;
    }
    QWidget* pad() const { return find("Panel38"); }
};

TEST_F(NumberPadTest, ButtonsShowTheirCaptionsAndHints) {
    const struct {
        const char* button;
        const char* caption;
        const char* hint;
    } buttons[] = {
        {kPlusOne, "+1", "1값 더하기"},    {kMinusOne, "-1", "1값 빼기"},
        {kTimesTen, "*10", "10값 곱하기"}, {kTenth, "/10", "10값 나누기"},
        {kZero, "0", "0원으로 바꾸기"},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(text(b.button), QString::fromUtf8(b.caption));
        EXPECT_EQ(find(b.button)->toolTip(), QString::fromUtf8(b.hint));
        // The buttons take no focus, so a click leaves the focus, and with it the target, on the
        // field.
        EXPECT_EQ(find(b.button)->focusPolicy(), Qt::NoFocus);
    }
    for (const char* opener : {"SpeedButton17", "SpeedButton18", "SpeedButton19"})
        EXPECT_EQ(find(opener)->toolTip(), QStringLiteral("숫자판"));
    EXPECT_EQ(pad()->geometry(), QRect(266, 143, 34, 154));
}

TEST_F(NumberPadTest, ActsOnTheFocusedQuantityOrPrice) {
    // The step grows with the value: 12501 gives 50 and 125010 gives 500. /10 drops the fraction
    // towards zero, so -15 gives -1 and both 7 and -9 give 0. Texts read as no whole number count
    // as 0, so abc plus one gives 1. $FF reads as 255. Results stop at the 32-bit ends.
    struct Case {
        const char* field;
        const char* start;  // nullptr: go on from the previous row
        const char* button;
        const char* shown;
        int step;
        const char* unitShown;  // Edit5 afterwards; nullptr: unchanged
    } cases[] = {
        {"s2", "12500", kPlusOne, "12501", 50, "50"},
        {"s2", nullptr, kTimesTen, "125010", 500, "500"},
        {"s2", nullptr, kTenth, "12501", 50, "50"},
        {"s2", nullptr, kZero, "0", 5, "5"},
        {"s2", nullptr, kZero, "0", 5, "5"},  // no change: no change handler
        {"s1", "7", kPlusOne, "8", 1, nullptr},
        {"s1", "4999", kPlusOne, "5000", 1, nullptr},
        {"s3", "", kPlusOne, "1", 5, nullptr},
        {"s3", "", kMinusOne, "-1", 5, nullptr},
        {"s3", "", kTimesTen, "0", 5, nullptr},
        {"s3", "", kTenth, "0", 5, nullptr},
        {"s3", "-15", kTenth, "-1", 5, nullptr},
        {"s3", "15", kTenth, "1", 5, nullptr},
        {"s3", "7", kTenth, "0", 5, nullptr},
        {"s3", "-9", kTenth, "0", 5, nullptr},
        {"s3", "0", kMinusOne, "-1", 5, nullptr},
        {"s3", "abc", kPlusOne, "1", 5, nullptr},
        {"s3", "1.5", kTimesTen, "0", 5, nullptr},
        {"s3", "99999999999", kMinusOne, "-1", 5, nullptr},
        {"s3", "$FF", kPlusOne, "256", 5, nullptr},
        {"s3", "+9999", kPlusOne, "10000", 50, nullptr},
        // the ends of the 32-bit range: the value stops there
        {"s1", "2147483647", kPlusOne, "2147483647", 1, nullptr},
        {"s3", "300000000", kTimesTen, "2147483647", 1000, nullptr},
        {"s2", "-2147483648", kMinusOne, "-2147483648", 5, "5"},
        {"s2", "-300000000", kTimesTen, "-2147483648", 5, "5"},
        {"s2", "$80000000", kTenth, "-214748364", 5, "5"},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << row++ << ": " << c.field);
        auto* field = spin(c.field);
        // Rows with a start text set it afresh; rows without one go on from the previous row's
        // result and focus.
        if (c.start) {
            field->setFocus();
            field->setText(QString::fromLatin1(c.start));
        }
        ASSERT_EQ(focused(), field);
        const QString textBefore = field->text();
        const QString unitBefore = text("Edit5");
        const QStringList othersBefore = inputTexts();
        QSignalSpy changed(field, &platform::SpinEdit::changed);
        press(c.button);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
        // changed fires once only when the text differs, so zero pressed on 0 fires nothing.
        EXPECT_EQ(changed.count(), textBefore == field->text() ? 0 : 1);
        EXPECT_EQ(field->increment(), c.step);
        // Edit5 follows s2's step: it moves on every s2 row and stays the same on the others.
        EXPECT_EQ(text("Edit5"), c.unitShown ? QString::fromLatin1(c.unitShown) : unitBefore);
        // No other input changed, and the field keeps the focus for the next click.
        QStringList othersAfter = inputTexts();
        // The target's own slot is copied from before, so only the other inputs are compared.
        for (qsizetype i = 0; i < othersAfter.size(); ++i)
            if (allInputs(*window)[size_t(i)] == field) othersAfter[i] = othersBefore[i];
        EXPECT_EQ(othersAfter, othersBefore);
        EXPECT_EQ(focused(), field);
    }
}

TEST_F(NumberPadTest, DoesNothingWithoutAFocusedQuantityOrPrice) {
    // A full trade fills every result, so a stray change anywhere would show in the snapshot.
    calculateFullTrade();
    const QMap<QString, QString> before = shown();
    const auto pressAll = [&] {
        for (const char* b : {kPlusOne, kMinusOne, kTimesTen, kTenth, kZero}) press(b);
    };
    // e1 and Edit5 are line edits, and r3 sits on the options panel; pressing the pad from any of
    // them must change nothing.
    edit("e1")->setFocus();
    pressAll();
    EXPECT_EQ(focused(), find("e1"));
    edit("Edit5")->setFocus();
    pressAll();
    click("SpeedButton5");
    find("r3")->setFocus();
    pressAll();
    EXPECT_EQ(focused(), find("r3"));
    // Nothing shown changed after all three rounds of presses.
    EXPECT_EQ(shown(), before);
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(NumberPadTest, OpensInPlaceClosesAndFollowsTheOpenerOfItsPage) {
    auto* pages = find<QTabWidget>("PageControl1");
    EXPECT_TRUE(pad()->isVisible());
    click("SpeedButton17");  // already shown: stays where it is
    EXPECT_TRUE(pad()->isVisible());
    EXPECT_EQ(pad()->pos(), QPoint(266, 143));
    click("SpeedButton16");
    EXPECT_FALSE(pad()->isVisible());

    click("SpeedButton17");
    pages->setCurrentIndex(1);  // a page change hides it
    EXPECT_FALSE(pad()->isVisible());
    // The second page's opener shows the pad at a place of its own.
    QTest::mouseClick(find("SpeedButton18"), Qt::LeftButton);
    EXPECT_TRUE(pad()->isVisible());
    EXPECT_EQ(pad()->pos(), QPoint(222, 46));
    // The long-term page's inputs are targets too.
    spin("W1")->setFocus();
    spin("W1")->setText(QStringLiteral("49999"));
    // 49999 plus one is 50000, where the step becomes 100.
    press(kPlusOne);
    EXPECT_EQ(text("W1"), QStringLiteral("50000"));
    EXPECT_EQ(spin("W1")->increment(), 100);

    pages->setCurrentIndex(2);
    EXPECT_FALSE(pad()->isVisible());
    QTest::mouseClick(find("SpeedButton19"), Qt::LeftButton);
    EXPECT_EQ(pad()->pos(), QPoint(244, 49));
    spin("Y5")->setFocus();
    press(kMinusOne);
    EXPECT_EQ(text("Y5"), QStringLiteral("-1"));

    pages->setCurrentIndex(0);
    EXPECT_FALSE(pad()->isVisible());
    click("SpeedButton17");  // shows where it was last put
    EXPECT_EQ(pad()->pos(), QPoint(244, 49));
}

TEST_F(NumberPadTest, StaysShownAboveTheOptionsPanel) {
    click("SpeedButton5");
    EXPECT_TRUE(find("Panel7")->isVisible());
    EXPECT_TRUE(pad()->isVisible());
    QWidget* client = find("ClientArea");
    // The widget at the pad's centre is the pad or one of its children, so the pad is drawn over
    // the options panel.
    QWidget* top = client->childAt(pad()->geometry().center());
    EXPECT_TRUE(top == pad() || pad()->isAncestorOf(top));
    click("SpeedButton1");
    EXPECT_TRUE(pad()->isVisible());
}

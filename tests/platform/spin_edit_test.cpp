/*
 * Drives SpinEdit and FloatSpinEdit in a shown window through real key clicks, pastes, arrow
 * clicks and focus moves, then checks their text, value and changed and exited signals. The
 * fixture builds three fields: an unbounded whole number field, a float field with Korean
 * separators, three decimals and a step of 0.001, and a whole number field bounded 1 to 100. The
 * helpers retype and paste fill a field before each check. The tests pin down which keys typing
 * admits, that a paste admits any text, how steps treat bounds and unreadable text, and that
 * clamping happens only on setValue and on leaving the field.
 */
#include "platform/spin_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "platform/services.h"
#include "tests/support/box_answer.h"
#include "tests/support/korean.h"
#include "tests/support/qt_print.h"
#include "tests/support/spin_input.h"

using namespace platform;
using testing_support::spinArrow;

namespace {

// A shown window with two fields, so that focus can really move.
class SpinEditTest : public ::testing::Test {
protected:
    // The window must be exposed and active before focus is given, because the exit and clamp
    // tests rely on focus really moving from one field to another; the final processEvents lets
    // the focus change settle before a test begins.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        spin = new SpinEdit(&window);
        rate = new FloatSpinEdit(&window);
        rate->setFormatSettings(testing_support::kKorean);
        rate->setDecimals(3);
        rate->setIncrement(0.001);
        // Starting at 0.029 with a step of 0.001 is what makes one Up show "0.030" in the stepping
        // test.
        rate->setValue(0.029);
        percent = new SpinEdit(&window);
        percent->setMinValue(1);
        percent->setMaxValue(100);
        layout->addWidget(spin);
        layout->addWidget(rate);
        layout->addWidget(percent);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        spin->setFocus();
        QApplication::processEvents();
    }

    // Focus comes first so the key clicks reach this field, and the text is cleared so the check
    // sees only what the keys were admitted as.
    void retype(TextSpinBox* box, const QString& keys) {
        box->setFocus();
        box->setText(QString());
        QTest::keyClicks(box, keys);
    }

    // The assertion proves the paste put the text in exactly as given, so any later difference
    // comes from the step or the exit under test.
    void paste(TextSpinBox* box, const QString& text) {
        testing_support::pasteInto(box, text);
        ASSERT_EQ(box->text(), text);
    }

    QWidget window;
    SpinEdit* spin = nullptr;
    FloatSpinEdit* rate = nullptr;
    SpinEdit* percent = nullptr;  // bounded 1 to 100
};

}  // namespace

// Letters are dropped ("1a2b3" gives "123") and a comma is dropped ("1,5" reads 15), while a point
// is kept but leaves no whole number, so "1.5" reads 0. Ten nines lie beyond int32 and also read
// 0. In the float field a second point or a second exponent letter is dropped, and "abc" leaves
// nothing.
TEST_F(SpinEditTest, TypingAdmitsOnlyItsKeys) {
    struct Case {
        const char* keys;
        const char* text;
        int value;
    } cases[] = {
        {"123", "123", 123},
        {"-42", "-42", -42},
        {"1a2b3", "123", 123},
        {"1.5", "1.5", 0},
        {"1,5", "15", 15},
        {"+7", "+7", 7},
        {"9999999999", "9999999999", 0},
    };
    for (const auto& c : cases) {
        retype(spin, QString::fromLatin1(c.keys));
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.text)) << c.keys;
        EXPECT_EQ(spin->value(), c.value) << c.keys;
    }
    struct FloatCase {
        const char* keys;
        const char* text;
        double value;
    } floats[] = {
        {"0.0295", "0.0295", 0.0295}, {"0,029", "0029", 29}, {"1..5", "1.5", 1.5},
        {"2e-2", "2e-2", 0.02},       {"1eE3", "1e3", 1000}, {"abc", "", 0},
    };
    for (const auto& c : floats) {
        retype(rate, QString::fromLatin1(c.keys));
        EXPECT_EQ(rate->text(), QString::fromLatin1(c.text)) << c.keys;
        EXPECT_DOUBLE_EQ(rate->value(), c.value) << c.keys;
    }
}

TEST_F(SpinEditTest, PastingAdmitsAnyTextWhichReadsAsTheMinimum) {
    // A paste bypasses the key filter, so "abc" stays as typed; it reads 0 while unbounded, and
    // the same text reads as the new minimum 1 once bounds are set.
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    spin->setFocus();
    spin->setText(QString());
    QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(spin->text(), QStringLiteral("abc"));
    EXPECT_EQ(spin->value(), 0);
    spin->setMinValue(1);
    spin->setMaxValue(100);
    EXPECT_EQ(spin->value(), 1);
}

// With increment 5, 3 steps Up to 8, and three Downs give -7, below zero with no bound to stop it.
TEST_F(SpinEditTest, StepsAddTheIncrementWithoutBounds) {
    spin->setIncrement(5);
    spin->setText(QStringLiteral("3"));
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), QStringLiteral("8"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->text(), QStringLiteral("-7"));
    // Unreadable text steps from 0 here, so one Up shows 5.
    spin->setText(QStringLiteral("x"));  // no whole number: steps from the minimum
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), QStringLiteral("5"));
    // Adding 5 to 2147483645 would pass the int32 maximum; the step stops at 2147483647 instead of
    // wrapping.
    spin->setText(QStringLiteral("2147483645"));
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), QStringLiteral("2147483647"));
    QTest::keyClick(spin, Qt::Key_PageUp);  // only Up and Down step
    EXPECT_EQ(spin->text(), QStringLiteral("2147483647"));

    rate->setFocus();
    QTest::keyClick(rate, Qt::Key_Up);
    EXPECT_EQ(rate->text(), QStringLiteral("0.030"));
    // A text with more decimals than the field shows still steps, and the result is shown with
    // three decimals: Down from 0.0005 shows "-0.001".
    rate->setText(QStringLiteral("0.0005"));
    QTest::keyClick(rate, Qt::Key_Down);
    EXPECT_EQ(rate->text(), QStringLiteral("-0.001"));
}

// setValue clamps at once (250 shows 100), but typed text stays as typed until focus leaves the
// field. In this bounded field an Up from 98 with step 5 shows 100, not 103.
TEST_F(SpinEditTest, ABoundedSpinEditClampsOnSetAndOnExitOnly) {
    spin->setMinValue(1);
    spin->setMaxValue(100);
    spin->setIncrement(5);
    spin->setValue(250);
    EXPECT_EQ(spin->text(), QStringLiteral("100"));
    retype(spin, QStringLiteral("250"));
    EXPECT_EQ(spin->text(), QStringLiteral("250"));
    EXPECT_EQ(spin->value(), 250);  // a read does not clamp
    rate->setFocus();
    EXPECT_EQ(spin->text(), QStringLiteral("100"));
    retype(spin, QStringLiteral("98"));
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->text(), QStringLiteral("100"));
    retype(spin, QString());
    rate->setFocus();
    EXPECT_EQ(spin->text(), QString());  // no number: left as it is
}

// A minimum of 100 and a maximum of 1 act as the range 1 to 100: 0 becomes 1, 50 stays, and 250
// becomes 100.
TEST_F(SpinEditTest, BoundsTheWrongWayRoundMeanTheRangeBetweenThem) {
    spin->setMinValue(100);
    spin->setMaxValue(1);
    const std::pair<int32_t, const char*> rows[] = {{0, "1"}, {50, "50"}, {250, "100"}};
    for (const auto& [value, text] : rows) {
        spin->setValue(value);
        EXPECT_EQ(spin->text(), QString::fromLatin1(text)) << value;
    }
    retype(spin, QString());
    rate->setFocus();
    EXPECT_EQ(spin->text(), QString());  // reads as the minimum, which lies within the range
}

// Only real text changes count. Setting "0" over "0" emits nothing. Typing "3x" after 12 emits
// once, because the x is rejected. Clearing the field emits once more.
TEST_F(SpinEditTest, SignalsEveryRealChangeOnceAndAtOnce) {
    QSignalSpy changed(spin, &SpinEdit::changed);
    spin->setText(QStringLiteral("0"));  // the text it already shows
    EXPECT_EQ(changed.count(), 0);
    spin->setValue(12);
    EXPECT_EQ(changed.count(), 1);
    spin->setFocus();
    QTest::keyClicks(spin, QStringLiteral("3x"));
    EXPECT_EQ(changed.count(), 2);
    spin->setText(QString());
    EXPECT_EQ(changed.count(), 3);
}

// Enter is left unaccepted so it goes on to the parent widgets, and it does not count as leaving;
// exited fires only when focus moves to rate.
TEST_F(SpinEditTest, LeavingTheFieldSignalsExitAndEnterIsNotSwallowed) {
    QSignalSpy exited(spin, &SpinEdit::exited);
    spin->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(spin, &enter);
    EXPECT_FALSE(enter.isAccepted());
    EXPECT_EQ(exited.count(), 0);
    rate->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(exited.count(), 1);
}

// A box, a menu or another window only borrows the focus: the field is not left (no exit, no
// clamp) until the focus lands elsewhere in its window.
TEST_F(SpinEditTest, BoxesMenusAndOtherWindowsDoNotLeaveTheField) {
    QSignalSpy exited(percent, &SpinEdit::exited);
    // Each interruption takes focus or activation away and then returns it to the window. Retyping
    // 250 before each one shows that no clamp happened in between; after the loop, moving to rate
    // gives the single exit and the clamp to 100.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"message box",
         [] {
             testing_support::BoxAnswer answer(QStringLiteral("OK"));
             qtServices().message(QStringLiteral("box"));
             EXPECT_TRUE(answer.seen().shown);
         }},
        {"context menu",
         [this] {
             QMenu menu;
             menu.addAction(QStringLiteral("item"));
             menu.popup(window.mapToGlobal(QPoint(10, 10)));
             // The popup may show only after the event loop runs, so the test waits for it before
             // sending Escape.
             ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
         }},
        {"another window",
         [] {
             QWidget other;
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        retype(percent, QStringLiteral("250"));
        interrupt();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Focus must come back to percent itself, or the checks below would hold for the wrong
        // reason.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == percent; }));
        EXPECT_EQ(exited.count(), 0);
        EXPECT_EQ(percent->text(), QStringLiteral("250"));  // no clamp either
    }
    rate->setFocus();
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(percent->text(), QStringLiteral("100"));
}

// A table of texts that no field can read as an ordinary number of its kind. Each is pasted afresh
// before every step, by key and by arrow click, and then before each exit.
TEST_F(SpinEditTest, HostileTextsStepClampAndLeaveWithoutAFault) {
    const QString digits300(300, QLatin1Char('9'));
    // 0.001 is lost against 1e300 in a double, so both Up and Down show this same formatted text.
    const QString beyond = fixedText(1e300, 3, rate->formatSettings());  // the step is lost
    struct Case {
        QString text;
        // These columns give what each field shows after one Up and after one Down from the pasted
        // text.
        const char *spinUp, *spinDown;        // unbounded, step 1: no whole number reads as 0
        const char *percentUp, *percentDown;  // 1 to 100: no whole number reads as 1
        QString percentLeft;                  // clamped on exit when it is a whole number
        QString rateUp, rateDown;             // beyond a double: left as typed
    } cases[] = {
        {"1e400", "1", "-1", "2", "1", "1e400", "1e400", "1e400"},
        {"-1e400", "1", "-1", "2", "1", "-1e400", "-1e400", "-1e400"},
        {"nan", "1", "-1", "2", "1", "nan", "0.001", "-0.001"},
        {"", "1", "-1", "2", "1", "", "0.001", "-0.001"},
        {"-", "1", "-1", "2", "1", "-", "0.001", "-0.001"},
        {"2147483648", "1", "-1", "2", "1", "2147483648", "2147483648.001", "2147483647.999"},
        {"9223372036854775808", "1", "-1", "2", "1", "9223372036854775808",
         "9223372036854775808.000", "9223372036854775808.000"},
        {digits300, "1", "-1", "2", "1", digits300, beyond, beyond},
        {"$FFFFFFFF", "0", "-2", "1", "1", "1", "0.001", "-0.001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        struct Kind {
            TextSpinBox* box;
            QString up, down;
        } kinds[] = {
            {spin, c.spinUp, c.spinDown},
            {percent, c.percentUp, c.percentDown},
            {rate, c.rateUp, c.rateDown},
        };
        // The key and the mouse arrow must give the same text, so each field's expected up and
        // down values serve both routes.
        for (const auto& k : kinds) {
            SCOPED_TRACE(k.box == rate ? "rate" : k.box == spin ? "spin" : "percent");
            paste(k.box, c.text);
            QTest::keyClick(k.box, Qt::Key_Up);
            EXPECT_EQ(k.box->text(), k.up);
            paste(k.box, c.text);
            QTest::keyClick(k.box, Qt::Key_Down);
            EXPECT_EQ(k.box->text(), k.down);
            paste(k.box, c.text);
            QTest::mouseClick(k.box, Qt::LeftButton, {}, spinArrow(k.box, QStyle::SC_SpinBoxUp));
            EXPECT_EQ(k.box->text(), k.up);
            paste(k.box, c.text);
            QTest::mouseClick(k.box, Qt::LeftButton, {}, spinArrow(k.box, QStyle::SC_SpinBoxDown));
            EXPECT_EQ(k.box->text(), k.down);
        }
        // Leaving: only the bounded field corrects a whole number; nothing else changes.
        for (TextSpinBox* box :
             {static_cast<TextSpinBox*>(spin), static_cast<TextSpinBox*>(percent),
              static_cast<TextSpinBox*>(rate)}) {
            // Exit is caused by giving focus to another field: spin hands it to rate, and the
            // other two hand it to spin.
            paste(box, c.text);
            (box == spin ? static_cast<QWidget*>(rate) : spin)->setFocus();
            EXPECT_EQ(box->text(), box == percent ? c.percentLeft : c.text);
        }
    }
}

// Holding the Up arrow must keep repeating even from "nan". After at least three changes the value
// is at least three steps above 0; the 1e-9 margin absorbs floating point error in 0.003.
TEST_F(SpinEditTest, HoldingAnArrowKeepsSteppingFromAHostileText) {
    for (TextSpinBox* box : {static_cast<TextSpinBox*>(spin), static_cast<TextSpinBox*>(rate)}) {
        paste(box, QStringLiteral("nan"));
        QSignalSpy changed(box, &TextSpinBox::changed);
        QTest::mousePress(box, Qt::LeftButton, {}, spinArrow(box, QStyle::SC_SpinBoxUp));
        // QTRY_VERIFY runs the event loop while it waits, which lets the held arrow repeat.
        QTRY_VERIFY(changed.count() >= 3);
        QTest::mouseRelease(box, Qt::LeftButton, {}, spinArrow(box, QStyle::SC_SpinBoxUp));
        EXPECT_GE(box->text().toDouble(), box == rate ? 0.003 - 1e-9 : 3);
    }
}

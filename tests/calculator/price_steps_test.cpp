/*
 * Checks how the integer inputs pick their arrow-key step from the text they hold, and how the buy
 * price s2 drives the unit display Edit5. It also checks that a real exit from s2 fills the sell
 * price s3 when s3 reads as zero, is empty or holds no number. Every test works on one window
 * through the InputAidsTest helpers (type, text, spin, find, tab, click, focused). For that
 * reason, cases inside a loop first reset the fields they depend on. The last two tests contrast
 * moves that leave s2 for good, which must run its exit, with interruptions that only borrow the
 * focus, which must leave s2, its cursor and s3 untouched.
 */
#include <QMenuBar>
#include <QSignalSpy>

#include "tests/calculator/input_aids_fixture.h"
#include "tests/calculator/interruptions.h"

using input_aids::allInputs;

// At the start every input shows 0 and Edit5 is empty. Only s1 and W1 step by 1; every other input
// steps by 5, the same step the later tests expect for texts that are no whole number.
TEST_F(InputAidsTest, DesignStepsAndAnEmptyUnitDisplayUntilTheBuyPriceChanges) {
    EXPECT_EQ(text("Edit5"), QString());
    // The expectation is chosen per field by name, so an input added to allInputs fails here
    // unless it steps by 5 or joins the two that step by 1.
    for (platform::SpinEdit* input : allInputs(*window)) {
        const QString name = input->objectName();
        const int design = name == QLatin1String("s1") || name == QLatin1String("W1") ? 1 : 5;
        EXPECT_EQ(input->increment(), design) << name.toStdString();
        EXPECT_EQ(input->text(), QStringLiteral("0")) << name.toStdString();
    }
}

// Each press steps by the unit worked out from the text before that press. From 4995 the step is
// 5, giving 5000, and only the next press, from 5000, steps by 10 to 5010. Going down, 5000 drops
// by 10 to 4990, which then drops by 5. Below zero the step stays 5.
TEST_F(InputAidsTest, UpAndDownStepByTheUnitOfTheValueBeforeThePress) {
    struct Case {
        const char* field;
        const char* typed;
        Qt::Key key;
        const char* first;
        const char* second;
        const char* unitShown;  // Edit5 after the second press
    } cases[] = {
        {"s2", "4995", Qt::Key_Up, "5000", "5010", "10"},
        {"s2", "5000", Qt::Key_Down, "4990", "4985", "5"},
        {"s2", "4999", Qt::Key_Up, "5004", "5014", "10"},
        {"s2", "0", Qt::Key_Down, "-5", "-10", "5"},
        {"s3", "99900", Qt::Key_Up, "100000", "100500", "10"},  // Edit5 follows s2 alone
        {"s1", "4999", Qt::Key_Up, "5000", "5001", "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.typed);
        // s2 is set to 5000 before every case so that cases on s3 and s1 see Edit5 at 10; a case
        // on s2 then types over it.
        type("s2", QStringLiteral("5000"));
        type(c.field, QString::fromLatin1(c.typed));
        QTest::keyClick(find(c.field), c.key);
        EXPECT_EQ(text(c.field), QString::fromLatin1(c.first));
        QTest::keyClick(find(c.field), c.key);
        EXPECT_EQ(text(c.field), QString::fromLatin1(c.second));
        EXPECT_EQ(text("Edit5"), QString::fromLatin1(c.unitShown));
    }
    // Pressing keys in s1, even across 5000, leaves its step at 1.
    EXPECT_EQ(spin("s1")->increment(), 1);
}

// Edit5 is updated on each keystroke. Typing 1, 2, 5, 0, 0 shows 5 up to 1250 and 50 only at
// 12500. A value of 500000 shows 1,000 with a group separator, and an empty field goes back to 5.
TEST_F(InputAidsTest, TheUnitDisplayFollowsEveryDigitTypedAndEmptying) {
    type("s2", QString());
    EXPECT_EQ(text("Edit5"), QStringLiteral("5"));
    QStringList shown;
    for (const QChar digit : QStringLiteral("12500")) {
        QTest::keyClicks(find("s2"), QString(digit));
        shown << text("Edit5");
    }
    EXPECT_EQ(shown, QStringList({"5", "5", "5", "5", "50"}));
    type("s2", QStringLiteral("500000"));
    EXPECT_EQ(text("Edit5"), QStringLiteral("1,000"));
    type("s2", QString());
    EXPECT_EQ(text("Edit5"), QStringLiteral("5"));
    // The empty text leaves s2 with the same step 5 that Edit5 shows.
    EXPECT_EQ(spin("s2")->increment(), 5);
}

// Only texts that read fully as a whole number in range change the step. An empty text, a sign
// alone, a decimal, letters, a value past the int range and a negative value all give 5. A '$'
// prefix reads as hexadecimal, so $FF is 255 and still steps by 5.
TEST_F(InputAidsTest, TextsThatAreNoWholeNumberStepByFive) {
    struct Case {
        const char* text;
        int step;
        const char* unitShown;
    } cases[] = {
        {"", 5, "5"},         {"-", 5, "5"},   {"+", 5, "5"},
        {"1.5", 5, "5"},      {"abc", 5, "5"}, {"99999999999", 5, "5"},
        {"-300", 5, "5"},     {"$FF", 5, "5"}, {"$C350", 100, "100"},  // 50,000 in hex
        {" 12500", 50, "50"},                                          // leading blanks pass
        {"12500 ", 5, "5"},                                            // trailing ones do not
    };
    auto* buyPrice = spin("s2");
    for (const auto& c : cases) {
        // Starting each case from a step of 1,000 means a case that failed to change the step
        // shows 1,000 rather than passing on a leftover 5.
        buyPrice->setText(QStringLiteral("600000"));  // step 1,000 first
        buyPrice->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(buyPrice->increment(), c.step) << c.text;
        EXPECT_EQ(text("Edit5"), QString::fromLatin1(c.unitShown)) << c.text;
    }
}

// Every input except s1 takes 50 at 12500, 1,000 at 600000 and 5 when empty, whether or not its
// page is showing. s1 keeps 1 even at 600000.
TEST_F(InputAidsTest, PriceFieldsOfTheHiddenPagesStepByTheirText) {
    const QString unitBefore = text("Edit5");
    for (platform::SpinEdit* input : allInputs(*window)) {
        const QString name = input->objectName();
        if (name == QLatin1String("s1")) continue;  // the quantity always steps by 1
        input->setText(QStringLiteral("12500"));
        EXPECT_EQ(input->increment(), 50) << name.toStdString();
        input->setText(QStringLiteral("600000"));
        EXPECT_EQ(input->increment(), 1000) << name.toStdString();
        input->setText(QString());
        EXPECT_EQ(input->increment(), 5) << name.toStdString();
    }
    spin("s1")->setText(QStringLiteral("600000"));
    EXPECT_EQ(spin("s1")->increment(), 1);
}

// Tabbing out of s2 copies its value into s3 when s3 is 0, empty or no number. Any other s3 text,
// 11000 or -5, stays as it was. The step s3 ends with follows its resulting text, so an empty buy
// fills 0 and $FF fills 255, both with step 5.
TEST_F(InputAidsTest, LeavingTheBuyPriceFillsASellPriceOfZero) {
    struct Case {
        const char* buy;
        const char* sell;
        const char* sellAfter;
        int sellStep;
    } cases[] = {
        {"12500", "0", "12500", 50},     {"12500", "", "12500", 50}, {"12500", "abc", "12500", 50},
        {"12500", "11000", "11000", 50}, {"12500", "-5", "-5", 5},   {"", "", "0", 5},
        {"$FF", "", "255", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buy << " / " << c.sell);
        spin("s3")->setText(QString::fromLatin1(c.sell));
        spin("s2")->setFocus();
        // setText after setFocus skips key handling, so only the exit run by the Tab can fill s3.
        spin("s2")->setText(QString::fromLatin1(c.buy));  // as pasted
        tab();
        EXPECT_EQ(focused(), find("s3"));
        EXPECT_EQ(text("s3"), QString::fromLatin1(c.sellAfter));
        EXPECT_EQ(spin("s3")->increment(), c.sellStep);
    }
}

// A Tab, a click into s1 and the options command each leave s2 for good, so each must run the exit
// and fill the empty s3 with 12500.
TEST_F(InputAidsTest, MovesOutOfTheBuyPriceRunItsExit) {
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"Tab", [] { tab(); }},
        {"click into s1", [&] { QTest::mouseClick(find("s1"), Qt::LeftButton); }},
        {"options command", [&] { click("SpeedButton5"); }},
    };
    for (const auto& [what, move] : moves) {
        SCOPED_TRACE(what);
        // Runs before every move, so each round starts from the same view whatever the previous
        // move showed.
        click("SpeedButton1");  // the page control back
        spin("s3")->setText(QString());
        type("s2", QStringLiteral("12500"));
        move();
        // Lets the focus change and the exit it sets off finish before the checks.
        QApplication::processEvents();
        EXPECT_NE(focused(), find("s2"));
        EXPECT_EQ(text("s3"), QStringLiteral("12500"));
    }
}

// What only borrows the focus gives the buy price back as it was: not left, the cursor where
// the user put it.
TEST_F(InputAidsTest, CommandsMenusAndOtherWindowsLeaveTheBuyPriceWhereItIs) {
    auto* buyPrice = spin("s2");
    // The spy counts exited signals across all interruptions, so any single one that ran the exit
    // makes the final count nonzero.
    QSignalSpy exited(buyPrice, &platform::SpinEdit::exited);
    auto interruptions = interruptions::borrowingTheFocus(*window);
    // The calculate button joins the shared list of focus-borrowing interruptions for this field.
    interruptions.emplace_back("calculate button", [&] { click("SpeedButton4"); });
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        // s3 is reset to 0 each round, so an exit run by mistake would show there as 12500.
        spin("s3")->setText(QStringLiteral("0"));
        type("s2", QStringLiteral("12500"));
        QLineEdit* editor = buyPrice->findChild<QLineEdit*>();
        // With the cursor at 2, inside 12500, a focus return that selected all or moved the cursor
        // to the end is caught.
        editor->setCursorPosition(2);
        interrupt();
        // Gives the interruption time to close and the focus time to come back before the checks.
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == buyPrice; }));
        EXPECT_EQ(text("s3"), QStringLiteral("0"));
        EXPECT_EQ(exited.count(), 0);
        EXPECT_FALSE(editor->hasSelectedText());
        EXPECT_EQ(editor->cursorPosition(), 2);
    }
    // Leaving it for real still fills the sell price.
    tab();
    EXPECT_EQ(text("s3"), QStringLiteral("12500"));
}

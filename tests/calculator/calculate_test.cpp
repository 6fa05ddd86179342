// The calculate command and the first page: worked examples typed into the window, refusals,
// the time stamp, faults and the amounts it shows.
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <clocale>

#include "tests/calculator/calculate_messages.h"
#include "tests/calculator/field_lists.h"
#include "tests/calculator/window_fixture.h"
#include "tests/support/c_locale.h"

namespace {

using namespace calculate_messages;

// Picks one of the three routes to the calculate command that calculate() takes; the worked
// examples spread their rows over all three, so each route is exercised.
enum class Trigger { Enter, Toolbar, ContextMenu };

}  // namespace

class CalculateTest : public WindowTest {
protected:
    // Opens the options panel with SpeedButton5, types both rates, the rule switch and the two
    // rule values, then closes the panel with SpeedButton1. Values are typed as text, so malformed
    // entries such as an empty rate or "200000.5" reach the window just as a user would leave
    // them.
    void setOptions(const char* r1, const char* r2, bool rule, const char* r3, const char* r4) {
        click("SpeedButton5");
        type("r1", QString::fromLatin1(r1));
        type("r2", QString::fromLatin1(r2));
        find<QCheckBox>("CheckBox1")->setChecked(rule);
        type("r3", QString::fromLatin1(r3));
        type("r4", QString::fromLatin1(r4));
        click("SpeedButton1");
    }

    // Runs the calculate command by the chosen route, then lets pending events run so anything the
    // command posts has happened before the results are read.
    void calculate(Trigger how) {
        switch (how) {
            case Trigger::Enter:
                // Enter is pressed with the sell price field focused, so the key goes to a field
                // of the first page.
                find("s3")->setFocus();
                pressEnter();
                break;
            case Trigger::Toolbar:
                click("SpeedButton4");
                break;
            case Trigger::ContextMenu: {
                // The toolbar's menu must offer the window's N6 action; a click at the centre of
                // that item picks it as a mouse user would.
                QMenu* popup = openToolbarMenu();
                ASSERT_NE(popup, nullptr);
                QTest::mouseClick(popup, Qt::LeftButton, {},
                                  popup->actionGeometry(window->N6).center());
                break;
            }
        }
        QApplication::processEvents();
    }

    // Reads the first page's result fields in the order of field_lists::kFirstResults, which is
    // the order of the nine expected strings in each case.
    QStringList results() const {
        QStringList out;
        for (const char* name : field_lists::kFirstResults) out << text(name);
        return out;
    }

    void workedExamples();
};

// The worked examples of the first page, each typed into the window and calculated.
void CalculateTest::workedExamples() {
    // One first-page trade per case. An empty `shown` marks a row the window must refuse.
    struct Case {
        bool rule;
        const char* r1;
        const char* r2;
        const char *q, *b, *s;
        QStringList shown;
        Trigger how;
        // The expected amounts fit rates read as percentages. In the first row, 1,000,000 × 0.029%
        // = 290 and 1,100,000 × 0.029% = 319, the tax is 1,100,000 × 0.3% = 3,300, the costs are
        // 3,909, and the profit is 1,100,000 − 1,000,000 − 3,909 = 96,091. With the rule on, 500
        // replaces the commission on 100,000 but not on 200,000, which gives 58. The row with
        // "200000.5" keeps 29, since that threshold reads as 0.
        const char* r3 = "200000";
    } cases[] = {
        // A row a trade.
        // clang-format off
        {false, "0.029", "0.3", "100", "10000", "11000",
         {"1,000,000", "1,100,000", "290", "319", "3,300", "3,909", "0", "96,091", "100,000"}, Trigger::Enter},
        {true, "0.029", "0.3", "10", "10000", "11000",
         {"100,000", "110,000", "500", "500", "330", "1,330", "0", "8,670", "10,000"}, Trigger::Toolbar},
        {true, "0.029", "0.3", "20", "10000", "11000",
         {"200,000", "220,000", "58", "64", "660", "782", "0", "19,218", "20,000"}, Trigger::ContextMenu},
        {false, "0.029", "0.3", "10", "10000", "9500",
         {"100,000", "95,000", "29", "28", "285", "342", "5,342", "0", "0"}, Trigger::Enter},
        {false, "0.029", "0.3", "7", "14500", "13000",
         {"101,500", "91,000", "29", "26", "273", "329", "10,829", "0", "0"}, Trigger::Toolbar},
        {true, "0.029", "0.3", "10", "10000", "0",
         {"100,000", "0", "500", "500", "0", "1,000", "101,000", "0", "0"}, Trigger::ContextMenu},
        {false, "0", "0", "10", "10000", "10000",
         {"100,000", "100,000", "0", "0", "0", "0", "0", "0", "0"}, Trigger::Enter},
        {false, "0.0295", "0.3", "100", "10000", "11000",  // typed digits all count
         {"1,000,000", "1,100,000", "295", "325", "3,300", "3,920", "0", "96,081", "100,000"}, Trigger::Enter},
        {false, "0.029", "0.3", "-10", "10000", "11000",  // a negative quantity passes
         {"-100,000", "-110,000", "-29", "-32", "-330", "-391", "9,609", "0", "0"}, Trigger::Toolbar},
        {true, "0.029", "0.3", "1.5x", "10000", "11000", {}, Trigger::Enter},  // no number: refused
        {true, "", "", "10", "10000", "11000",  // emptied rates read as 0; the rule still applies
         {"100,000", "110,000", "500", "500", "0", "1,000", "0", "9,000", "10,000"}, Trigger::Enter},
        {true, "0.029", "0.3", "10", "10000", "11000",  // a threshold with a separator reads as 0
         {"100,000", "110,000", "29", "32", "330", "391", "0", "9,609", "10,000"}, Trigger::Enter,
         "200000.5"},
        {false, "1e-30", "0.3", "100", "10000", "11000",  // commissions far below a won
         {"1,000,000", "1,100,000", "0", "0", "3,300", "3,300", "0", "96,700", "100,000"}, Trigger::Toolbar},
        // clang-format on
    };
    // Rows run in turn on one window with no reset. Every row types all its options and inputs
    // anew, and the refused row is checked against what the row before it left.
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index);
        setOptions(c.r1, c.r2, c.rule, c.r3, "500");
        type("s1", QString::fromLatin1(c.q));
        type("s2", QString::fromLatin1(c.b));
        type("s3", QString::fromLatin1(c.s));
        // Cleared after the typing, so the checks below see only this row's calculation.
        services.clear();
        // Taken before calculating, so a refused row can show that every result stayed as it was.
        const QStringList before = results();
        calculate(c.how);
        // A refused row raises just the missing-quantity message and writes no result; a
        // calculated row calls on no service at all, neither a message nor an error.
        if (c.shown.isEmpty()) {
            EXPECT_EQ(services.texts("message"), QStringList{kNoQuantity});
            EXPECT_EQ(results(), before);
        } else {
            EXPECT_TRUE(services.calls.empty());
            EXPECT_EQ(results(), c.shown);
        }
        ++index;
    }
}

TEST_F(CalculateTest, WorkedExamples) { workedExamples(); }

// The C library reads "0.029" as 0 and writes 1e-26 as "0,000..." under a locale with a decimal
// comma; the window's numbers never go through it.
TEST_F(CalculateTest, WorkedExamplesUnderADecimalCommaCLibrary) {
    // Switches the C library's numeric locale for the process; the test stops when that locale is
    // unavailable, because the run would then prove nothing about decimal commas.
    const testing_support::ProcessLocale comma(LC_NUMERIC, testing_support::kGermanLocale);
    ASSERT_TRUE(comma.inEffect()) << "no German locale: is it compiled into LOCPATH?";
    // Confirms the switch took hold: only a comma decimal point lets the table tell reading
    // through the C library apart from reading without it.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    workedExamples();
}

// A first calculation sets the results and the stamp. Two refused ones follow, one on a quantity
// of 0 and one on an emptied buy price, each with its own message.
TEST_F(CalculateTest, RefusalsWriteNothing) {
    type("s1", QStringLiteral("100"));
    type("s2", QStringLiteral("10000"));
    type("s3", QStringLiteral("11000"));
    click("SpeedButton4");
    const QStringList firstRun = results();
    const QString stamp = text("Edit6");
    // With the clock a day on, a refused calculation that wrote a stamp would change Edit6.
    services.clock = services.clock.addDays(1);

    type("s1", QStringLiteral("0"));
    click("SpeedButton4");
    type("s1", QStringLiteral("5"));
    type("s2", QString());
    click("SpeedButton4");
    EXPECT_EQ(services.texts("message"), QStringList({kNoQuantity, kNoBuyPrice}));
    EXPECT_EQ(results(), firstRun);
    EXPECT_EQ(text("Edit6"), stamp);
    EXPECT_FALSE(find("Panel24")->isVisible());
}

TEST_F(CalculateTest, StampsTheTimeOfOneClockReading) {
    // Shown first, so the test can see the calculation hide it.
    find("Panel24")->show();
    services.clock = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 59));
    type("s1", QStringLiteral("1"));
    type("s2", QStringLiteral("1000"));
    click("SpeedButton4");
    // The seconds of 9:07:59 are dropped, and the hour and minute carry no leading zero.
    EXPECT_EQ(text("Edit6"), QStringLiteral("2024년 3월 5일  9시 7분 "));
    services.clock = QDateTime(QDate(2026, 12, 31), QTime(23, 0));
    click("SpeedButton4");
    EXPECT_EQ(text("Edit6"), QStringLiteral("2026년 12월 31일  23시 0분 "));
    EXPECT_TRUE(find("Panel24")->isHidden());
}

// A rate of "1e400" overflows a double, so the commission cannot be worked out. The fix-input
// message shows, yet the buy and sell amounts, which need no rate, are already written.
TEST_F(CalculateTest, AFaultInTheFirstPageShowsItsMessageAndKeepsLaterFields) {
    type("s1", QStringLiteral("10"));
    type("s2", QStringLiteral("10000"));
    type("s3", QStringLiteral("11000"));
    click("SpeedButton4");
    const QStringList before = results();
    setOptions("1e400", "0.3", false, "200000", "500");
    type("s1", QStringLiteral("20"));
    click("SpeedButton4");
    EXPECT_EQ(services.texts("message"), QStringList{kFixInput});
    EXPECT_EQ(text("s4"), QStringLiteral("200,000"));
    EXPECT_EQ(text("s5"), QStringLiteral("220,000"));
    EXPECT_EQ(results().mid(2), before.mid(2));  // nothing past the fault, never "inf"
    // The hidden pages' stop-losses sell with the same rate; there the fault ends the command.
    EXPECT_EQ(services.texts("error"),
              QStringList{QStringLiteral("Invalid floating point operation")});
}

TEST_F(CalculateTest, LargeTradesShowWholeTotals) {
    // 1,000 shares at 3,000,000 make 3,000,000,000, past the 32-bit range. Its 0.029% is 870,000
    // and the 0.3% tax is 9,000,000, so the costs are 10,740,000. With equal prices, the whole
    // cost is the loss.
    type("s1", QStringLiteral("1000"));
    type("s2", QStringLiteral("3000000"));
    type("s3", QStringLiteral("3000000"));
    click("SpeedButton4");
    EXPECT_EQ(results(), QStringList({"3,000,000,000", "3,000,000,000", "870,000", "870,000",
                                      "9,000,000", "10,740,000", "10,740,000", "0", "0"}));
}

TEST_F(CalculateTest, WideAmountsShowTheirBeginning) {
    // 2,147,483,647 is the largest 32-bit int. Quantity times sell price is its square,
    // 4,611,686,014,132,420,609, which must be shown with every digit and separator.
    type("s1", QStringLiteral("2147483647"));
    type("s2", QStringLiteral("1"));
    type("s3", QStringLiteral("2147483647"));
    find<platform::SpinEdit>("W2")->setText(QStringLiteral("2147483647"));  // a loss below 0
    find("s1")->setFocus();
    click("SpeedButton4");
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {
        {"s5", "4,611,686,014,132,420,609"},
        {"e7", "4,611,686,011,984,936,962"},
        {"X2", "-4,596,513,564,997,818,368"},  // on a hidden page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* field = find<QLineEdit>(c.name);
        ASSERT_EQ(field->text(), QString::fromLatin1(c.shown));
        // The view check below means something only when the text is wider than its field.
        ASSERT_GT(field->fontMetrics().horizontalAdvance(field->text()), field->width());
        field->grab();  // lays the text out as it would be painted
        // Once grab() has laid the text out, the cursor rectangle shows which end is in view; a
        // centre in the field's first quarter means the start of the number is visible.
        const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LT(cursor.center().x(), field->width() / 4)
            << "the end of the text is in view, not its beginning";
        field->selectAll();
        // Copying the whole selection must yield every digit, not just the part in view.
        field->copy();
        EXPECT_EQ(QApplication::clipboard()->text(), field->text());
    }
}

// Each row makes the buy commission end in exactly half a won. 1,999,999,997 at 6,400,050% is
// 128,000,999,807,998.5, shown as ...999. The third row's 200,001,999,699,997 at 50% is
// 100,000,999,849,998.5, shown as ...999, and its sell price of 0 leaves e2 at 0.
TEST_F(CalculateTest, ExactHalvesOfLargeAmountsRoundAwayFromZero) {
    struct Case {
        const char *r1, *q, *b, *s;
        const char *e1, *e2;
    } cases[] = {
        {"6400050", "1", "1999999997", "1999999997", "128,000,999,807,999", "128,000,999,807,999"},
        {"64000050", "1", "1999999997", "1999999997", "1,280,000,998,079,999",
         "1,280,000,998,079,999"},
        {"50", "100001", "1999999997", "0", "100,000,999,849,999", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r1);
        // The tax rate is 0 and the rule is off, so e1 and e2 hold the rate's commissions alone.
        setOptions(c.r1, "0", false, "200000", "500");
        type("s1", QString::fromLatin1(c.q));
        type("s2", QString::fromLatin1(c.b));
        type("s3", QString::fromLatin1(c.s));
        calculate(Trigger::Toolbar);
        EXPECT_EQ(text("e1"), QString::fromLatin1(c.e1));
        EXPECT_EQ(text("e2"), QString::fromLatin1(c.e2));
    }
}

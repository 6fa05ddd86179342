/*
 * Checks that result fields show grouped numbers except while they hold the focus: on entry the
 * commas are taken out, and leaving puts them back. A table test holds the product's field table,
 * which says which of eight handler pairs each result field raises, to the list in field_lists.
 * The window tests calculate a trade through ResultSeparatorsTest::trade, then move the focus by
 * Tab, by direct handler calls or by interruptions, and compare the text before, inside and after.
 * Only commas are stripped; other grouping characters from pinned format settings stay in the text
 * while the field has the focus.
 */
#include <QMap>
#include <QTabWidget>
#include <map>
#include <string>

#include "calculator/fields.h"
#include "tests/calculator/field_lists.h"
#include "tests/calculator/input_aids_fixture.h"
#include "tests/calculator/interruptions.h"

namespace {

using field_lists::kFirstResults;
using field_lists::kSeparated;

// Removes every comma, which gives the text a focused result field should show; any other grouping
// character is left in.
QString bare(QString grouped) { return grouped.remove(QLatin1Char(',')); }

// The product's names for the eight pairs, each by the handlers it stands for.
const char* handlersOf(fields::Separators separators) {
    using S = fields::Separators;
    // Turns each Separators value into its enumerator's name so the bound handlers compare as
    // plain strings. A value outside the eight gives "none", which fails against any listed name.
    const std::pair<S, const char*> names[] = {
        {S::s4, "s4"}, {S::s5, "s5"}, {S::e1, "e1"}, {S::e2, "e2"},
        {S::e3, "e3"}, {S::e4, "e4"}, {S::e5, "e5"}, {S::e6, "e6"},
    };
    for (const auto& [value, name] : names)
        if (value == separators) return name;
    return "none";
}

}  // namespace

// The eight pairs strip and restore alike, so which pair a field raises shows nowhere on the
// window; the binding takes it from the field table, which is held to the list here.
TEST(ResultSeparatorHandlers, EachFieldRaisesItsOwnPair) {
    // bound collects the pair the table gives each field in the prices, results and ranges lists
    // of every page. A field the table binds but kSeparated omits, or the reverse, shows as a key
    // in one map only.
    std::map<std::string, std::string> bound, expected;
    for (const fields::Page* page : fields::kPages)
        for (const auto list : {page->prices, page->results, page->ranges})
            for (const fields::Result& result : list)
                bound[result.name] = handlersOf(result.separators);
    for (const auto& [field, handlers] : kSeparated) expected[field] = handlers;
    EXPECT_EQ(bound, expected);
}

// Adds to the input-aids fixture a way to run a calculation and a way to tell whether a focused
// widget is a first-page result field.
class ResultSeparatorsTest : public InputAidsTest {
protected:
    // Sets the three inputs with setText, which skips key handling and the buy price's exit, then
    // presses the calculate button.
    void trade(const char* quantity, const char* buy, const char* sell) {
        spin("s1")->setText(QString::fromLatin1(quantity));
        spin("s2")->setText(QString::fromLatin1(buy));
        spin("s3")->setText(QString::fromLatin1(sell));
        click("SpeedButton4");
    }
    // The widget as a result field of the first page, if it is one.
    static QLineEdit* resultField(QWidget* w) {
        // Gives null for a null widget or one whose name is not in kFirstResults, so Tab stops on
        // inputs are passed over.
        for (const char* name : kFirstResults)
            if (w && w->objectName() == QLatin1String(name)) return qobject_cast<QLineEdit*>(w);
        return nullptr;
    }
};

// Twelve Tabs from s1 must end on Edit5. At each stop the focused result field shows its text
// without commas, and the field just left shows its grouped text again.
TEST_F(ResultSeparatorsTest, TabThroughTheFirstPageShowsBareNumbersInTheFocusedField) {
    struct Case {
        const char *quantity, *buy, *sell;
        const char* buyTotal;
        const char* sellTotal;
    } cases[] = {
        {nullptr, nullptr, nullptr, "", ""},  // before any calculation
        {"1", "1234567", "0", "1,234,567", "0"},
        {"-1", "2500", "2500", "-2,500", "-2,500"},
        {"1000", "3000000", "3000000", "3,000,000,000", "3,000,000,000"},
        // beyond a double's 53 bits: every digit comes back
        {"2147483647", "2147483647", "0", "4,611,686,014,132,420,609", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buyTotal);
        if (c.quantity) trade(c.quantity, c.buy, c.sell);
        EXPECT_EQ(text("s4"), QString::fromLatin1(c.buyTotal));
        EXPECT_EQ(text("s5"), QString::fromLatin1(c.sellTotal));
        // The grouped texts are taken before any focus move. They serve as the reference both for
        // the stripped text inside a field and for the text after leaving it.
        QMap<QString, QString> grouped;
        for (const char* name : kFirstResults) grouped[QLatin1String(name)] = text(name);

        find("s1")->setFocus();
        QLineEdit* left = nullptr;
        for (int i = 0; i < 12; ++i) {
            tab();
            // left is the result field focused at the previous stop, or null if that stop was an
            // input.
            if (left) {
                EXPECT_EQ(left->text(), grouped[left->objectName()])
                    << "left " << left->objectName().toStdString();
            }
            QLineEdit* now = resultField(focused());
            if (now) {
                EXPECT_EQ(now->text(), bare(grouped[now->objectName()]))
                    << "in " << now->objectName().toStdString();
            }
            left = now;
        }
        EXPECT_EQ(focused(), find("Edit5"));
    }
}

// Doubling the quantity from 100 to 200 doubles the fees from 3909 to 7818. A calculation while e4
// has the focus writes 7,818 grouped, and leaving keeps that text rather than regrouping something
// already grouped.
TEST_F(ResultSeparatorsTest, ACalculationIntoTheFocusedFieldKeepsItsGroupingWhenLeft) {
    trade("100", "10000", "11000");
    auto* fees = edit("e4");
    fees->setFocus();
    EXPECT_EQ(fees->text(), QStringLiteral("3909"));
    trade("200", "10000", "11000");
    EXPECT_EQ(fees->text(), QStringLiteral("7,818"));
    tab();
    EXPECT_EQ(fees->text(), QStringLiteral("7,818"));
    // A clear while it has the focus leaves it empty, and leaving it keeps it so.
    fees->setFocus();
    click("SpeedButton9");
    EXPECT_EQ(fees->text(), QString());
    tab();
    EXPECT_EQ(fees->text(), QString());
}

// A hidden window gives no field the focus: the handlers are called as focus events would.
TEST_F(ResultSeparatorsTest, NothingIsStrippedWhileTheWindowIsHidden) {
    // After hide, calling s4Enter directly must leave 1,234,567 as it is, so stripping needs a
    // shown window and not only a call to the handler.
    trade("1", "1234567", "0");
    window->hide();
    auto* buyTotal = edit("s4");
    window->s4Enter(buyTotal);
    EXPECT_EQ(buyTotal->text(), QStringLiteral("1,234,567"));
    window->s4Exit(buyTotal);
    EXPECT_EQ(buyTotal->text(), QStringLiteral("1,234,567"));
}

// Every field in kSeparated, on any of the three pages, strips -1,234,567 to -1234567 on entry and
// restores it on exit, sign included. Edit5, x11 and z16 keep 1,000 both ways.
TEST_F(ResultSeparatorsTest, EveryResultFieldOfTheThreePagesIsBound) {
    // Code may bring a hidden page forward; its fields then take the focus.
    auto* pages = find<QTabWidget>("PageControl1");
    // Brings forward the page holding the field, since a field on a hidden page cannot take the
    // focus. It then returns the text seen while focused and moves the focus to the window.
    const auto enterAndLeave = [&](QLineEdit* field) {
        for (int page = 0; page < pages->count(); ++page)
            if (pages->widget(page)->isAncestorOf(field)) pages->setCurrentIndex(page);
        field->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == field; }));
        const QString inside = field->text();
        // Giving the focus to the window is what makes the field lose it and run its exit.
        window->setFocus(Qt::OtherFocusReason);
        return inside;
    };
    for (const auto& separated : kSeparated) {
        SCOPED_TRACE(separated.field);
        QLineEdit* field = edit(separated.field);
        field->setText(QStringLiteral("-1,234,567"));
        EXPECT_EQ(enterAndLeave(field), QStringLiteral("-1234567"));
        EXPECT_EQ(field->text(), QStringLiteral("-1,234,567"));
    }
    // Plain-number fields and the unit display keep their text.
    for (const char* name : {"Edit5", "x11", "z16"}) {
        edit(name)->setText(QStringLiteral("1,000"));
        EXPECT_EQ(enterAndLeave(edit(name)), QStringLiteral("1,000")) << name;
        EXPECT_EQ(text(name), QStringLiteral("1,000")) << name;
    }
    // Puts the first page back so the later checks of this fixture start from it.
    pages->setCurrentIndex(0);
}

// Each shared interruption only borrows the focus, so e4 keeps its bare 3909 and gets the focus
// back. Only the final Tab puts the comma back.
TEST_F(ResultSeparatorsTest, ModalBoxesMenusAndOtherWindowsDoNotLeaveTheField) {
    trade("100", "10000", "11000");
    auto* fees = edit("e4");
    fees->setFocus();
    // The loop proves nothing unless entering e4 stripped 3,909 first, so a failure here stops the
    // test.
    ASSERT_EQ(fees->text(), QStringLiteral("3909"));
    for (const auto& [what, interrupt] : interruptions::borrowingTheFocus(*window)) {
        SCOPED_TRACE(what);
        interrupt();
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == fees; }));
        EXPECT_EQ(fees->text(), QStringLiteral("3909"));
    }
    tab();
    EXPECT_EQ(fees->text(), QStringLiteral("3,909"));
}

// With a full stop or a narrow no-break space for grouping, the fees show as 3.909 or with that
// space. They stay the same while focused, since only commas are stripped.
TEST_F(ResultSeparatorsTest, OtherGroupingCharactersAreLeftAsTheyAre) {
    const struct {
        const char* what;
        platform::FormatSettings fs;
        const char* fees;
    } cases[] = {
        {"full stop", {QLatin1Char(','), QLatin1Char('.')}, "3.909"},
        {"narrow space", {QLatin1Char(','), QChar(0x202F)}, "3\u202F909"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // pinned lasts one loop round, and reopen builds a new window so the calculation is
        // formatted under those separators.
        input_aids::PinnedSeparators pinned(c.fs);
        reopen();
        trade("100", "10000", "11000");
        auto* fees = edit("e4");
        const QString grouped = QString::fromUtf8(c.fees);
        EXPECT_EQ(fees->text(), grouped);
        fees->setFocus();
        EXPECT_EQ(fees->text(), grouped);
        tab();
        EXPECT_EQ(fees->text(), grouped);
    }
}

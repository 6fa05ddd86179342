/*
 * Tests the position analysis that each calculation writes from the hidden pages. The long-term
 * prices W1 and W2 and the day prices Y1, Y2, Y4 and Y5 are copied into the x and z fields next to
 * the buy price s2, with their differences from it. Advice lines go to Memo3 for the long term and
 * Memo4 for the day. Each case first enters kEmptyPages so values from earlier cases do not carry
 * over, then its own inputs, runs calculate() and compares.
 */
#include "tests/calculator/advice_texts.h"
#include "tests/calculator/calculate_messages.h"
#include "tests/calculator/hidden_pages_fixture.h"

using namespace advice_texts;
using namespace calculate_messages;

namespace {

// The fields analysis() snapshots, to show that a refused calculation leaves them unchanged.
const char* const kAnalysisFields[] = {"x8",  "x9",  "x10", "x11", "x12", "z7",  "z8", "z9",
                                       "z10", "z11", "z12", "z13", "z14", "z15", "z16"};

}  // namespace

class PositionAnalysisTest : public HiddenPagesTest {
protected:
    // Nothing entered on the hidden pages, a trade of one share at 10,000.
    static inline const Values kEmptyPages = {{"s1", "1"}, {"s2", "10000"}, {"W1", ""}, {"W2", ""},
                                              {"Y1", ""},  {"Y2", ""},      {"Y4", ""}, {"Y5", ""}};

    QStringList analysis() const {
        QStringList out;
        for (const char* name : kAnalysisFields) out << text(name);
        return out;
    }
};

// Each group is a copy of a price, the buy price, a copy of another price, then "price minus buy"
// and "buy minus price". For example, x8 = W1 = 12000, x11 = 12000 − 10000 = 2000, and x12 = 10000
// − 9000 = 1000. Likewise z16 = 10000 − 9820 = 180. The last case shows the differences are not
// 32-bit: 2147483647 − (−2147483648) = 4294967295.
TEST_F(PositionAnalysisTest, CopiesAndDifferences) {
    struct Case {
        const char* what;
        Values inputs;
        Values shown;
    } cases[] = {
        {"pages empty",
         {},
         {{"x8", "0"},
          {"x9", "10000"},
          {"x10", "0"},
          {"x11", "-10000"},
          {"x12", "10000"},
          {"z7", "0"},
          {"z8", "10000"},
          {"z9", "0"},
          {"z13", "-10000"},
          {"z14", "10000"},
          {"z10", "0"},
          {"z11", "10000"},
          {"z12", "0"},
          {"z15", "-10000"},
          {"z16", "10000"}}},
        {"every price",
         {{"W1", "12000"},
          {"W2", "9000"},
          {"Y1", "13000"},
          {"Y2", "7000"},
          {"Y4", "10730"},
          {"Y5", "9820"}},
         {{"x8", "12000"},
          {"x10", "9000"},
          {"x11", "2000"},
          {"x12", "1000"},
          {"z7", "13000"},
          {"z9", "7000"},
          {"z13", "3000"},
          {"z14", "3000"},
          {"z10", "10730"},
          {"z12", "9820"},
          {"z15", "730"},
          {"z16", "180"}}},
        {"a price typed with a decimal point reads as 0",
         {{"W1", "12.5"}},
         {{"x8", "0"}, {"x11", "-10000"}}},
        {"differences beyond 32 bits",
         {{"s2", "-2147483648"}, {"W1", "2147483647"}},
         {{"x9", "-2147483648"}, {"x11", "4294967295"}, {"x12", "-2147483648"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enter(kEmptyPages);
        enter(c.inputs);
        calculate();
        expectTexts(c.shown);
    }
}

// The room above is W1 − s2 and the room below is s2 − W2; the ratio line gives their quotient
// truncated to a whole number. 2000/1000 gives 2, and 3000/2000 gives 1. When the room below is
// larger, 3000/1000 gives an unfavourable 3. Equal rooms give the fifty-fifty lines. Buying at the
// high adds the at-the-high lines, and buying at the low drops the ratio line. A negative low, a
// zero lower limit, equal day rooms, or Y4 and Y5 alone give no advice. Upper-limit lines come
// before the long-term advice in Memo3.
TEST_F(PositionAnalysisTest, AdviceLineByLine) {
    struct Case {
        const char* what;
        Values inputs;
        QStringList memo3, memo4;
    } cases[] = {
        {"pages empty", {}, {}, {}},
        {"long term: more room above",
         {{"W1", "12000"}, {"W2", "9000"}},
         {kFavourable, favourableRatio("2"), kLongTermCaution},
         {}},
        {"long term: ratio truncated",
         {{"W1", "13000"}, {"W2", "8000"}},
         {kFavourable, favourableRatio("1"), kLongTermCaution},
         {}},
        {"long term: more room below",
         {{"W1", "11000"}, {"W2", "7000"}},
         {kUnsuitable, unfavourableRatio("3"), kUnsuitableCaution},
         {}},
        {"long term: equal rooms",
         {{"W1", "12000"}, {"W2", "8000"}},
         {kFiftyFifty, kFiftyFiftyCaution},
         {}},
        {"long term: buy at the high",
         {{"W1", "10000"}, {"W2", "9000"}},
         {kUnsuitable, kUnsuitableCaution, kAtTheHigh, kFiftyFiftyCaution},
         {}},
        {"long term: all equal",
         {{"W1", "10000"}, {"W2", "10000"}},
         {kFiftyFifty, kFiftyFiftyCaution, kAtTheHigh, kFiftyFiftyCaution},
         {}},
        {"long term: buy at the low",
         {{"s2", "9000"}, {"W1", "12000"}, {"W2", "9000"}},
         {kFavourable, kLongTermCaution},
         {}},
        {"long term: negative low", {{"W1", "12000"}, {"W2", "-9000"}}, {}, {}},
        {"day: equal rooms", {{"Y1", "13000"}, {"Y2", "7000"}}, {}, {}},
        {"day: more room above",
         {{"Y1", "13000"}, {"Y2", "8000"}},
         {},
         {kFavourable, favourableRatio("1"), kDayCaution}},
        {"day: buy at the upper limit",
         {{"Y1", "10000"}, {"Y2", "9000"}},
         {kUpperLimitNote, kUpperLimitCaution},
         {kUpperLimitText, kUnfavourable, kHowever}},
        {"day: upper-limit lines before the long-term advice",
         {{"Y1", "10000"}, {"Y2", "9000"}, {"W1", "12000"}, {"W2", "9000"}},
         {kUpperLimitNote, kUpperLimitCaution, kFavourable, favourableRatio("2"), kLongTermCaution},
         {kUpperLimitText, kUnfavourable, kHowever}},
        {"day: buy at the lower limit",
         {{"Y1", "11000"}, {"Y2", "10000"}},
         {},
         {kFavourable, kDayCaution, kLowerLimitText}},
        {"day: all equal",
         {{"Y1", "10000"}, {"Y2", "10000"}},
         {kUpperLimitNote, kUpperLimitCaution},
         {kUpperLimitText, kLowerLimitText}},
        {"day: high and low feed no advice", {{"Y4", "20000"}, {"Y5", "1000"}}, {}, {}},
        {"day: zero lower limit", {{"Y1", "13000"}, {"Y2", "0"}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        enter(kEmptyPages);
        enter(c.inputs);
        calculate();
        EXPECT_EQ(lines("Memo3"), c.memo3);
        EXPECT_EQ(lines("Memo4"), c.memo4);
    }
}

// Text typed into Memo3, Memo4 or x11 does not survive a calculation. Memo4 ends empty because no
// day prices were entered.
TEST_F(PositionAnalysisTest, EveryRunReplacesWhatTheUserTyped) {
    enter(kEmptyPages);
    enter({{"W1", "12000"}, {"W2", "9000"}});
    for (const char* name : {"Memo3", "Memo4", "x11"}) {
        find(name)->setFocus();
        QTest::keyClicks(find(name), QStringLiteral("abc"));
    }
    calculate();
    EXPECT_EQ(lines("Memo3"), (QStringList{kFavourable, favourableRatio("2"), kLongTermCaution}));
    EXPECT_EQ(lines("Memo4"), QStringList());
    EXPECT_EQ(text("x11"), QStringLiteral("2000"));
}

// With s1 set to 0 the calculation is refused with kNoQuantity. The x and z fields and both memos
// keep the previous run's results, even though W1 changed.
TEST_F(PositionAnalysisTest, ARefusedCalculationLeavesTheAnalysis) {
    enter(kEmptyPages);
    enter({{"W1", "12000"}, {"W2", "9000"}, {"Y1", "13000"}, {"Y2", "8000"}});
    calculate();
    const QStringList fields = analysis();
    const QStringList memo3 = lines("Memo3"), memo4 = lines("Memo4");
    enter({{"W1", "20000"}, {"s1", "0"}});
    calculate();
    EXPECT_EQ(services.texts(QStringLiteral("message")), QStringList{kNoQuantity});
    EXPECT_EQ(analysis(), fields);
    EXPECT_EQ(lines("Memo3"), memo3);
    EXPECT_EQ(lines("Memo4"), memo4);
}

// N11 recomputes only the analysis. x8 and Memo3 follow the new W1 and W2 (room below 3000 over
// room above 1000 gives 3), while X1 keeps its value from the full calculation.
TEST_F(PositionAnalysisTest, TheHiddenItemRunsTheAnalysisAlone) {
    enter(kEmptyPages);
    enter({{"W1", "12000"}, {"W2", "9000"}});
    calculate();
    const QString x1 = text("X1");
    enter({{"W1", "11000"}, {"W2", "7000"}});
    window->N11->trigger();
    EXPECT_EQ(text("x8"), QStringLiteral("11000"));
    EXPECT_EQ(lines("Memo3"),
              (QStringList{kUnsuitable, unfavourableRatio("3"), kUnsuitableCaution}));
    EXPECT_EQ(text("X1"), x1);
}

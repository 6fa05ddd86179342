/*
 * Checks calc::dayTradeAdvice and calc::longTermAdvice against tables of cases. Each case gives a
 * period span, a limits span and the lines expected from each side. check() puts the day-trade
 * result's longTerm lines ahead of the long-term advice and compares that list, then compares the
 * dayTrade lines on their own. kNone is passed to the side a case does not test.
 */
#include "calculator/advice.h"

#include <gtest/gtest.h>

#include "tests/calculator/advice_texts.h"

using calc::Span;
using namespace advice_texts;

namespace {

// With a zero at both ends, this span gives no lines on either side, as the "pages empty" case
// shows.
const Span kNone{0, 10000, 0};

struct Case {
    const char* what;
    Span period;  // high, buy, low
    Span limits;  // upper limit, buy, lower limit
    QStringList longTerm;
    QStringList dayTrade;
};

// Memo3 gets the day-trade advice's lines first, then the long-term advice.
void check(const Case& c) {
    SCOPED_TRACE(c.what);
    const calc::DayTradeAdvice day = calc::dayTradeAdvice(c.limits);
    EXPECT_EQ(day.longTerm + calc::longTermAdvice(c.period), c.longTerm);
    EXPECT_EQ(day.dayTrade, c.dayTrade);
}

}  // namespace

TEST(Advice, LongTerm) {
    // The ratio is the room above the buy over the room below, truncated. For 12000/10000/9000 the
    // rooms are 2000 and 1000, giving 2:1; for 13000/10000/8000 they give 1.5, shown as 1. More
    // room below inverts the ratio, so 1000 against 3000 gives 1:3. A zero room leaves out the
    // ratio line, and a zero low or any negative value gives no advice.
    const Case cases[] = {
        {"pages empty", kNone, kNone, {}, {}},
        {"more room above",
         {12000, 10000, 9000},
         kNone,
         {kFavourable, favourableRatio("2"), kLongTermCaution},
         {}},
        {"ratio truncated",
         {13000, 10000, 8000},
         kNone,
         {kFavourable, favourableRatio("1"), kLongTermCaution},
         {}},
        {"more room below",
         {11000, 10000, 7000},
         kNone,
         {kUnsuitable, unfavourableRatio("3"), kUnsuitableCaution},
         {}},
        {"equal rooms", {12000, 10000, 8000}, kNone, {kFiftyFifty, kFiftyFiftyCaution}, {}},
        {"buy at the high: no ratio line",
         {10000, 10000, 9000},
         kNone,
         {kUnsuitable, kUnsuitableCaution, kAtTheHigh, kFiftyFiftyCaution},
         {}},
        {"all equal",
         {10000, 10000, 10000},
         kNone,
         {kFiftyFifty, kFiftyFiftyCaution, kAtTheHigh, kFiftyFiftyCaution},
         {}},
        {"buy at the low: no ratio line",
         {12000, 9000, 9000},
         kNone,
         {kFavourable, kLongTermCaution},
         {}},
        {"buy above the high",
         {9000, 10000, 7000},
         kNone,
         {kUnsuitable, unfavourableRatio("-3"), kUnsuitableCaution},
         {}},
        {"buy below the low",
         {13000, 10000, 11000},
         kNone,
         {kFavourable, favourableRatio("-3"), kLongTermCaution},
         {}},
        {"low not entered", {12000, 10000, 0}, kNone, {}, {}},
        {"negative high", {-12000, 10000, 9000}, kNone, {}, {}},
        {"negative buy", {12000, -10000, 9000}, {13000, -10000, 8000}, {}, {}},
    };
    for (const auto& c : cases) check(c);
}

TEST(Advice, DayTrade) {
    // Equal rooms give no day-trade lines here. Quotients truncate toward zero: limits 107/100/102
    // leave rooms of 7 and -2, and 7/-2 = -3.5 is shown as -3. A buy at the upper limit puts its
    // note and caution into longTerm, ahead of the long-term advice.
    const Case cases[] = {
        {"equal rooms", kNone, {13000, 10000, 7000}, {}, {}},
        {"more room above",
         kNone,
         {13000, 10000, 8000},
         {},
         {kFavourable, favourableRatio("1"), kDayCaution}},
        {"more room below",
         kNone,
         {11000, 10000, 7000},
         {},
         {kUnfavourable, kHowever, unfavourableRatio("3")}},
        {"buy at the upper limit",
         kNone,
         {10000, 10000, 9000},
         {kUpperLimitNote, kUpperLimitCaution},
         {kUpperLimitText, kUnfavourable, kHowever}},
        {"buy at the lower limit",
         kNone,
         {11000, 10000, 10000},
         {},
         {kFavourable, kDayCaution, kLowerLimitText}},
        {"all equal",
         kNone,
         {10000, 10000, 10000},
         {kUpperLimitNote, kUpperLimitCaution},
         {kUpperLimitText, kLowerLimitText}},
        {"quotient truncated toward zero",
         kNone,
         {107, 100, 102},
         {},
         {kFavourable, favourableRatio("-3"), kDayCaution}},
        {"buy above the upper limit",
         kNone,
         {9000, 10000, 7000},
         {},
         {kUnfavourable, kHowever, unfavourableRatio("-3")}},
        {"upper-limit lines stand before the long-term advice",
         {12000, 10000, 9000},
         {10000, 10000, 9000},
         {kUpperLimitNote, kUpperLimitCaution, kFavourable, favourableRatio("2"), kLongTermCaution},
         {kUpperLimitText, kUnfavourable, kHowever}},
        {"upper limit not entered", kNone, {0, 10000, 7000}, {}, {}},
        {"lower limit negative", kNone, {13000, 10000, -1}, {}, {}},
    };
    for (const auto& c : cases) check(c);
}

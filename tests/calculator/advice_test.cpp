#include "calculator/advice.h"

#include <gtest/gtest.h>

#include "tests/calculator/advice_texts.h"

using calc::Span;
using namespace advice_texts;

namespace {

const Span none{0, 10000, 0};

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
    const Case cases[] = {
        {"pages empty", none, none, {}, {}},
        {"more room above",
         {12000, 10000, 9000},
         none,
         {favourable, favourableRatio("2"), longTermCaution},
         {}},
        {"ratio truncated",
         {13000, 10000, 8000},
         none,
         {favourable, favourableRatio("1"), longTermCaution},
         {}},
        {"more room below",
         {11000, 10000, 7000},
         none,
         {unsuitable, unfavourableRatio("3"), unsuitableCaution},
         {}},
        {"equal rooms", {12000, 10000, 8000}, none, {fiftyFifty, fiftyFiftyCaution}, {}},
        {"buy at the high: no ratio line",
         {10000, 10000, 9000},
         none,
         {unsuitable, unsuitableCaution, atTheHigh, fiftyFiftyCaution},
         {}},
        {"all equal",
         {10000, 10000, 10000},
         none,
         {fiftyFifty, fiftyFiftyCaution, atTheHigh, fiftyFiftyCaution},
         {}},
        {"buy at the low: no ratio line",
         {12000, 9000, 9000},
         none,
         {favourable, longTermCaution},
         {}},
        {"buy above the high",
         {9000, 10000, 7000},
         none,
         {unsuitable, unfavourableRatio("-3"), unsuitableCaution},
         {}},
        {"buy below the low",
         {13000, 10000, 11000},
         none,
         {favourable, favourableRatio("-3"), longTermCaution},
         {}},
        {"low not entered", {12000, 10000, 0}, none, {}, {}},
        {"negative high", {-12000, 10000, 9000}, none, {}, {}},
        {"negative buy", {12000, -10000, 9000}, {13000, -10000, 8000}, {}, {}},
    };
    for (const auto& c : cases) check(c);
}

TEST(Advice, DayTrade) {
    const Case cases[] = {
        {"equal rooms", none, {13000, 10000, 7000}, {}, {}},
        {"more room above",
         none,
         {13000, 10000, 8000},
         {},
         {favourable, favourableRatio("1"), dayCaution}},
        {"more room below",
         none,
         {11000, 10000, 7000},
         {},
         {unfavourable, however, unfavourableRatio("3")}},
        {"buy at the upper limit",
         none,
         {10000, 10000, 9000},
         {upperLimitNote, upperLimitCaution},
         {upperLimitText, unfavourable, however}},
        {"buy at the lower limit",
         none,
         {11000, 10000, 10000},
         {},
         {favourable, dayCaution, lowerLimitText}},
        {"all equal",
         none,
         {10000, 10000, 10000},
         {upperLimitNote, upperLimitCaution},
         {upperLimitText, lowerLimitText}},
        {"quotient truncated toward zero",
         none,
         {107, 100, 102},
         {},
         {favourable, favourableRatio("-3"), dayCaution}},
        {"buy above the upper limit",
         none,
         {9000, 10000, 7000},
         {},
         {unfavourable, however, unfavourableRatio("-3")}},
        {"upper-limit lines stand before the long-term advice",
         {12000, 10000, 9000},
         {10000, 10000, 9000},
         {upperLimitNote, upperLimitCaution, favourable, favourableRatio("2"), longTermCaution},
         {upperLimitText, unfavourable, however}},
        {"upper limit not entered", none, {0, 10000, 7000}, {}, {}},
        {"lower limit negative", none, {13000, 10000, -1}, {}, {}},
    };
    for (const auto& c : cases) check(c);
}

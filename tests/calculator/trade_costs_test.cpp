/*
 * Checks tradeResult's amounts, costs and minimum-commission rule at the edges: products past the
 * 32-bit range, a buy amount just at and just below the threshold, negative and zero amounts, and
 * equal buy and sell prices.
 */
#include "calculator/trade_costs.h"

#include <gtest/gtest.h>

using calc::CostOptions;
using calc::tradeResult;

TEST(TradeResult, LargeTradesDoNotWrap) {
    // 1000 × 3,000,000 = 3,000,000,000 is past INT32_MAX, so the amounts must be 64-bit. The rates
    // are percents: 0.029% of 3e9 is 870,000, and the tax of 0.3% on the sell amount of 3.1e9 is
    // 9,300,000.
    const auto r = tradeResult(1000, 3000000, 3100000, CostOptions{0.029, 0.3, false, 200000, 500});
    EXPECT_EQ(r.buyAmount, 3000000000);
    EXPECT_EQ(r.sellAmount, 3100000000);
    EXPECT_EQ(r.gross, 100000000);
    EXPECT_DOUBLE_EQ(r.buyCommission, 870000);
    EXPECT_DOUBLE_EQ(r.tax, 9300000);
    // Even INT32_MIN squared, the largest magnitude two int32 inputs can make, must come out exact
    // with default options.
    const auto extreme = tradeResult(INT32_MIN, INT32_MIN, INT32_MAX, CostOptions{});
    EXPECT_EQ(extreme.buyAmount, int64_t{INT32_MIN} * INT32_MIN);
    EXPECT_EQ(extreme.gross, int64_t{INT32_MIN} * INT32_MAX - int64_t{INT32_MIN} * INT32_MIN);
}

TEST(TradeResult, MinimumRuleReplacesBelowTheThresholdOnly) {
    // A threshold of 200000 and a minimum of 500. 20 × 10000 = 200000 is not below it, so the rate
    // gives 58. 20 × 9999 = 199980 is below it, so the 500 applies.
    const CostOptions rule{0.029, 0.3, true, 200000, 500};
    const auto equal = tradeResult(20, 10000, 11000, rule);  // buy amount equals the threshold
    EXPECT_FALSE(equal.buyMinimum);
    EXPECT_DOUBLE_EQ(equal.buyCommission, 58);
    const auto below = tradeResult(20, 9999, 11000, rule);
    EXPECT_TRUE(below.buyMinimum);
    EXPECT_DOUBLE_EQ(below.buyCommission, 500);
    const CostOptions smaller{1, 0, true, 200000, 5};  // the minimum may be the smaller one
    // 10 × 1000 at 1% is 100, yet the minimum of 5 replaces it: the rule does not take the larger
    // of the two.
    EXPECT_DOUBLE_EQ(tradeResult(10, 1000, 1000, smaller).buyCommission, 5);
    const CostOptions negative{0.029, 0.3, true, 0, 500};  // only a negative amount is below 0
    EXPECT_TRUE(tradeResult(-1, 100, 100, negative).buyMinimum);
    // With a threshold of 0, -1 × 100 = -100 is below it, while 1 × 0 = 0 is not.
    EXPECT_FALSE(tradeResult(1, 0, 0, negative).buyMinimum);
}

TEST(TradeResult, AZeroNetIsALossOfZero) {
    // Equal prices give a gross of 0, and the loss and both profits must read 0 rather than a
    // negative zero or a sign flip.
    const auto r = tradeResult(10, 10000, 10000, CostOptions{});
    EXPECT_EQ(r.netLoss, 0);
    EXPECT_EQ(r.netProfit, 0);
    EXPECT_EQ(r.grossProfit, 0);
}

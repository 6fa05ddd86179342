/*
 * Tests calc's price arithmetic against hand-worked numbers. saleAtPrice gives the amounts,
 * commissions, tax, fees, profit and loss of one buy-then-sell. percentagePrice gives a price part
 * of the way from the buy price to a reference price. roundedPrice rounds that to whole won and
 * then toward zero to a multiple of five, throwing platform::Error outside 32 bits. priceUnit
 * gives the price step for each price level. shown() formats amounts with Korean digit grouping,
 * as the window displays them.
 */
#include "calculator/price_math.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/number_text.h"
#include "tests/support/korean.h"

using namespace calc;

namespace {

using testing_support::kKorean;

// The examples bear out these values as a 0.029% commission, a 0.3% tax on the sale, the
// minimum-rule switch, a 200,000 threshold and a 500 minimum: 1,000,000 × 0.00029 = 290, and
// 1,100,000 × 0.003 = 3,300.
CostOptions defaults(bool minimumRule) { return {0.029, 0.3, minimumRule, 200000, 500}; }

QString shown(double amount) { return platform::groupedText(amount, kKorean); }

}  // namespace

// Row one: 1,000,000 bought, 1,100,000 sold, fees 290 + 319 + 3,300 = 3,909, so the profit is
// 100,000 − 3,909 = 96,091. In row three only the 100,000 buy is under the threshold and takes the
// 500 minimum; the 300,000 sale pays 87.
TEST(SaleAtAPrice, WorkedExamples) {
    struct Case {
        int32_t q, b;
        double p;
        bool rule;
        int64_t buy;
        double sell, buyCommission, sellCommission, tax, fees;
        const char* profit;
        const char* loss;
    } cases[] = {
        {100, 10000, 11000, false, 1000000, 1100000, 290, 319, 3300, 3909, "96,091", "-96,091"},
        {10, 10000, 11000, true, 100000, 110000, 500, 500, 330, 1330, "8,670", "-8,670"},
        {10, 10000, 30000, true, 100000, 300000, 500, 87, 900, 1487, "198,513", "-198,513"},
        // the buy amount equals the threshold and keeps the percentage commission
        {20, 10000, 11000, true, 200000, 220000, 58, 63.8, 660, 781.8, "19,218", "-19,218"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.q << " x " << c.b << " sold at " << c.p);
        const Sale s = saleAtPrice(c.q, c.b, c.p, defaults(c.rule));
        EXPECT_EQ(s.buyAmount, c.buy);
        EXPECT_DOUBLE_EQ(s.sellAmount, c.sell);
        EXPECT_NEAR(s.buyCommission, c.buyCommission, 1e-9);
        EXPECT_NEAR(s.sellCommission, c.sellCommission, 1e-9);
        EXPECT_NEAR(s.tax, c.tax, 1e-9);
        EXPECT_NEAR(s.fees, c.fees, 1e-9);
        EXPECT_EQ(shown(s.profit), c.profit);
        EXPECT_EQ(shown(s.loss), c.loss);
    }
}

// The minimum replaces the percentage whenever an amount is strictly below the threshold, even
// when the minimum is the smaller one. For example, 199,999 × 0.00029 ≈ 58, but 10 is charged.
TEST(SaleAtAPrice, MinimumRuleAppliesStrictlyBelowTheThresholdWhateverItsSize) {
    struct Case {
        bool rule;
        int32_t minimum;
        int32_t q, b;
        double p;
        double buyCommission, sellCommission;
    } cases[] = {
        {true, 500, 1, 199999, 200000, 500, 0.00029 * 200000},  // one won below / equal
        {true, 500, 1, 200000, 199999, 0.00029 * 200000, 500},
        {true, 10, 1, 199999, 199999, 10, 10},    // the minimum is smaller than the percentage
        {false, 500, 1, 100, 100, 0.029, 0.029},  // rule off: tiny percentage commissions
        {true, 500, 10, 10000, 0, 500, 500},      // a sale at 0 is below any positive threshold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " / " << c.p << " rule " << c.rule);
        CostOptions o = defaults(c.rule);
        o.minimumCommission = c.minimum;
        const Sale s = saleAtPrice(c.q, c.b, c.p, o);
        EXPECT_NEAR(s.buyCommission, c.buyCommission, 1e-9);
        EXPECT_NEAR(s.sellCommission, c.sellCommission, 1e-9);
    }
}

// At the buy price the loss equals the fees. At 9,000 the sale of 900,000 pays 261 commission and
// 2,700 tax, so the profit is −100,000 − 3,251 = −103,251.
TEST(SaleAtAPrice, ProfitAndLossAreEachOthersNegation) {
    const Sale atBuyPrice = saleAtPrice(100, 10000, 10000, defaults(false));
    EXPECT_DOUBLE_EQ(atBuyPrice.loss, atBuyPrice.fees);
    EXPECT_EQ(shown(atBuyPrice.loss), QStringLiteral("3,580"));  // 290 + 290 + 3,000
    const Sale below = saleAtPrice(100, 10000, 9000, defaults(false));
    EXPECT_EQ(shown(below.profit), QStringLiteral("-103,251"));
    EXPECT_DOUBLE_EQ(below.profit, -below.loss);
}

// 1,000 × 3,000,000 exceeds 2,147,483,647, so the buy amount must be 64-bit. The loss is 870,000 ×
// 2 + 9,000,000; a negative quantity gives a negative amount.
TEST(SaleAtAPrice, BuyAmountDoesNotWrapAt32Bits) {
    const Sale s = saleAtPrice(1000, 3000000, 3000000, defaults(false));
    EXPECT_EQ(s.buyAmount, int64_t{3000000000});
    EXPECT_EQ(shown(s.buyCommission), QStringLiteral("870,000"));
    EXPECT_EQ(shown(s.loss), QStringLiteral("10,740,000"));  // 870,000 x 2 + 9,000,000 tax
    EXPECT_EQ(saleAtPrice(-1000, 3000000, 0, defaults(false)).buyAmount, int64_t{-3000000000});
}

// The price is b + (r − b) × p / 100. For example, 10,230 + 2,115 × 0.25 = 10,758.75, which rounds
// to 10,759 and then down to 10,755. A reference of 0 measures the percentage downward from the
// buy price: 10,000 − 200 = 9,800.
TEST(PercentagePrice, WorkedExamples) {
    struct Case {
        int32_t b, r, p;
        double price;
        int32_t rounded;
    } cases[] = {
        {10000, 12000, 25, 10500, 10500},
        {10000, 12000, 75, 11500, 11500},
        {10000, 9000, 10, 9900, 9900},
        {10000, 9000, 5, 9950, 9950},
        {10230, 12345, 25, 10758.75, 10755},
        {10000, 10018, 25, 10004.5, 10005},  // 10,005 stays
        {10000, 10010, 25, 10002.5, 10000},  // 10,003, then down to 10,000
        {52340, 61230, 25, 54562.5, 54560},
        {52340, 61230, 75, 59007.5, 59005},
        {52340, 47610, 5, 52103.5, 52100},
        {10000, 0, 2, 9800, 9800},  // a stop-loss below the buy price: reference 0
        {10003, 0, 2, 9802.94, 9800},
        {10000, 0, 100, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b << " to " << c.r << " at " << c.p << "%");
        const double price = percentagePrice(c.b, c.r, c.p);
        EXPECT_NEAR(price, c.price, 1e-9);
        EXPECT_EQ(roundedPrice(price), c.rounded);
    }
}

// In the second call r − b is −4,000,000,000, itself beyond 32 bits, and half of it brings 2e9
// back to 0.
TEST(PercentagePrice, ProductDoesNotWrapAt32Bits) {
    // (2,000,000,000 - 10) x 100 is far beyond 32 bits
    EXPECT_DOUBLE_EQ(percentagePrice(10, 2000000000, 100), 2000000000.0);
    EXPECT_DOUBLE_EQ(percentagePrice(2000000000, -2000000000, 50), 0.0);
}

// Halves round away from zero (4.5 → 5, −2.5 → −3). The whole-won result then moves toward zero to
// a multiple of five (−8 → −5, 10,237 → 10,235). At both ends of the 32-bit range the result stays
// in range, for example 2,147,483,647 → 2,147,483,645.
TEST(RoundedPrice, WholeWonThenDownToAMultipleOfFive) {
    struct Case {
        double value;
        int32_t rounded;
    } cases[] = {
        {10237, 10235},
        {10235, 10235},
        {10233, 10230},
        {7, 5},
        {3, 0},
        {-3, 0},
        {-127, -125},
        {-1, 0},
        {-4, 0},
        {-5, -5},
        {-2.5, 0},     // whole won -3
        {-7.5, -5},    // whole won -8
        {-12.5, -10},  // whole won -13
        {4.5, 5},
        {4.4, 0},
        {10004.499999999998, 10005},  // a half to 15 significant digits
        {10004.4999999999, 10000},
        {2147483647.4, 2147483645},
        {-2147483648.4, -2147483645},
    };
    for (const auto& c : cases) EXPECT_EQ(roundedPrice(c.value), c.rounded) << c.value;
}

// Values whose whole-won rounding falls outside 32 bits throw, and the message quotes that rounded
// number. The third case is 10,000 + 1,999,990,000 × 10 = 19,999,910,000.
TEST(RoundedPrice, FailsBeyondThe32BitRangeWithTheConversionError) {
    struct Case {
        double value;
        const char* message;
    } cases[] = {
        {2147483647.5, "'2147483648' is not a valid integer value"},
        {-2147483648.5, "'-2147483649' is not a valid integer value"},
        // a typed percentage of 1000 with large prices
        {percentagePrice(10000, 2000000000, 1000), "'19999910000' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        try {
            roundedPrice(c.value);
            // Reached only when no error was thrown, so the case fails with its value.
            ADD_FAILURE() << c.value;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}

// Steps are 5 below 5,000, including all negatives, then 10, 50, 100 and 500 from 5,000, 10,000,
// 50,000 and 100,000, and 1,000 from 500,000 up. Each bound is tested on both sides.
TEST(PriceUnit, StepsByLevelOnBothSidesOfEachBound) {
    struct Case {
        int32_t price, step;
    } cases[] = {
        {INT32_MIN, 5}, {-300, 5},      {0, 5},          {4'999, 5},        {5'000, 10},
        {9'999, 10},    {10'000, 50},   {49'999, 50},    {50'000, 100},     {99'999, 100},
        {100'000, 500}, {499'999, 500}, {500'000, 1000}, {2'000'000, 1000}, {INT32_MAX, 1000},
    };
    for (const auto& c : cases) EXPECT_EQ(priceUnit(c.price), c.step) << c.price;
}

/*
 * Prices and sale outcomes for the hidden pages, computed from whole-won inputs held in 64 bits.
 */
#include "calculator/price_math.h"

#include "platform/number_text.h"

namespace calc {

Sale saleAtPrice(int32_t quantity, int32_t buyPrice, double price, const CostOptions& o) {
    Sale s;
    // The product is taken in 64 bits, since two 32-bit values can exceed 32 bits.
    s.buyAmount = int64_t{quantity} * buyPrice;
    const double buy = double(s.buyAmount);
    s.sellAmount = double(quantity) * price;
    // The minimum commission is checked separately for the buy amount and for the sell amount.
    s.buyCommission = minimumApplies(o, buy) ? o.minimumCommission : commission(o, buy);
    s.sellCommission =
        minimumApplies(o, s.sellAmount) ? o.minimumCommission : commission(o, s.sellAmount);
    s.tax = saleTax(o, s.sellAmount);
    s.fees = s.tax + s.buyCommission + s.sellCommission;
    s.profit = (s.sellAmount - buy) - s.fees;
    s.loss = (buy - s.sellAmount) + s.fees;
    return s;
}

double percentagePrice(int32_t buyPrice, int32_t reference, int32_t percent) {
    // Buy 10,000, reference 12,000, 25 percent: share 50,000, giving a price of 10,500.
    const int64_t share = (int64_t{reference} - buyPrice) * percent;
    return buyPrice + double(share) * 0.01;
}

int32_t roundedPrice(double value) {
    const int64_t won = platform::toWholeNumber(platform::roundedDigits(value));
    const int64_t magnitude = won < 0 ? -won : won;
    const int64_t lastDigit = magnitude % 10;
    // 12,347 becomes 12,345 and 12,343 becomes 12,340; -12,347 becomes -12,345.
    const int64_t down = magnitude - lastDigit + (lastDigit >= 5 ? 5 : 0);
    return int32_t(won < 0 ? -down : down);
}

int32_t priceUnit(int32_t price) {
    struct Level {
        int32_t below;
        int32_t step;
    };
    static constexpr Level levels[] = {
        {5'000, 5}, {10'000, 10}, {50'000, 50}, {100'000, 100}, {500'000, 500},
    };
    // The first level the price is below gives the step: 7,500 steps by 10 and 500,000 by 1,000.
    for (const Level& l : levels)
        if (price < l.below) return l.step;
    return 1'000;
}

}  // namespace calc

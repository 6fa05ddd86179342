#pragma once

#include <cstdint>

#include "calculator/trade_costs.h"

// The prices and sales of the target and stop-loss pages. Whole-won products and
// differences are 64-bit, so no input can wrap them.
namespace calc {

// Selling all the shares at a price, after both commissions and the tax.
struct Sale {
    int64_t buyAmount = 0;
    double sellAmount = 0;
    double buyCommission = 0;
    double sellCommission = 0;
    double tax = 0;
    double fees = 0;
    double profit = 0;  // (sell - buy) - fees
    double loss = 0;    // (buy - sell) + fees
};

Sale saleAtPrice(int32_t quantity, int32_t buyPrice, double price, const CostOptions& o);

// The buy price plus a whole-number percentage of the way to a reference price.
double percentagePrice(int32_t buyPrice, int32_t reference, int32_t percent);

// Whole won with halves away from zero, then down to a multiple of 5 won with the sign
// kept. A price must fit a price field: beyond the 32-bit range it fails with the
// conversion error of the whole-won text.
int32_t roundedPrice(double value);

// The step of a price field at its value: 5 won below 5,000, rising by level to 1,000 won
// from 500,000 up; negative prices step by 5.
int32_t priceUnit(int32_t price);

}  // namespace calc

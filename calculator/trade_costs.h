#pragma once

#include <cstdint>

// The money arithmetic of a trade: commissions with the minimum-commission rule, the
// tax on the sale and the result. Whole-won products and differences are 64-bit, so a
// large trade cannot wrap.
namespace calc {

struct CostOptions {
    double commissionRate = 0;  // percent, for buying and selling alike
    double taxRate = 0;         // percent of the sell amount
    bool minimumRule = false;
    int32_t threshold = 0;          // the rule applies to an amount strictly below it
    int32_t minimumCommission = 0;  // the commission the rule sets
};

// Commission at a percentage rate of an amount.
inline double commission(const CostOptions& o, double amount) {
    return o.commissionRate / 100 * amount;
}
inline double saleTax(const CostOptions& o, double amount) { return o.taxRate / 100 * amount; }
// Whether the minimum rule replaces the commission on this amount.
inline bool minimumApplies(const CostOptions& o, double amount) {
    return o.minimumRule && amount < o.threshold;
}

// The first page: every value in the order the page shows it.
struct TradeResult {
    int64_t buyAmount = 0;
    int64_t sellAmount = 0;
    double buyCommissionRate = 0;  // the percentage commission, before the rule
    double sellCommissionRate = 0;
    bool buyMinimum = false;  // the rule replaced it with the minimum commission
    bool sellMinimum = false;
    double buyCommission = 0;  // as charged
    double sellCommission = 0;
    double tax = 0;
    double fees = 0;
    int64_t gross = 0;  // sell amount - buy amount
    double netLoss = 0;
    double netProfit = 0;
    int64_t grossProfit = 0;  // the gross difference, only for a net profit
};

TradeResult tradeResult(int32_t quantity, int32_t buyPrice, int32_t sellPrice,
                        const CostOptions& o);

}  // namespace calc

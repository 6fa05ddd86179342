/*
 * Works out a trade's two amounts, the commissions under the minimum rule, the sale tax and the
 * net result from a quantity, two prices and the cost options.
 */
#include "calculator/trade_costs.h"

namespace calc {

TradeResult tradeResult(int32_t quantity, int32_t buyPrice, int32_t sellPrice,
                        const CostOptions& o) {
    TradeResult r;
    r.buyAmount = int64_t{quantity} * buyPrice;
    r.sellAmount = int64_t{quantity} * sellPrice;
    r.buyCommissionRate = commission(o, double(r.buyAmount));
    r.sellCommissionRate = commission(o, double(r.sellAmount));
    r.buyMinimum = minimumApplies(o, double(r.buyAmount));
    r.sellMinimum = minimumApplies(o, double(r.sellAmount));
    // The minimum replaces the charged commission only when the rule applies; the percentage stays
    // recorded in the rate field either way.
    r.buyCommission = r.buyMinimum ? o.minimumCommission : r.buyCommissionRate;
    r.sellCommission = r.sellMinimum ? o.minimumCommission : r.sellCommissionRate;
    r.tax = saleTax(o, double(r.sellAmount));
    r.fees = r.buyCommission + r.sellCommission + r.tax;
    r.gross = r.sellAmount - r.buyAmount;
    const double net = double(r.gross) - r.fees;
    if (net > 0)
        r.netProfit = net;
    else
        r.netLoss = -net;
    // grossProfit stays 0 unless the net is positive. With a gross of 1000 and fees of 1200 the
    // net is -200, so netLoss is 200 and grossProfit is 0.
    r.grossProfit = r.netProfit > 0 ? r.gross : 0;
    return r;
}

}  // namespace calc

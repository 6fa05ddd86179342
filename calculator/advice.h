#pragma once

#include <QStringList>
#include <cstdint>

// The advice that weighs the room above the buy price against the room below it.
namespace calc {

// One analysis box: a top price, the buy price and a bottom price.
struct Span {
    int32_t top = 0;
    int32_t buy = 0;
    int32_t bottom = 0;
    // The rooms are 64-bit: a typed sign could otherwise wrap them.
    int64_t above() const { return int64_t{top} - buy; }
    int64_t below() const { return int64_t{buy} - bottom; }
    bool entered() const { return top > 0 && buy > 0 && bottom > 0; }
};

// The day-trade advice, from the day's upper limit, the buy price and the lower limit.
// A buy at the upper limit also puts two lines in front of the long-term advice.
struct DayTradeAdvice {
    QStringList dayTrade;  // the lines of Memo4
    QStringList longTerm;  // the lines it puts in Memo3
};
DayTradeAdvice dayTradeAdvice(const Span& limits);

// The long-term advice, from the period's high, the buy price and the period's low.
QStringList longTermAdvice(const Span& period);

}  // namespace calc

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

struct Advice {
    QStringList longTerm;  // the lines of Memo3
    QStringList dayTrade;  // the lines of Memo4
};

// period: high, buy, low of the target period; limits: the day's upper limit, buy,
// lower limit. The day's high and low feed no advice.
Advice advice(const Span& period, const Span& limits);

}  // namespace calc

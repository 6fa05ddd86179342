/*
 * Builds the advice lines for the calculator's memos from a Span by weighing the room above the
 * buy price against the room below it. Each public function returns nothing when any of the three
 * prices is not positive. Otherwise it appends fixed paragraphs for each test that holds, and
 * addRatio adds an integer success-to-failure ratio line. dayTradeAdvice also fills the lines it
 * puts in front of the long-term advice.
 */
#include "calculator/advice.h"

#include <optional>

namespace calc {

namespace {

const QString kFavourable = QStringLiteral(
    "투자에 긍정성이 내재되어 있으며 투자시 손실보다는 이익을 볼 가능성이 크다고 볼 수 "
    "있습니다.");
const QString kDayCaution = QStringLiteral(
    "*주의:  주가상으로는 투자권장이지만 큰악재나 상장폐지의 가능성이 있다면 투자불가합니다. "
    "공시와 최신뉴스에 회사에대한 악재가 없는지 확인하세요.");
const QString kUpperLimitText = QStringLiteral(
    "상한가에 도달한 경우 오늘은 더이상의 주가상승이 없는 경우이므로  데이트레이딩을 목표하는 "
    "투자자에게는 투자를 권하지 않습니다.단, 상한가와 바로 밑의 주가를 오가는 종목은 "
    "데이트레이딩의 황금종목이 될 수 있습니다.즉 상한가 바로 밑에서 구매하여 상한가에서 "
    "매도하는 전략을 구사합니다.이때 거래량과 회전율이 우수하지 못하면 급락가능성도 있으니 "
    "유의해야 합니다.");
const QString kUpperLimitNote = QStringLiteral(
    "장기투자를 염두하는 경우는 최근 연일상한가를 치고 강력한 호재의 영향력이 지속될 가능성이 "
    "있는 경우에 한하여 투자할 수 있습니다.");
const QString kUpperLimitCaution = QStringLiteral(
    "*주의: 헤지펀드의 유입또는 작전세력에 의한 과열상승이라면 급락가능성이 높으므로 투자에 "
    "유의하여야 합니다.");
const QString kLowerLimitText = QStringLiteral(
    "하한가에 도달한 경우 오늘은 더이상의 주가하락 이 없는 경우이므로 데이트레이딩을 목표하는 "
    "투자자에게는 상황에 따라 좋은 종목이 될수도 그렇지 않을 수도 있습니다.거래량과 회전율이 "
    "우수하며 특별한 악재가 없으면서 하한가 바로 위를 오가거나 하한가에서 상승을 지속한다면 "
    "손실보다 이익을 낼 수 있는 황금종목이 됩니다.그러나 공시를 확인하여 어떤 악재가 있고 "
    "거래량이 적고 매수량이 없으며 최근 주가가 연일 하한가를 친 종목이라면 위험주로 판단되며 "
    "투자를 하지 않는 것을 권장합니다.");
const QString kUnfavourable = QStringLiteral(
    "투자에 부정성이 내재되어 있으며 투자시 이익보다는 손실을 볼 가능성이 크다고 볼 수 "
    "있습니다.");
const QString kHowever = QStringLiteral(
    "그러나 특별한 호재가 있어 급상승이 기대되거나 연일 상승중인 종목이라면 상승가능성에 무게를 "
    "두고 투자할 수도 있습니다.");
const QString kLongTermCaution = QStringLiteral(
    "*주의:  주가상으로는 투자권장이지만 큰악재나 상장폐지의 가능성이 있다면 투자불가합니다. ");
const QString kFiftyFifty = QStringLiteral(
    "주가로서는 투자에 긍정성은 없습니다. 투자시 손실과 이익을 볼 가능성이 50:50 이라고 볼 수 "
    "있습니다.");
const QString kFiftyFiftyCaution = QStringLiteral(
    "*주의:  주가상으로는 수익가능성이 크지 않지만 큰호재의 발생시나 주가가 연일상한가를 치는 "
    "경우는 이익가능성이 있습니다.");
const QString kUnsuitable = QStringLiteral(
    "주가로서는 투자에 부적합합니다. 투자시 손실을 볼 가능성이 이익을 볼 가능성보다 큽니다.");
const QString kUnsuitableCaution = QStringLiteral(
    "*주의:  주가상으로는 손실 가능성이 크지만 큰호재의 발생시나 주가가 연일상한가를 치는 "
    "경우는 이익가능성이 있습니다.");
const QString kAtTheHigh =
    QStringLiteral("특별한 주가상승분위기가 아니라면 이익의 가능성이 크지 않습니다. ");

// The quotient truncated toward zero; no line at all when the divisor is 0.
std::optional<int64_t> ratio(int64_t dividend, int64_t divisor) {
    // When one room is 0, no ratio line is written, because the division would be by zero.
    if (divisor == 0) return std::nullopt;
    return dividend / divisor;
}

// The ratio line of the larger room to the smaller, with the quotient on its side.
void addRatio(QStringList& lines, int64_t above, int64_t below) {
    // Example: top 12000, buy 10000, bottom 9000 gives above 2000 and below 1000, so the line
    // reads 2:1. With above 500 and below 1000 it reads 1:2. The quotient is truncated, so 2500
    // against 1000 also reads 2:1.
    const bool upside = above > below;
    if (auto n = upside ? ratio(above, below) : ratio(below, above))
        lines << (upside ? QStringLiteral("성공대 실패 비율은 %1:1 입니다.")
                         : QStringLiteral("성공대 실패 비율은 1:%1 입니다."))
                     .arg(*n);
}

}  // namespace

// Each test below is made whatever the earlier ones gave: their lines add up.

DayTradeAdvice dayTradeAdvice(const Span& limits) {
    DayTradeAdvice a;
    if (!limits.entered()) return a;
    const int64_t up = limits.above(), down = limits.below();
    // The extra up > 0 check keeps the favourable lines out when both rooms are negative.
    if (up > down && up > 0) {
        a.dayTrade << kFavourable;
        addRatio(a.dayTrade, up, down);
        a.dayTrade << kDayCaution;
    }
    // Example: top = buy = 10000, bottom 7000 gives up 0 and down 3000. The upper-limit lines come
    // first, then the up < down lines. Their ratio line is dropped because addRatio would divide
    // by the room above, which is 0.
    if (limits.buy == limits.top) {
        a.dayTrade << kUpperLimitText;
        a.longTerm << kUpperLimitNote << kUpperLimitCaution;
    }
    if (limits.buy == limits.bottom) a.dayTrade << kLowerLimitText;
    if (up < down) {
        a.dayTrade << kUnfavourable << kHowever;
        addRatio(a.dayTrade, up, down);
    }
    return a;
}

QStringList longTermAdvice(const Span& period) {
    QStringList lines;
    if (!period.entered()) return lines;
    const int64_t up = period.above(), down = period.below();
    if (up > down && up > 0) {
        lines << kFavourable;
        addRatio(lines, up, down);
        lines << kLongTermCaution;
    }
    // Equal rooms never reach addRatio here, so no 1:1 line is written.
    if (up == down) lines << kFiftyFifty << kFiftyFiftyCaution;
    if (up < down) {
        lines << kUnsuitable;
        addRatio(lines, up, down);
        lines << kUnsuitableCaution;
    }
    // When buy equals top and the low is lower, the up < down lines come first. These lines then
    // follow with a repeated caution paragraph, and no ratio line appears.
    if (period.top == period.buy) lines << kAtTheHigh << kFiftyFiftyCaution;
    return lines;
}

}  // namespace calc

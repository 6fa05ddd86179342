/*
 * Holds the expected advice texts as UTF-8 string constants, with two helpers that build the ratio
 * line with a number on the success or the failure side. The tests compare the program's output
 * against these copies character for character, so a blank or punctuation mark that differs in
 * either copy makes a case fail.
 */
#pragma once

#include <QString>

// The advisory texts and ratio lines of the position analysis, word for word and blank
// for blank, written out here apart from the program's own copy.
namespace advice_texts {

inline const QString kFavourable = QString::fromUtf8(
    "투자에 긍정성이 내재되어 있으며 투자시 손실보다는 이익을 볼 가능성이 크다고 볼 수 있습니다.");
// Starts with the same sentence as kLongTermCaution and adds a second one, so the two texts are
// kept apart.
inline const QString kDayCaution = QString::fromUtf8(
    "*주의:  주가상으로는 투자권장이지만 큰악재나 상장폐지의 가능성이 있다면 투자불가합니다. "
    "공시와 최신뉴스에 회사에대한 악재가 없는지 확인하세요.");
inline const QString kUpperLimitText = QString::fromUtf8(
    "상한가에 도달한 경우 오늘은 더이상의 주가상승이 없는 경우이므로  데이트레이딩을 목표하는 "
    "투자자에게는 투자를 권하지 않습니다.단, 상한가와 바로 밑의 주가를 오가는 종목은 "
    "데이트레이딩의 황금종목이 될 수 있습니다.즉 상한가 바로 밑에서 구매하여 상한가에서 매도하는 "
    "전략을 구사합니다.이때 거래량과 회전율이 우수하지 못하면 급락가능성도 있으니 유의해야 "
    "합니다.");
inline const QString kUpperLimitNote = QString::fromUtf8(
    "장기투자를 염두하는 경우는 최근 연일상한가를 치고 강력한 호재의 영향력이 지속될 가능성이 있는 "
    "경우에 한하여 투자할 수 있습니다.");
inline const QString kUpperLimitCaution = QString::fromUtf8(
    "*주의: 헤지펀드의 유입또는 작전세력에 의한 과열상승이라면 급락가능성이 높으므로 투자에 "
    "유의하여야 합니다.");
inline const QString kLowerLimitText = QString::fromUtf8(
    "하한가에 도달한 경우 오늘은 더이상의 주가하락 이 없는 경우이므로 데이트레이딩을 목표하는 "
    "투자자에게는 상황에 따라 좋은 종목이 될수도 그렇지 않을 수도 있습니다.거래량과 회전율이 "
    "우수하며 특별한 악재가 없으면서 하한가 바로 위를 오가거나 하한가에서 상승을 지속한다면 "
    "손실보다 이익을 낼 수 있는 황금종목이 됩니다.그러나 공시를 확인하여 어떤 악재가 있고 거래량이 "
    "적고 매수량이 없으며 최근 주가가 연일 하한가를 친 종목이라면 위험주로 판단되며 투자를 하지 "
    "않는 것을 권장합니다.");
inline const QString kUnfavourable = QString::fromUtf8(
    "투자에 부정성이 내재되어 있으며 투자시 이익보다는 손실을 볼 가능성이 크다고 볼 수 있습니다.");
inline const QString kHowever = QString::fromUtf8(
    "그러나 특별한 호재가 있어 급상승이 기대되거나 연일 상승중인 종목이라면 상승가능성에 무게를 "
    "두고 투자할 수도 있습니다.");
// The trailing blank belongs to the expected text, as it does in kAtTheHigh, and trimming either
// copy breaks the comparison.
inline const QString kLongTermCaution = QString::fromUtf8(
    "*주의:  주가상으로는 투자권장이지만 큰악재나 상장폐지의 가능성이 있다면 투자불가합니다. ");
inline const QString kFiftyFifty = QString::fromUtf8(
    "주가로서는 투자에 긍정성은 없습니다. 투자시 손실과 이익을 볼 가능성이 50:50 이라고 볼 수 "
    "있습니다.");
inline const QString kFiftyFiftyCaution = QString::fromUtf8(
    "*주의:  주가상으로는 수익가능성이 크지 않지만 큰호재의 발생시나 주가가 연일상한가를 치는 "
    "경우는 이익가능성이 있습니다.");
inline const QString kUnsuitable = QString::fromUtf8(
    "주가로서는 투자에 부적합합니다. 투자시 손실을 볼 가능성이 이익을 볼 가능성보다 큽니다.");
inline const QString kUnsuitableCaution = QString::fromUtf8(
    "*주의:  주가상으로는 손실 가능성이 크지만 큰호재의 발생시나 주가가 연일상한가를 치는 경우는 "
    "이익가능성이 있습니다.");
inline const QString kAtTheHigh =
    QString::fromUtf8("특별한 주가상승분위기가 아니라면 이익의 가능성이 크지 않습니다. ");

// favourableRatio("2") puts the number before ":1", and unfavourableRatio("3") puts it after "1:".
// The number is passed as text, so a negative quotient such as "-3" appears exactly as written.
inline QString favourableRatio(const char* n) {
    return QString::fromUtf8("성공대 실패 비율은 ") + QString::fromUtf8(n) +
           QString::fromUtf8(":1 입니다.");
}
inline QString unfavourableRatio(const char* n) {
    return QString::fromUtf8("성공대 실패 비율은 1:") + QString::fromUtf8(n) +
           QString::fromUtf8(" 입니다.");
}

}  // namespace advice_texts

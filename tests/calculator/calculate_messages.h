#pragma once

#include <QString>

// What the calculate command says when it cannot calculate, written out here apart from the
// program's own copy.
namespace calculate_messages {

inline const QString kNoQuantity = QString::fromUtf8("수량이 기록되지 않았습니다.");
inline const QString kNoBuyPrice = QString::fromUtf8("매수가가 기록되지 않았습니다.");
inline const QString kFixInput = QString::fromUtf8("잘못기록한 값을 수정한 후 재시도해 주세요.");

}  // namespace calculate_messages

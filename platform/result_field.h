#pragma once

#include <QLineEdit>
#include <cstdint>

#include "platform/number_text.h"

namespace platform {

// A read-only field that shows a computed amount, silver unless its form paints it otherwise.
class ResultField : public QLineEdit {
    Q_OBJECT

public:
    explicit ResultField(QWidget* parent = nullptr);

    // An amount wider than the field shows its sign and leading digits, not its tail.
    void showAmount(const QString& text);
    // An amount with the mask "#,###,###,###,##0" and these separators.
    void showAmount(double value, const FormatSettings& fs);
    void showAmount(int64_t value, const FormatSettings& fs);
};

}  // namespace platform

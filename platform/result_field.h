#pragma once

#include <QLineEdit>

namespace platform {

// A read-only field that shows a computed amount, silver unless its form paints it otherwise.
class ResultField : public QLineEdit {
    Q_OBJECT

public:
    explicit ResultField(QWidget* parent = nullptr);

    // An amount wider than the field shows its sign and leading digits, not its tail.
    void showAmount(const QString& text);
};

}  // namespace platform

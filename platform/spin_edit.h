#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

#include "platform/focus.h"
#include "platform/number_text.h"

namespace platform {

// A spin box whose text is the only truth: every read parses it anew, nothing is
// corrected behind the user's back, and every real change of the text is signalled
// once, before the change returns. White unless its form or a command paints it otherwise.
class TextSpinBox : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed USER true)

public:
    explicit TextSpinBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);

    void setFormatSettings(const FormatSettings& fs) { fs_ = fs; }
    const FormatSettings& formatSettings() const { return fs_; }

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    StepEnabled stepEnabled() const override;

signals:
    void changed();
    // The user left the field for another control or the window itself; not while a box,
    // another window or a menu has the focus (FocusWatch).
    void exited();

protected:
    // Whether typing this character is allowed into the current text.
    virtual bool admits(QChar c) const = 0;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Run when the field is left, before exited().
    virtual void onExit() {}

private:
    void pressKey(QKeyEvent* event);
    void enter();
    void leave();

    FormatSettings fs_ = FormatSettings::system();
    Qt::FocusReason focusedBy_ = Qt::OtherFocusReason;
    FocusWatch focus_;
};

// Integer spin edit. Bounds apply only when minimum and maximum differ.
class SpinEdit : public TextSpinBox {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(int increment READ increment WRITE setIncrement)

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // The text as a whole number, or the minimum when it is none.
    int32_t value() const;
    void setValue(int32_t value);
    int32_t minValue() const { return min_; }
    void setMinValue(int32_t v) { min_ = v; }
    int32_t maxValue() const { return max_; }
    void setMaxValue(int32_t v) { max_ = v; }
    int32_t increment() const { return increment_; }
    void setIncrement(int32_t v) { increment_ = v; }
    bool bounded() const { return min_ != max_; }

    void stepBy(int steps) override;

protected:
    bool admits(QChar c) const override;
    void onExit() override;

private:
    int32_t clamp(int64_t v) const;

    int32_t min_ = 0;
    int32_t max_ = 0;
    int32_t increment_ = 1;
};

// Decimal spin edit with a fixed number of decimals for the values it writes.
class FloatSpinEdit : public TextSpinBox {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(double increment READ increment WRITE setIncrement)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals)

public:
    explicit FloatSpinEdit(QWidget* parent = nullptr);

    // The text as a decimal number, or the minimum when it does not parse.
    double value() const;
    void setValue(double value);
    double minValue() const { return min_; }
    void setMinValue(double v) { min_ = v; }
    double maxValue() const { return max_; }
    void setMaxValue(double v) { max_ = v; }
    double increment() const { return increment_; }
    void setIncrement(double v) { increment_ = v; }
    int decimals() const { return decimals_; }
    void setDecimals(int d) { decimals_ = d; }

    void stepBy(int steps) override;

protected:
    bool admits(QChar c) const override;

private:
    double min_ = 0;
    double max_ = 0;
    double increment_ = 1;
    int decimals_ = 2;
};

}  // namespace platform

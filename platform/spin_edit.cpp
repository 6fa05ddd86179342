/*
 * Spin boxes whose line-edit text is their state. TextSpinBox passes every text change on as
 * changed(), and lets a typed printable character through only when the subclass's admits() allows
 * it. When the field is left, it runs onExit() and then emits exited(). SpinEdit and FloatSpinEdit
 * parse the text on every value read, write values back as formatted text and step from the parsed
 * value.
 */
#include "platform/spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

#include "platform/application.h"
#include "platform/default_colour.h"
#include "platform/field_text.h"

namespace platform {

TextSpinBox::TextSpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
    // Every change to the text, typed or set in code, reaches changed() through the line edit's
    // own signal.
    connect(lineEdit(), &QLineEdit::textChanged, this, &TextSpinBox::changed);
    focus_.watch(
        this, [this] { enter(); }, [this] { leave(); });
    keepDefaultColour(*this, QPalette::Base, Qt::white);
}

QString TextSpinBox::text() const { return lineEdit()->text(); }

void TextSpinBox::setText(const QString& text) { writeText(*lineEdit(), text); }

// Every text is acceptable and fixup changes nothing, so QAbstractSpinBox never rejects or
// rewrites what the user typed.
QValidator::State TextSpinBox::validate(QString&, int&) const { return QValidator::Acceptable; }

void TextSpinBox::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled TextSpinBox::stepEnabled() const {
    if (isReadOnly()) return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void TextSpinBox::keyPressEvent(QKeyEvent* event) {
    guarded([&] { pressKey(event); });
}

void TextSpinBox::pressKey(QKeyEvent* event) {
    switch (event->key()) {
        // Page keys never step; Enter belongs to the window's calculate command.
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->ignore();
            return;
        default:
            break;
    }
    const QString typed = event->text();
    const bool printable = typed.size() == 1 && typed.front().isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Only single printable characters typed without Ctrl or Alt are filtered, so shortcuts,
    // editing keys and arrow keys still reach the base class.
    if (printable && !admits(typed.front())) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void TextSpinBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

void TextSpinBox::focusInEvent(QFocusEvent* event) {
    // Stored before the base handler runs so that enter() can read it.
    focusedBy_ = event->reason();
    QAbstractSpinBox::focusInEvent(event);
}

void TextSpinBox::enter() {
    // Typing replaces what the field shows, unless a click has just placed the cursor.
    if (focusedBy_ != Qt::MouseFocusReason) selectAll();
}

void TextSpinBox::leave() {
    onExit();
    emit exited();
}

// ---- SpinEdit

SpinEdit::SpinEdit(QWidget* parent) : TextSpinBox(parent) { setText(QStringLiteral("0")); }

// Text that is not a whole number, an empty field included, reads as the minimum.
int32_t SpinEdit::value() const { return parseWholeNumber(text()).value_or(min_); }

int32_t SpinEdit::clamp(int64_t v) const {
    // Bounds set the wrong way round still mean the range between them.
    if (bounded()) v = std::clamp<int64_t>(v, std::min(min_, max_), std::max(min_, max_));
    // For example, with min 10 and max 1, the value 50 clamps to 10. Without bounds, the 64-bit
    // value is only narrowed into the int32 range.
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

void SpinEdit::setValue(int32_t v) { setText(QString::number(clamp(v))); }

void SpinEdit::stepBy(int steps) {
    guarded([&] {
        // The sum is taken in 64 bits, so 2147483647 plus an increment of 1 gives 2147483648,
        // which is clamped back to 2147483647 instead of wrapping.
        setValue(clamp(int64_t(value()) + int64_t(increment_) * steps));
        selectAll();
    });
}

bool SpinEdit::admits(QChar c) const {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') ||
           c == QLatin1Char('-') || c == formatSettings().decimal;
}

void SpinEdit::onExit() {
    if (!bounded()) return;
    const int32_t v = value();
    // The text is rewritten only when its value lies outside the bounds. Text that does not parse
    // reads as the minimum, which lies inside, so it stays as typed.
    if (clamp(v) != v) setValue(v);
}

// ---- FloatSpinEdit

FloatSpinEdit::FloatSpinEdit(QWidget* parent) : TextSpinBox(parent) { setValue(0); }

double FloatSpinEdit::value() const {
    return parseDecimal(text(), formatSettings()).value_or(min_);
}

void FloatSpinEdit::setValue(double v) {
    // Equal bounds leave the value unclamped. Otherwise std::clamp requires that min_ not lie
    // above max_.
    if (min_ != max_) v = std::clamp(v, min_, max_);
    setText(fixedText(v, decimals_, formatSettings()));
}

void FloatSpinEdit::stepBy(int steps) {
    guarded([&] {
        // A number beyond the range of a double ("1e400") has no neighbour to step to: its
        // text stays as typed.
        const double stepped = value() + increment_ * steps;
        if (!std::isfinite(stepped)) {
            QApplication::beep();
            return;
        }
        setValue(stepped);
        selectAll();
    });
}

bool FloatSpinEdit::admits(QChar c) const {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return true;
    if (c == QLatin1Char('+') || c == QLatin1Char('-')) return true;
    // The separator and the exponent letter at most once in the text that remains.
    const auto once = [&](QChar a, QChar b) {
        QString kept = text();
        if (lineEdit()->hasSelectedText())
            kept.remove(lineEdit()->selectionStart(), lineEdit()->selectedText().size());
        return !kept.contains(a) && (b.isNull() || !kept.contains(b));
    };
    if (c == formatSettings().decimal) return once(c, QChar());
    if (c == QLatin1Char('e') || c == QLatin1Char('E'))
        return once(QLatin1Char('e'), QLatin1Char('E'));
    return false;
}

}  // namespace platform

/*
 * A read-only line edit with a silver base colour that shows amounts. Both numeric overloads
 * format the value with groupedText and then pass the text to the text overload, so every amount
 * is written through writeText in the same way.
 */
#include "platform/result_field.h"

#include "platform/default_colour.h"
#include "platform/field_text.h"

namespace platform {

ResultField::ResultField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    keepDefaultColour(*this, QPalette::Base, QColor(192, 192, 192));
}

void ResultField::showAmount(const QString& text) { writeText(*this, text, 0); }

void ResultField::showAmount(double value, const FormatSettings& fs) {
    showAmount(groupedText(value, fs));
}

void ResultField::showAmount(int64_t value, const FormatSettings& fs) {
    showAmount(groupedText(value, fs));
}

}  // namespace platform

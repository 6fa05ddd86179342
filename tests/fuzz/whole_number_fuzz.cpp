// Whole-number text against a second reading of the same rule: a regular expression for the
// form and the C library for the value.
#include <QRegularExpression>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/error.h"
#include "platform/number_text.h"
#include "tests/fuzz/fuzz_check.h"

using fuzz::require;

namespace {

std::optional<int32_t> expected(const QString& text) {
    const QRegularExpression& decimal = fuzz::fullMatch(QStringLiteral(" *([+-]?[0-9]+)"));
    // Hex takes an optional prefix ($, x, X, 0x or 0X) and 1 to 8 digits, so "$FFFFFFFF" reads as
    // -1 through the 32-bit wrap below.
    const QRegularExpression& hex =
        fuzz::fullMatch(QStringLiteral(" *(?:\\$|x|X|0x|0X)([0-9A-Fa-f]{1,8})"));
    // Hex is tried first; no hex text matches the decimal pattern anyway.
    if (const auto m = hex.match(text); m.hasMatch())
        return int32_t(uint32_t(std::stoul(m.captured(1).toStdString(), nullptr, 16)));
    if (const auto m = decimal.match(text); m.hasMatch()) {
        // More digits than any 32-bit value needs, once leading zeros are gone.
        QString digits = m.captured(1);
        const bool negative = digits.startsWith(QLatin1Char('-'));
        if (digits.front() == QLatin1Char('+') || negative) digits.remove(0, 1);
        while (digits.size() > 1 && digits.front() == QLatin1Char('0')) digits.remove(0, 1);
        // This also keeps stoll from throwing on long runs of digits. For example,
        // "-0002147483648" strips to 10 digits and gives INT32_MIN, while "2147483648" is out of
        // range.
        if (digits.size() > 10) return std::nullopt;
        const long long magnitude = std::stoll(digits.toStdString());
        const long long value = negative ? -magnitude : magnitude;
        if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return int32_t(value);
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Invalid UTF-8 turns into replacement characters, which neither pattern accepts.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<int32_t> value = platform::parseWholeNumber(text);
    require(value == expected(text), "reads as the rule says", text);

    try {
        const int32_t converted = platform::toWholeNumber(text);
        require(value == converted, "converts what it reads", text);
    } catch (const platform::Error& e) {
        require(!value, "fails only on what it cannot read", text);
        // The whole input text is quoted in the message, as it was given.
        require(e.message() == QStringLiteral("'%1' is not a valid integer value").arg(text),
                "names the text in its error", text);
    }

    if (value) {
        // Hex input is checked too, because it is written back in decimal: "$FF" becomes "255".
        const QString written = QString::number(*value);
        require(platform::parseWholeNumber(written) == value, "reads back what it wrote", text);
    }
    return 0;
}

// Amount texts: what was formatted reads back as the value, rounded to whole units.
#include <fuzzer/FuzzedDataProvider.h>

#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/error.h"
#include "platform/number_text.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/c_locale.h"

using fuzz::require;

namespace {

// Each run tries groupedText with one of comma, dot, space, no-break space or right single quote
// as the thousands separator.
QChar separator(FuzzedDataProvider& in) {
    const char16_t choices[] = {u',', u'.', u' ', u'\u00a0', u'\u2019'};
    return QChar(in.PickValueInArray(choices));
}

// The digits of a grouped text with an optional sign; nothing when the groups are wrong.
std::optional<QString> ungrouped(const QString& text, QChar thousands) {
    const QString sep = QRegularExpression::escape(QString(thousands));
    // Optional minus, then either a lone 0 or one to three digits without a leading zero followed
    // by groups of exactly three. With ',' the text "-1,234,567" gives "-1234567", while "12,34"
    // and "0,123" fail. Escaping keeps '.' from matching any character.
    const QString form = QStringLiteral("-?(?:0|[1-9][0-9]{0,2}(?:%1[0-9]{3})*)").arg(sep);
    if (!fuzz::fullMatch(form).match(text).hasMatch()) return std::nullopt;
    return QString(text).remove(thousands);
}

double any(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return in.ConsumeFloatingPoint<double>();
        // Whole and half units, where rounding decides.
        case 1:
            // Doubling the range of halves puts values right on the .5 boundary; an int64 of 7
            // gives 3.5.
            return double(in.ConsumeIntegral<int64_t>()) / 2;
        case 2:
            // An int32 plus a fraction in [0, 1] gives values with a fractional part across the
            // int32 range.
            return double(in.ConsumeIntegral<int32_t>()) + in.ConsumeProbability<double>();
        default: {
            double v;
            // Eight raw bytes used as the bits of a double, so NaN, infinities and subnormals can
            // all come up; fewer bytes left yields 0.
            const auto bytes = in.ConsumeBytes<uint8_t>(sizeof v);
            if (bytes.size() != sizeof v) return 0;
            std::memcpy(&v, bytes.data(), sizeof v);
            return v;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    platform::FormatSettings fs;
    fs.thousands = separator(in);
    const int64_t whole = in.ConsumeIntegral<int64_t>();
    const double value = any(in);

    const QString wholeAmount = platform::groupedText(whole, fs);
    const std::optional<QString> wholeDigits = ungrouped(wholeAmount, fs.thousands);
    require(wholeDigits.has_value(), "groups whole numbers by three", wholeAmount);
    require(*wholeDigits == QString::number(whole), "shows every digit of a whole number",
            wholeAmount);

    QString text;
    // groupedText may throw for a value; the catch accepts that only when the value is not finite.
    try {
        text = platform::groupedText(value, fs);
    } catch (const platform::Error&) {
        require(!std::isfinite(value), "refuses only values that are not finite");
        return 0;
    }
    require(std::isfinite(value), "refuses values that are not finite", text);
    const std::optional<QString> digits = ungrouped(text, fs.thousands);
    require(digits.has_value(), "groups amounts by three", text);
    require(*digits == platform::roundedDigits(value), "shows the rounded digits", text);
    require(!digits->startsWith(QStringLiteral("-0")), "shows no sign on zero", text);

    // Whole units nearest the value: every amount of a double is exact in a long double.
    const long double back = [&] {
        const testing_support::CNumbersHere plainC;
        return std::strtold(digits->toLatin1().constData(), nullptr);
    }();
    const long double v = value;
    require(back == std::floor(v) || back == std::ceil(v), "rounds to a neighbouring unit", text);
    const long double off = std::fabs(back - v);
    // Half a unit, with relative slack below 1e15; for v = 1e14 the check allows an offset up to
    // 1.5.
    require(off <= 0.5L || (std::fabs(v) < 1e15L && off <= 0.5L + 1e-14L * std::fabs(v)),
            "lies within half a unit", text);
    // Below 2^53 every whole number is an exact double, so the digits must give it back unchanged.
    if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0)
        require(back == v, "shows a whole value exactly", text);
    // Only within the int32 range, where the cast is defined, must parseWholeNumber give the same
    // whole number.
    if (value == std::floor(value) && std::fabs(value) <= 2147483647.0)
        require(platform::parseWholeNumber(*digits) == int32_t(value),
                "reads back as a whole-number text", text);
    return 0;
}

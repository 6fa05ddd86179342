// Decimal text with the system's separator, and fixed text read back with the same settings.
#include <fuzzer/FuzzedDataProvider.h>

#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/error.h"
#include "platform/number_text.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/c_locale.h"

using fuzz::require;
using platform::FormatSettings;

namespace {

// Decimal and thousands separators are picked independently, so they can be the same character;
// the rule in expected() knows no thousands separator, so the parser must refuse any text that
// groups digits.
QChar separator(FuzzedDataProvider& in) {
    const char16_t choices[] = {u'.', u',', u'\u066b'};
    return QChar(in.PickValueInArray(choices));
}

// The number a decimal text stands for, read by a regular expression and the C locale's strtod.
std::optional<double> expected(const QString& text, QChar decimal) {
    // Escaped because a "." would otherwise match any character in the pattern.
    const QString dec = QRegularExpression::escape(QString(decimal));
    const auto m =
        fuzz::fullMatch(
            QStringLiteral(" *([+-]?)([0-9]*)(?:%1([0-9]*))?(?:([eE][+-]?[0-9]+))? *").arg(dec))
            .match(text);
    // At least one digit must appear before or after the separator: "+", "," or "e5" alone stand
    // for no number, while ",5" (integer part empty, fraction "5") does.
    if (!m.hasMatch() || m.captured(2).size() + m.captured(3).size() == 0) return std::nullopt;
    // For example, "-1,5e2" with a comma separator becomes "-1.5e2", which is -150; "7" becomes
    // "7.", which strtod still reads as 7.
    const QString ascii =
        m.captured(1) + m.captured(2) + QLatin1Char('.') + m.captured(3) + m.captured(4);
    // strtod follows the C numeric locale's decimal point, so the "." built above is read as one
    // only while this object is alive.
    const testing_support::CNumbersHere plainC;
    return std::strtod(ascii.toLatin1().constData(), nullptr);
}

// Halves are decided on 15 significant digits below 1e15, so a fixed text may lie a little
// further than half a unit of its last place from the value.
double slack(double value, int decimals) {
    // For example, value 2.5 with 0 decimals allows 0.5 + 2.5e-14, and value 0.001 with 3 decimals
    // allows 0.0005 + 1e-14.
    return 0.5 * std::pow(10.0, -decimals) + 1e-14 * std::max(std::fabs(value), 1.0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    FormatSettings fs;
    fs.decimal = separator(in);
    fs.thousands = separator(in);
    const int decimals = in.ConsumeIntegralInRange(0, 6);
    // This can be NaN or an infinity, which exercises the refusal path below.
    const double raw = in.ConsumeFloatingPoint<double>();
    const QString text = QString::fromStdString(in.ConsumeRemainingBytesAsString());

    const std::optional<double> read = platform::parseDecimal(text, fs);
    const std::optional<double> want = expected(text, fs.decimal);
    require(read.has_value() == want.has_value(), "reads the texts of the rule", text);
    // Both readings must give exactly the same double, not merely close ones.
    if (read) require(*read == *want, "reads their value", text);

    // Each run formats both the raw double and the parsed value, or the raw value twice when the
    // text was refused.
    for (const double value : {raw, read.value_or(raw)}) {
        QString fixed;
        try {
            fixed = platform::fixedText(value, decimals, fs);
        } catch (const platform::Error&) {
            require(!std::isfinite(value), "refuses only values that are not finite", text);
            continue;
        }
        require(std::isfinite(value), "refuses values that are not finite", fixed);
        const qsizetype point = fixed.indexOf(fs.decimal);
        // With "." as the separator and 2 decimals, "1234.50" has the separator at index 4, which
        // is the size 7 minus 1 minus 2; with 0 decimals, no separator may appear.
        require(decimals == 0 ? point < 0 : point == fixed.size() - 1 - decimals,
                "shows exactly its decimals", fixed);
        static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
        // A minus sign is allowed only together with a nonzero digit, so -0.0, or -0.001 at 2
        // decimals, must come out unsigned.
        require(!fixed.startsWith(QLatin1Char('-')) || fixed.contains(nonZero),
                "shows no sign on zero", fixed);
        const std::optional<double> back = platform::parseDecimal(fixed, fs);
        require(back.has_value(), "reads back its own text", fixed);
        require(std::fabs(*back - value) <= slack(value, decimals), "lies within half a unit",
                fixed);
        // Formatting the value that was read back must give the identical text, so one round trip
        // already reaches a fixed point.
        require(platform::fixedText(*back, decimals, fs) == fixed, "writes its reading again",
                fixed);
    }
    return 0;
}

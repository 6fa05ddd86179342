#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <string>

class QLocale;

namespace platform {

// The separators of the user's regional settings; tests pass their own.
struct FormatSettings {
    QChar decimal = QLatin1Char('.');
    QChar thousands = QLatin1Char(',');
    // The settings every window and field takes: the regional settings of the system,
    // read once, unless a program or test has pinned others.
    static FormatSettings system();
    static void pin(const FormatSettings& fs);
    // The separators of a locale, as system() takes those of the system's; a separator of
    // more than one character leaves the Korean one.
    static FormatSettings of(const QLocale& locale);
};

// Whole-number text: leading blanks, then a signed decimal in the 32-bit range, or
// "$", "x", "X", "0x", "0X" followed by up to eight hex digits (the bits of an int32).
std::optional<int32_t> parseWholeNumber(QStringView text);
// The same, failing with "'<text>' is not a valid integer value".
int32_t toWholeNumber(QStringView text);

// Decimal number: blanks around, optional sign, digits with an optional fraction behind
// the decimal separator, optional exponent. No grouping characters.
std::optional<double> parseDecimal(QStringView text, const FormatSettings& fs);

// Fixed-point text with the given decimals, halves away from zero, no grouping.
QString fixedText(double value, int decimals, const FormatSettings& fs);

// General float text: the shortest text that shows the value to at most 15 significant
// digits, with the decimal separator and no grouping; an exponent ("1E-7") outside
// 1E-5 <= |value| < 1E15. "INF", "-INF" and "NAN" for values that are not finite.
QString generalText(double value, const FormatSettings& fs);

// The masks "#,###,###,###,##0" and "#,###,##0": whole units grouped by the thousands
// separator, halves away from zero, "-" in front of a negative value, "0" unsigned. A value
// that is not finite is an error.
QString groupedText(double value, const FormatSettings& fs);
QString groupedText(int64_t value, const FormatSettings& fs);

// The mask "##############0": rounds to a whole number with halves away from zero, deciding
// halves on the 15-significant-digit decimal form below 1e15. Fails on a value that is not
// finite. Returned as decimal digits with an optional leading "-" ("0" never signed).
QString roundedDigits(double value);

// Every decimal digit of a finite, non-negative double (its expansion ends: a double is a
// whole number over a power of two), with `pointAt` set to the number of digits before the
// decimal point.
std::string exactDigits(double magnitude, size_t& pointAt);

}  // namespace platform

/*
 * Converts between numbers and text under a FormatSettings that supplies the decimal and thousands
 * characters; system() caches the system locale's pair until pin() replaces it. Parsing takes
 * whole numbers in decimal or hexadecimal, and decimal fractions with an exponent, where
 * out-of-range values become infinity or zero through beyondRange. Fixed, rounded and grouped
 * texts all go through exactDigits, which yields every decimal digit a double holds, and
 * roundDecimal, which rounds those digits half away from zero. generalText instead prints at most
 * 15 significant digits from to_chars and switches to an E exponent when the decimal exponent is
 * below -5 or 15 and above.
 */
#include "platform/number_text.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/error.h"

namespace platform {

namespace {

// One process-wide slot, empty until system() fills it or pin() sets it.
std::optional<FormatSettings>& pinned() {
    static std::optional<FormatSettings> fs;
    return fs;
}

}  // namespace

// A separator the locale gives as more than one character leaves that field at its default.
FormatSettings FormatSettings::of(const QLocale& locale) {
    FormatSettings fs;
    const QString dec = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    if (dec.size() == 1) fs.decimal = dec.front();
    if (group.size() == 1) fs.thousands = group.front();
    return fs;
}

FormatSettings FormatSettings::system() {
    std::optional<FormatSettings>& fs = pinned();
    // Only the first call reads the locale; later calls return that same pair until pin()
    // overrides it.
    if (!fs) fs = of(QLocale::system());
    return *fs;
}

void FormatSettings::pin(const FormatSettings& fs) { pinned() = fs; }

namespace {

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

bool isDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

}  // namespace

// Leading spaces are skipped but trailing ones are not, so "12 " fails.
std::optional<int32_t> parseWholeNumber(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == QLatin1Char(' ')) ++i;
    if (i == n) return std::nullopt;

    qsizetype hexStart = -1;
    if (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))
        hexStart = i + 1;
    else if (text[i] == QLatin1Char('0') && i + 1 < n &&
             (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X')))
        hexStart = i + 2;
    // One to eight hex digits taken as raw 32 bits, so "$FFFFFFFF" gives -1; a sign before the
    // prefix fails as a non-digit.
    if (hexStart >= 0) {
        const qsizetype digits = n - hexStart;
        if (digits < 1 || digits > 8) return std::nullopt;
        uint32_t bits = 0;
        for (qsizetype k = hexStart; k < n; ++k) {
            const int d = hexDigit(text[k]);
            if (d < 0) return std::nullopt;
            bits = bits << 4 | uint32_t(d);
        }
        return static_cast<int32_t>(bits);
    }

    bool negative = false;
    if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == n) return std::nullopt;
    int64_t magnitude = 0;
    for (; i < n; ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        magnitude = magnitude * 10 + (text[i].unicode() - '0');
        // Stopping once the magnitude passes 2^31 keeps int64 from overflowing on long digit runs;
        // 2^31 itself passes, so "-2147483648" reaches INT32_MIN while "2147483648" fails below.
        if (magnitude > int64_t{1} << 31) return std::nullopt;
    }
    const int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t toWholeNumber(QStringView text) {
    if (auto v = parseWholeNumber(text)) return *v;
    throw Error(QStringLiteral("'%1' is not a valid integer value").arg(text.toString()));
}

namespace {

// The value of a decimal text beyond the range of a double, which from_chars does not give:
// infinite when its first digit stands above the units, zero when below, as strtod has it.
double beyondRange(std::string_view number) {
    const bool negative = number.front() == '-';
    const size_t e = std::min(number.find('e'), number.size());
    int64_t exponent = 0;
    for (size_t k = e + 1; k < number.size(); ++k)
        if (number[k] >= '0' && number[k] <= '9')
            exponent = std::min<int64_t>(exponent * 10 + (number[k] - '0'), int64_t{1} << 40);
    if (e + 1 < number.size() && number[e + 1] == '-') exponent = -exponent;
    const std::string_view mantissa = number.substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t lead = mantissa.find_first_not_of("-0.");
    // The power of ten of the first nonzero digit: "12.5e400" has point 2, lead 0, so 400+2-0-1 =
    // 401 and infinity; "0.001e-400" has point 1, lead 4, so -400+1-4 = -403 and zero.
    const int64_t order = exponent + int64_t(point) - int64_t(lead) - (lead < point ? 1 : 0);
    const double magnitude = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -magnitude : magnitude;
}

}  // namespace

// Spaces are trimmed at both ends; only fs.decimal counts as the point, and no thousands separator
// is accepted.
std::optional<double> parseDecimal(QStringView text, const FormatSettings& fs) {
    qsizetype i = 0, n = text.size();
    while (i < n && text[i] == QLatin1Char(' ')) ++i;
    while (n > i && text[n - 1] == QLatin1Char(' ')) --n;
    std::string ascii;  // in the form from_chars reads
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        if (text[i++] == QLatin1Char('-')) ascii += '-';  // from_chars takes no "+"
    int digits = 0;
    while (i < n && isDigit(text[i])) ascii += char(text[i++].unicode()), ++digits;
    if (i < n && text[i] == fs.decimal) {
        ascii += '.';
        ++i;
        while (i < n && isDigit(text[i])) ascii += char(text[i++].unicode()), ++digits;
    }
    // Digits on either side of the point count, so "-" or a lone separator fail while "5" and a
    // point with digits on one side only go on.
    if (digits == 0) return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ascii += char(text[i++].unicode());
        int expDigits = 0;
        while (i < n && isDigit(text[i])) ascii += char(text[i++].unicode()), ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    // Anything left over, such as a trailing letter or a grouping character, rejects the whole
    // text.
    if (i != n) return std::nullopt;
    double value = 0;
    const auto error = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value).ec;
    // ascii is built to from_chars' pattern, so out-of-range is the error handled here, through
    // beyondRange.
    return error == std::errc::result_out_of_range ? beyondRange(ascii) : value;
}

namespace {

// Every digit of a finite, non-negative double: as many decimals as it has binary ones, so
// to_chars never has to round.
std::string printedDigits(double magnitude, size_t& pointAt) {
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    // A double with k binary fraction digits needs exactly k decimals, so 53 minus the binary
    // exponent, at least 0, prints it exactly.
    const int decimals = std::max(0, std::numeric_limits<double>::digits - exponent);
    // At most 309 digits before the point.
    std::string text(size_t(decimals) + 320, '\0');
    const auto printed = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                       std::chars_format::fixed, decimals);
    text.resize(size_t(printed.ptr - text.data()));
    pointAt = text.find('.');
    if (pointAt == std::string::npos)
        pointAt = text.size();
    else
        text.erase(pointAt, 1);
    return text;
}

}  // namespace

// In integer arithmetic wherever amounts lie: the double is a 53-bit whole number over a power
// of two, and each decimal of its fraction is the carry out of ten times the remainder.
// to_chars gets there too, at the price of a big-number division per digit.
std::string exactDigits(double magnitude, size_t& pointAt) {
    constexpr int kBits = std::numeric_limits<double>::digits;
    int exponent = 0;
    // frexp gives a fraction in [0.5, 1), and scaling it by 2^53 makes the whole significand: 0.75
    // gives exponent 0, whole53 = 0.75 * 2^53 and shift 53.
    const uint64_t whole53 = uint64_t(std::ldexp(std::frexp(magnitude, &exponent), kBits));
    const int shift = kBits - exponent;  // magnitude = whole53 / 2^shift
    // Beyond 2^64, or a remainder whose tenfold outgrows 128 bits: to_chars.
    if (shift < kBits - 64 || shift > 124) return printedDigits(magnitude, pointAt);
    using u128 = unsigned __int128;
    // A shift of 64 or more leaves no whole part; a shift of zero or below can only lift whole53
    // by up to 11 bits, which fits in 64.
    const uint64_t integer = shift <= 0 ? whole53 << -shift : shift >= 64 ? 0 : whole53 >> shift;
    char buffer[24];
    std::string digits(buffer, std::to_chars(buffer, buffer + sizeof buffer, integer).ptr);
    pointAt = digits.size();
    // Zero or negative shift means a whole number, with no fraction digits and the point at the
    // end.
    if (shift <= 0) return digits;
    const u128 mask = (u128(1) << shift) - 1;
    u128 rest = u128(whole53) & mask;
    digits.reserve(digits.size() + size_t(shift));
    // Each step yields one decimal of the fraction: for 0.75, ten times 0.75 * 2^53 carries 7 out,
    // then ten times the remaining half carries 5, then zeros follow for the remaining places.
    for (int i = 0; i < shift; ++i) {
        rest *= 10;
        digits += char('0' + int(rest >> shift));
        rest &= mask;
    }
    return digits;
}

namespace {

// Increments a string of decimal digits by one unit in its last place.
void incrementDigits(std::string& digits) {
    // "199" becomes "200"; "99" becomes "100" through the prepended carry.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    std::string carried(1, '1');
    carried.append(digits);
    digits.swap(carried);
}

struct Rounded {
    bool negative = false;
    std::string integer;   // at least one digit
    std::string fraction;  // exactly the requested decimals
};

// Keeps the first `keep` digits, adding one in the last kept place when the next digit is
// 5 or more: halves away from zero, decided here rather than by to_chars' ties to even.
void roundAt(std::string& digits, size_t& pointAt, size_t keep) {
    if (keep >= digits.size()) return;
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up) return;
    const size_t before = digits.size();
    incrementDigits(digits);
    // A carry that adds a digit moves the point: "9995" kept to 3 with the point at 3 becomes
    // "1000" with the point at 4.
    pointAt += digits.size() - before;
}

Rounded roundDecimal(double value, int decimals) {
    if (!std::isfinite(value)) throw Error(QStringLiteral("Invalid floating point operation"));
    const double magnitude = std::fabs(value);
    size_t pointAt = 0;
    std::string digits = exactDigits(magnitude, pointAt);
    // For 4.499999999999999 the 15-digit cut leaves "450000000000000", and rounding to 0 decimals
    // then sees a 5 and gives 5.
    if (magnitude < 1e15) {
        // 15 significant digits decide halves, so 4.499999999999999 counts as 4.5.
        const size_t first = digits.find_first_not_of('0');
        if (first != std::string::npos) roundAt(digits, pointAt, first + 15);
    }
    // For 0.125 with 2 decimals, the digits "0125..." keep 3 and see a 5, giving integer "0" and
    // fraction "13".
    roundAt(digits, pointAt, pointAt + size_t(decimals));
    // Pads with zeros when cutting left fewer digits than the point plus the decimals.
    digits.resize(std::max(digits.size(), pointAt + size_t(decimals)), '0');

    Rounded r;
    r.negative = std::signbit(value);
    r.integer = digits.substr(0, pointAt);
    r.fraction = digits.substr(pointAt, size_t(decimals));
    const auto firstDigit = r.integer.find_first_not_of('0');
    if (firstDigit == std::string::npos)
        r.integer.assign(1, '0');
    else
        r.integer.erase(0, firstDigit);
    // A result of all zeros drops the sign, so -0.001 at 2 decimals reads "0.00".
    if (r.integer == "0" && r.fraction.find_first_not_of('0') == std::string::npos)
        r.negative = false;
    return r;
}

}  // namespace

QString roundedDigits(double value) {
    const Rounded r = roundDecimal(value, 0);
    return QString::fromLatin1((r.negative ? "-" : "") + r.integer);
}

QString fixedText(double value, int decimals, const FormatSettings& fs) {
    const Rounded r = roundDecimal(value, decimals);
    QString text = QString::fromLatin1((r.negative ? "-" : "") + r.integer);
    // With 0 decimals no separator is added.
    if (decimals > 0) text += fs.decimal + QString::fromLatin1(r.fraction);
    return text;
}

namespace {

// Inserts the thousands separator into a run of digits with an optional sign.
QString groupDigits(const QString& digits, QChar thousands) {
    const bool negative = digits.startsWith(QLatin1Char('-'));
    const QString body = negative ? digits.mid(1) : digits;
    QString out;
    out.reserve(body.size() + body.size() / 3 + 1);
    for (qsizetype k = 0; k < body.size(); ++k) {
        // A separator goes before each digit whose distance from the end is a multiple of 3:
        // "-1234567" gives "-1,234,567" with a comma.
        if (k > 0 && (body.size() - k) % 3 == 0) out += thousands;
        out += body[k];
    }
    return negative ? QLatin1Char('-') + out : out;
}

}  // namespace

QString groupedText(double value, const FormatSettings& fs) {
    // Rounds half away from zero to a whole number first, so 2.5 groups as "3".
    return groupDigits(roundedDigits(value), fs.thousands);
}

QString groupedText(int64_t value, const FormatSettings& fs) {
    return groupDigits(QString::number(value), fs.thousands);
}

QString generalText(double value, const FormatSettings& fs) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Negative zero also gives "0".
    if (value == 0) return QStringLiteral("0");
    char buf[32];
    const auto printed =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view text(buf, size_t(printed.ptr - buf));  // d.dddddddddddddde±xx
    const size_t e = text.find('e');
    int exponent = 0;
    // Skips a "+" in the exponent, which from_chars does not accept for integers.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), printed.ptr, exponent);
    std::string digits(1, text[0]);
    digits.append(text.substr(2, e - 2));
    // The value is nonzero, so the first digit is nonzero and trimming stops at it at worst.
    digits.erase(digits.find_last_not_of('0') + 1);

    QString out = value < 0 ? QStringLiteral("-") : QString();
    const auto latin = [](const std::string& s) { return QString::fromLatin1(s); };
    // For example 1.5e20 gives "1.5E20" and 1e-6 gives "1E-6".
    if (exponent < -5 || exponent >= 15) {
        out += QLatin1Char(digits[0]);
        if (digits.size() > 1) out += fs.decimal + latin(digits.substr(1));
        out += QStringLiteral("E%1").arg(exponent);
    } else if (exponent < 0) {
        // For 0.00123 the exponent is -3, giving "0." then two zeros then "123".
        out += QLatin1Char('0') + QString(fs.decimal) + QString(-exponent - 1, QLatin1Char('0')) +
               latin(digits);
    } else if (digits.size() <= size_t(exponent) + 1) {
        // For 1200 the digits are "12" with exponent 3, padded to "1200".
        out += latin(digits) + QString(exponent + 1 - qsizetype(digits.size()), QLatin1Char('0'));
    } else {
        // For 12.5 the digits "125" with exponent 1 split into "12", the separator and "5".
        out += latin(digits.substr(0, size_t(exponent) + 1)) + fs.decimal +
               latin(digits.substr(size_t(exponent) + 1));
    }
    return out;
}

}  // namespace platform

/*
 * Tests the text forms of numbers in platform. parseWholeNumber reads 32-bit decimal and
 * hexadecimal text and gives nullopt for anything else. parseDecimal reads decimals with the
 * separator a FormatSettings names. groupedText, roundedDigits, fixedText, generalText and
 * exactDigits write numbers as text. Expected texts are mostly literals: exactDigits is compared
 * with printf output at a precision long enough for every decimal, and generalText is read back
 * through parseDecimal. The last test repeats calls under a C library locale with a decimal comma,
 * to show that none of these texts depend on it.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/error.h"
#include "tests/support/c_locale.h"
#include "tests/support/korean.h"
#include "tests/support/qt_print.h"

using namespace platform;

namespace {
using testing_support::kKorean;
// A decimal comma and '.' for grouping: "0,029" reads as 0.029 and 100000 groups as "100.000".
const FormatSettings kGerman{QLatin1Char(','), QLatin1Char('.')};
}  // namespace

// Leading blanks are skipped, but a trailing blank fails. Hexadecimal takes up to eight digits and
// wraps into int32: $FFFFFFFF gives -1 and $80000000 gives INT32_MIN, while nine digits fail. A
// sign before '$' fails. Decimal text one past either end of int32 also fails.
TEST(WholeNumberText, ReadsDecimalAndHexForms) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"0", 0},
        {"123", 123},
        {"+45", 45},
        {"-45", -45},
        {"  7", 7},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$FF", 255},
        {"xff", 255},
        {"0X10", 16},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"$123456789", std::nullopt},
        {"-$1", std::nullopt},
        {"$", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"7 ", std::nullopt},
        {"1.5", std::nullopt},
        {"1,000", std::nullopt},
        {"12a", std::nullopt},
        {"\xef\xbc\x91", std::nullopt},  // a full-width digit is no digit here
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseWholeNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

// toWholeNumber throws Error where parseWholeNumber would give nullopt. FAIL is reached only if
// nothing was thrown.
TEST(WholeNumberText, ConversionErrorNamesTheText) {
    try {
        toWholeNumber(u"2147483648");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'2147483648' is not a valid integer value"));
    }
}

// Blanks around the number, an exponent, and a point with no digits on one side are all read. The
// other separator and grouped digits are not; "1e" and "e5" fail for lacking an exponent or a
// mantissa.
TEST(DecimalText, ParsesWithTheSystemSeparator) {
    struct Case {
        const char* text;
        const FormatSettings* fs;
        std::optional<double> value;
    } cases[] = {
        {"0.029", &kKorean, 0.029},
        {" 0.3 ", &kKorean, 0.3},
        {"-1.5", &kKorean, -1.5},
        {"2e-2", &kKorean, 0.02},
        {"1.E2", &kKorean, 100.0},
        {".5", &kKorean, 0.5},
        {"5.", &kKorean, 5.0},
        {"0,029", &kKorean, std::nullopt},
        {"0,029", &kGerman, 0.029},
        {"0.029", &kGerman, std::nullopt},
        {"", &kKorean, std::nullopt},
        {"-", &kKorean, std::nullopt},
        {"e5", &kKorean, std::nullopt},
        {"1e", &kKorean, std::nullopt},
        {"1,000.5", &kKorean, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDecimal(QString::fromUtf8(c.text), *c.fs), c.value) << c.text;
}

// A finite text never fails for range. Overflow gives ±infinity and underflow gives zero with its
// sign. The mantissa and exponent are taken together: 0.0001e312 is 1e308 and still finite, and
// 1000e-326 is the subnormal 1e-323.
TEST(DecimalText, BeyondTheRangeOfADoubleIsInfiniteOrZero) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1e400", inf},        {"-1e400", -inf},      {"123456e99999999999999999999", inf},
        {"0.0001e312", 1e308}, {"1e-400", 0.0},       {"-1e-400", -0.0},
        {"0.00001e-320", 0.0}, {"1000e-326", 1e-323},  // the smallest steps of a double still read
        {"0e99999", 0.0},
    };
    for (const auto& c : cases) {
        const std::optional<double> read = parseDecimal(QString::fromLatin1(c.text), kKorean);
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(*read, c.value) << c.text;
        // EXPECT_EQ counts -0.0 and 0.0 as equal, so the sign bit is checked on its own.
        EXPECT_EQ(std::signbit(*read), std::signbit(c.value)) << c.text;
    }
}

TEST(GroupedText, RoundsHalvesAwayFromZeroAndGroups) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {0.4, "0"},
        {-0.4, "0"},
        {0.5, "1"},
        {-0.5, "-1"},
        {-2.5, "-3"},
        {10004.5, "10,005"},
        {10002.5, "10,003"},
        {86733.747, "86,734"},
        {999.5, "1,000"},
        {-96091, "-96,091"},
        {1234567890123.0, "1,234,567,890,123"},
        {4.499999999999999, "5"},  // a true 4.5 that binary arithmetic left short
        {4.4999999999, "4"},
        {0.1 + 0.2 + 0.2, "1"},
        {3000000000.0, "3,000,000,000"},
        {1e20, "100,000,000,000,000,000,000"},
        {0.049999999999999996, "0"},
        // Exact halves with 15 and more significant digits: no ties to even.
        {128000999807998.5, "128,000,999,807,999"},
        {100000999849998.5, "100,000,999,849,999"},
        {1280000998079998.5, "1,280,000,998,079,999"},
        {-1280000998079998.5, "-1,280,000,998,079,999"},
        {1280000998079998.25, "1,280,000,998,079,998"},
        {999999999999999.5, "1,000,000,000,000,000"},
        {128000999807998.484375, "128,000,999,807,998"},
        {4503599627370495.5, "4,503,599,627,370,496"},
        {9007199254740993.0, "9,007,199,254,740,992"},  // the double holds ...992
    };
    for (const auto& c : cases)
        EXPECT_EQ(groupedText(c.value, kKorean), QString::fromUtf8(c.text)) << c.value;
    // The int64 overload groups without rounding. roundedDigits rounds the same way but writes no
    // group separators.
    EXPECT_EQ(groupedText(int64_t{-3000000000}, kKorean), QStringLiteral("-3,000,000,000"));
    EXPECT_EQ(groupedText(int64_t{100000}, kGerman), QStringLiteral("100.000"));
    EXPECT_EQ(roundedDigits(-1234567.5), QStringLiteral("-1234568"));
}

// Infinity and NaN have no digits to group, so both throw Error.
TEST(GroupedText, RefusesValuesThatAreNotFinite) {
    EXPECT_THROW(groupedText(std::numeric_limits<double>::infinity(), kKorean), Error);
    EXPECT_THROW(groupedText(std::nan(""), kKorean), Error);
}

// Rounding is to the given count of decimals, and halves go up: 12.25 gives 12.3 and 0.0125 gives
// 0.013. A value that rounds to zero, like -0.0004, loses its sign. 1e300 has 301 integer digits,
// so with the point and three decimals the text is 305 characters long.
TEST(FixedText, RoundsToTheDecimals) {
    EXPECT_EQ(fixedText(0.029 + 0.001, 3, kKorean), QStringLiteral("0.030"));
    EXPECT_EQ(fixedText(0.3 + 0.1, 1, kKorean), QStringLiteral("0.4"));
    EXPECT_EQ(fixedText(0.029, 3, kGerman), QStringLiteral("0,029"));
    EXPECT_EQ(fixedText(-0.001, 3, kKorean), QStringLiteral("-0.001"));
    EXPECT_EQ(fixedText(-0.0004, 3, kKorean), QStringLiteral("0.000"));
    EXPECT_EQ(fixedText(0.0295, 3, kKorean), QStringLiteral("0.030"));
    EXPECT_EQ(fixedText(12.25, 1, kKorean), QStringLiteral("12.3"));
    EXPECT_EQ(fixedText(5, 0, kKorean), QStringLiteral("5"));
    EXPECT_EQ(fixedText(0.0125, 3, kKorean), QStringLiteral("0.013"));
    EXPECT_EQ(fixedText(2147483648.0005, 3, kKorean), QStringLiteral("2147483648.001"));
    EXPECT_EQ(fixedText(1e300, 3, kKorean).size(), 301 + 4);
    EXPECT_EQ(fixedText(5e-324, 3, kKorean), QStringLiteral("0.000"));
}

// exactDigits gives every decimal digit of a double without the point and sets pointAt to where
// the point belongs. The check covers fixed values, edges around 2^52 and 2^64, the smallest
// subnormal and the largest double, and twenty random mantissas for each power of two from -90 to
// 90.
TEST(ExactDigits, EveryDecimalOfTheDouble) {
    // Without trailing zeros behind the point, so the two forms compare.
    const auto trimmed = [](std::string digits, size_t pointAt) {
        while (digits.size() > pointAt && digits.back() == '0') digits.pop_back();
        return digits;
    };
    // printf prints every decimal of a double when asked for more than it has binary places.
    const auto printed = [&](double value, size_t& pointAt) {
        const testing_support::CNumbersHere plainC;
        // 1500 characters hold the 309 integer digits of the largest double, a sign, the point,
        // 1100 decimals and the terminating null.
        std::vector<char> text(1500);
        std::snprintf(text.data(), text.size(), "%.1100f", value);
        std::string digits = text.data();
        pointAt = digits.find('.');
        // Erasing the point makes the printed text the same bare digit string that exactDigits
        // gives, with pointAt as the point's former index.
        return trimmed(digits.erase(pointAt, 1), pointAt);
    };
    std::vector<double> values{0, 1, 0.5, 2.9, 0.029, 10004.5, 4.499999999999999, 1e15};
    // The ends of the way in integers, and beyond them.
    const double edges[] = {0x1p52 + 0.5, 0x1p64 - 2048, 0x1p64, 0x1p64 * 3,
                            0x1p-71,      0x1p-72,       5e-324, 1.7976931348623157e308};
    values.insert(values.end(), std::begin(edges), std::end(edges));
    // A fixed seed draws the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> mantissa(1, 2);
    for (int exponent = -90; exponent <= 90; ++exponent)
        for (int i = 0; i < 20; ++i) values.push_back(std::ldexp(mantissa(random), exponent));
    for (const double value : values) {
        size_t pointAt = 0, printedPoint = 0;
        const std::string digits = exactDigits(value, pointAt);
        EXPECT_EQ(trimmed(digits, pointAt), printed(value, printedPoint)) << value;
        EXPECT_EQ(pointAt, printedPoint) << value;
    }
}

// At most fifteen significant digits with trailing zeros dropped: 1/3 shows fifteen 3s and 2/3
// ends in a rounded 7. 1e-5 and the fifteen-digit 123456789012345 stay plain, while 1e-7 and 1e15
// take the E form with no plus sign and no leading zeros. Only the decimal separator depends on
// the settings, and infinities and NaN read the same under both.
TEST(GeneralText, ShortestOfFifteenDigitsWithTheSystemSeparator) {
    struct Case {
        double value;
        const char* korean;
        const char* german;
    } cases[] = {
        {0.029, "0.029", "0,029"},
        {0.3, "0.3", "0,3"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {200000, "200000", "200000"},
        {-1.5, "-1.5", "-1,5"},
        {1.0 / 3, "0.333333333333333", "0,333333333333333"},
        {2.0 / 3, "0.666666666666667", "0,666666666666667"},
        {0.1 + 0.2, "0.3", "0,3"},
        {1e-5, "0.00001", "0,00001"},
        {1e-7, "1E-7", "1E-7"},
        {-1.25e-9, "-1.25E-9", "-1,25E-9"},
        {123456789012345, "123456789012345", "123456789012345"},
        {1e15, "1E15", "1E15"},
        {1.5e300, "1.5E300", "1,5E300"},
        {std::numeric_limits<double>::infinity(), "INF", "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF", "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(generalText(c.value, kKorean), QString::fromLatin1(c.korean)) << c.korean;
        EXPECT_EQ(generalText(c.value, kGerman), QString::fromLatin1(c.german)) << c.korean;
    }
}

// Text written by generalText must read back within about fifteen digits of the value, and must
// write again as the same text.
TEST(GeneralText, ReadsBackToTheSameText) {
    for (const double value : {0.029, 1e-7, 1.0 / 3, -2.5e-300, 1.5e300, 12.5}) {
        for (const FormatSettings* fs : {&kKorean, &kGerman}) {
            const QString text = generalText(value, *fs);
            const std::optional<double> back = parseDecimal(text, *fs);
            ASSERT_TRUE(back.has_value()) << text.toStdString();
            EXPECT_NEAR(*back, value, std::fabs(value) * 1e-14) << text.toStdString();
            EXPECT_EQ(generalText(*back, *fs), text);
        }
    }
}

// The C library reads and writes numbers with its locale's separator; these texts never go
// through it. Each function on each of its ways, under a locale with a decimal comma.
TEST(NumberTexts, KeepTheirSeparatorsUnderADecimalCommaCLibrary) {
    // The numeric locale is switched for the whole process for this test. The localeconv check
    // proves the comma is really in effect, so a passing line below shows that its function does
    // not go through the C library's separator.
    const testing_support::ProcessLocale comma(LC_NUMERIC, testing_support::kGermanLocale);
    ASSERT_TRUE(comma.inEffect()) << "no German locale: is it compiled into LOCPATH?";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    EXPECT_EQ(parseDecimal(u"0.029", kKorean), 0.029);
    EXPECT_EQ(parseDecimal(u"2,5e-3", kGerman), 0.0025);
    EXPECT_EQ(parseDecimal(u"-1e400", kKorean), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(generalText(0.029, kKorean), QStringLiteral("0.029"));
    EXPECT_EQ(generalText(-1.25e-9, kKorean), QStringLiteral("-1.25E-9"));
    EXPECT_EQ(generalText(1.5e300, kGerman), QStringLiteral("1,5E300"));
    EXPECT_EQ(fixedText(0.0295, 3, kKorean), QStringLiteral("0.030"));
    EXPECT_EQ(groupedText(86733.747, kKorean), QStringLiteral("86,734"));
    EXPECT_EQ(groupedText(1e-26, kKorean), QStringLiteral("0"));  // beyond 128 bits of fraction
    EXPECT_EQ(groupedText(1e20, kKorean), QStringLiteral("100,000,000,000,000,000,000"));
}

/*
 * Checks how splitLines breaks raw bytes at CR LF, a lone CR or a lone LF and how it treats zero
 * bytes, and that decodeLines turns code page 949 text into strings.
 */
#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include "tests/support/qt_print.h"

using namespace platform;

namespace {
struct SplitRow {
    QByteArray text;
    std::vector<QByteArray> lines;
};
}  // namespace

// A break ends a line rather than starting one, so "a\r\n" gives one line and "\n\n" gives two
// empty ones. "a\r\r\nb" is a lone CR followed by CR LF. Spaces and tabs are kept, and a zero byte
// ends the text, so "\0a" gives no lines.
TEST(SplitLines, EndsLinesAtCrLfLoneCrOrLoneLfAndStopsAtAZeroByte) {
    const SplitRow rows[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"\r\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"\n\n", {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {" a \t\r\n", {" a \t"}},
        {QByteArray("a\r\nb\0c\r\nd", 10), {"a", "b"}},
        {QByteArray("\0a", 2), {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(splitLines(row.text), row.lines) << row.text.toHex().constData();
}

// With ZeroByte::IsText the zero byte stays inside the first line, and splitting goes on past it.
TEST(SplitLines, KeepsZeroBytesWhenTheyAreText) {
    const std::vector<QByteArray> lines{QByteArray("a\0b", 3), "c"};
    EXPECT_EQ(splitLines(QByteArray("a\0b\r\nc", 6), ZeroByte::IsText), lines);
}

// Bytes that do not decode turn their line into an empty string, while the lines around it keep
// their text.
TEST(DecodeLines, DecodesCodePage949AndEmptiesWhatIsNot) {
    EXPECT_EQ(decodeLines(QByteArray::fromHex("c7d1b1db") + "\r\n25\n\xc9\xa1\rx"),
              QStringList({"한글", "25", "", "x"}));
}

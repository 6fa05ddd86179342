#include "uninstaller/path_list.h"

#include <gtest/gtest.h>

#include <QFile>

#include "tests/support/sandbox.h"

using namespace uninstaller;

namespace {
struct SplitRow {
    QByteArray text;
    std::vector<QByteArray> lines;
};
}  // namespace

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

TEST(ReadPathList, DecodesEachLineAndKeepsUndecodableLinesAsEmptyByNumber) {
    testing_support::Sandbox box;
    box.write("deletememo.txt", QByteArray::fromHex("2f6f70742f6b762f") +
                                    QByteArray::fromHex("c7d1b1db") +
                                    "\r\n/opt/kv/\xc9\xa1.txt\r\n\r\n/opt/kv\r\n");
    const std::optional<PathList> list = readPathList(box.path("deletememo.txt"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->lines, QStringList({"/opt/kv/한글", "", "", "/opt/kv"}));
    EXPECT_EQ(list->undecodable, std::vector<qsizetype>({2}));
}

TEST(ReadPathList, GivesNothingForAListThatCannotBeRead) {
    testing_support::Sandbox box;
    box.makeFolder("folder");
    EXPECT_EQ(readPathList(box.path("missing.txt")), std::nullopt);
    EXPECT_EQ(readPathList(box.path("folder")), std::nullopt);
}

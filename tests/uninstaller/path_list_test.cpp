/*
 * Tests readPathList on a real file: each CRLF line's decoded text and raw bytes, and nothing for
 * a list that cannot be read.
 */
#include "uninstaller/path_list.h"

#include <gtest/gtest.h>

#include <QFile>

#include "tests/support/sandbox.h"

using namespace uninstaller;

// The second line's bytes do not decode, so its text is empty and its 1-based number 2 is listed;
// the truly empty third line is also empty but not listed as undecodable.
TEST(ReadPathList, DecodesEachLineKeepsItsBytesAndUndecodableLinesAsEmptyByNumber) {
    testing_support::Sandbox box;
    box.write("deletememo.txt", QByteArray::fromHex("2f6f70742f6b762f") +
                                    QByteArray::fromHex("c7d1b1db") +
                                    "\r\n/opt/kv/\xc9\xa1.txt\r\n\r\n/opt/kv\r\n");
    const std::optional<PathList> list = readPathList(box.path("deletememo.txt"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->lines, QStringList({"/opt/kv/한글", "", "", "/opt/kv"}));
    EXPECT_EQ(list->undecodable, std::vector<qsizetype>({2}));
    EXPECT_EQ(list->bytes, std::vector<QByteArray>({"/opt/kv/\xc7\xd1\xb1\xdb",
                                                    "/opt/kv/\xc9\xa1.txt", "", "/opt/kv"}));
}

// A missing file and a folder both give nullopt.
TEST(ReadPathList, GivesNothingForAListThatCannotBeRead) {
    testing_support::Sandbox box;
    box.makeFolder("folder");
    EXPECT_EQ(readPathList(box.path("missing.txt")), std::nullopt);
    EXPECT_EQ(readPathList(box.path("folder")), std::nullopt);
}

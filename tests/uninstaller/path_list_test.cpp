#include "uninstaller/path_list.h"

#include <gtest/gtest.h>

#include <QFile>

#include "tests/support/sandbox.h"

using namespace uninstaller;

TEST(ReadPathList, DecodesEachLineAndKeepsUndecodableLinesAsEmpty) {
    testing_support::Sandbox box;
    box.write("deletememo.txt", QByteArray::fromHex("2f6f70742f6b762f") +
                                    QByteArray::fromHex("c7d1b1db") +
                                    "\r\n/opt/kv/\xc9\xa1.txt\r\n\r\n/opt/kv\r\n");
    EXPECT_EQ(readPathList(box.path("deletememo.txt")),
              QStringList({"/opt/kv/한글", "", "", "/opt/kv"}));
}

TEST(ReadPathList, GivesNothingForAListThatCannotBeRead) {
    testing_support::Sandbox box;
    box.makeFolder("folder");
    EXPECT_EQ(readPathList(box.path("missing.txt")), std::nullopt);
    EXPECT_EQ(readPathList(box.path("folder")), std::nullopt);
}

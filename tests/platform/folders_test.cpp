/*
 * Tests platform::folderOf, reachableFolder and runningProgramFolder. folderOf cuts raw path bytes
 * after the last slash. reachableFolder turns a folder's raw bytes into a QString ending in '/':
 * the path itself when Qt can name it, otherwise a "/proc/self/fd/" name. It returns empty for a
 * folder that is missing or is not a folder. The tests then write, read, copy and make folders
 * through that name and check on disk that everything landed inside.
 */
#include "platform/folders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <iterator>
#include <string>

#include "platform/files.h"
#include "tests/support/qt_print.h"
#include "tests/support/sandbox.h"

using namespace platform;
namespace fs = std::filesystem;

TEST(FolderOf, CutsAfterTheLastSlash) {
    EXPECT_EQ(folderOf("/opt/kv/kv_cal"), QByteArray("/opt/kv/"));
    // Non-ASCII bytes and a trailing " (deleted)" in the last part do not matter; only the last
    // slash counts.
    EXPECT_EQ(folderOf("/opt/\xc7\xd1\xb1\xdb/kv_cal (deleted)"),
              QByteArray("/opt/\xc7\xd1\xb1\xdb/"));
    // A root-level path keeps "/"; a name with no slash at all gives an empty result.
    EXPECT_EQ(folderOf("/kv_cal"), QByteArray("/"));
    EXPECT_EQ(folderOf("kv_cal"), QByteArray());
}

TEST(ReachableFolder, IsThePathItselfWhenQtCanNameIt) {
    testing_support::Sandbox box;
    box.makeFolder("한글");
    EXPECT_EQ(reachableFolder(QFile::encodeName(box.path("한글"))), box.path("한글/"));
    // With or without a trailing slash in the input, the result ends in exactly one slash.
    EXPECT_EQ(reachableFolder(QFile::encodeName(box.path("한글/"))), box.path("한글/"));
    EXPECT_EQ(reachableFolder(""), QString());
}

TEST(ReachableFolder, ReachesAFolderWhoseNameQtCannotHoldForEverythingTheProgramsDoThere) {
    testing_support::Sandbox box;
    const QByteArray folder = box.makeUnnamableFolder();
    const QString name = reachableFolder(folder);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(name.endsWith(QLatin1Char('/'))) << name.toStdString();
    // The name must not change with a trailing slash or with a second call on the same folder.
    EXPECT_EQ(reachableFolder(folder + '/'), name) << "a descriptor more each time";

    // Write whole, read, look, copy, make a folder: all of it lands in that folder.
    saveFile(name + "cal.ini", "[c1]\r\n");
    EXPECT_EQ(readFile(name + "cal.ini"), QByteArray("[c1]\r\n"));
    EXPECT_TRUE(QFileInfo(name + "cal.ini").isFile());
    EXPECT_TRUE(QFile::copy(name + "cal.ini", name + "lum_check.txx"));
    EXPECT_TRUE(QDir().mkdir(name + "목표손절옵션"));
    // The raw byte path is used to check, bypassing Qt, that everything landed in the folder
    // itself.
    const std::string inside = folder.toStdString() + '/';
    EXPECT_TRUE(fs::is_regular_file(inside + "cal.ini"));
    EXPECT_TRUE(fs::is_regular_file(inside + "lum_check.txx"));
    EXPECT_TRUE(fs::is_directory(inside + "목표손절옵션"));
    // Only the folder itself may stand in the sandbox; anything else was written beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(box.path().toStdString()), {}), 1)
        << "something written beside the folder";
}

TEST(ReachableFolder, IsEmptyForAFolderQtCannotNameThatIsNotThere) {
    testing_support::Sandbox box;
    const QByteArray folder = box.makeUnnamableFolder();
    // A missing subfolder of a folder Qt cannot name gives an empty name.
    EXPECT_EQ(reachableFolder(folder + "/gone"), QString());
    box.write("file", "x");
    fs::create_symlink(box.path("file").toStdString(), folder.toStdString() + "/file");
    // A link to a regular file is not a folder, so it also gives an empty name.
    EXPECT_EQ(reachableFolder(folder + "/file"), QString());
}

TEST(RunningProgramFolder, IsTheFolderOfTheRunningProgramFile) {
    // Compared with Qt's own application folder plus the trailing slash this module always adds.
    EXPECT_EQ(runningProgramFolder(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

/*
 * Tests the uninstaller's deletion against real files in sandboxes: deletePath on lines parsed
 * from code page 949 list text, leftovers on a parsed list, and the wording and fitting of
 * deletionReport and reportRoom. Each table runs in order on one sandbox, so a row sees what
 * earlier rows left. The working folder is set to a sandbox folder holding decoy entries, so a
 * line read relatively would reach something and fail its row.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/cp949.h"
#include "tests/support/qt_print.h"
#include "tests/support/sandbox.h"
#include "uninstaller/delete_path.h"

using namespace uninstaller;
using testing_support::Sandbox;

namespace {

// gone and kept are names inside the sandbox, checked after the row's line has been acted on;
// named is deletePath's expected result.
struct DeleteRow {
    QString line;
    bool named;  // whether the line names something to act on
    QStringList gone;
    QStringList kept;
};

// A line as the path list holds it: code page 949.
QByteArray cp949(const QString& text) {
    // Throws rather than let a row run with text that has no such encoding.
    const std::optional<QByteArray> bytes = platform::encodeCp949(text);
    if (!bytes) throw std::runtime_error("no code page 949 for " + text.toStdString());
    return *bytes;
}

// Deletes what one line of a list names, read as the program reads the list.
bool deleteLine(const QByteArray& line) {
    // The CRLF ending makes a one-line list, so the front text and bytes are that line as the
    // program reads it.
    const PathList list = parsePathList(line + "\r\n");
    return deletePath(list.lines.front(), list.bytes.front());
}

// Whether something stands under a name of any bytes, a dangling link included.
bool stands(const QByteArray& name) {
    struct stat info;
    // lstat, not stat, so a dangling link still stands.
    return ::lstat(name.constData(), &info) == 0;
}

// An empty file or a folder under a name of any bytes.
void makeFile(const QByteArray& name) {
    // O_EXCL makes an existing name an error instead of a truncation.
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (file < 0) throw std::runtime_error("cannot make " + name.toStdString());
    ::close(file);
}
void makeFolder(const QByteArray& name) {
    if (::mkdir(name.constData(), 0700) != 0)
        throw std::runtime_error("cannot make " + name.toStdString());
}

}  // namespace

// Rows depend on their order: the file inside 목표손절옵션 goes first, leaving that folder empty for the
// next row, while full keeps its file and stays though its line returns true. A missing name, an
// empty line and relative lines return false.
TEST(DeletePath, DeletesFilesAndLinksAndRemovesOnlyEmptyFolders) {
    Sandbox box;
    box.write("kv_cal", "program");
    box.write("목표손절옵션/기본.kvi", "5\r\n");
    box.makeFolder("종목분석");
    box.write("full/cal.ini", "[c1]\r\n");
    box.makeFolder("target");
    box.write("target/keep.txt", "x");
    ASSERT_TRUE(QFile::link(box.path("target"), box.path("folder_link")));
    ASSERT_TRUE(QFile::link(box.path("gone_long_ago"), box.path("dangling")));
    box.write("private/rel.txt", "x");
    box.makeFolder("private/empty");
    box.write("decoy.txt", "x");
    // private holds rel.txt and empty, which the relative rows would reach if they were read
    // against this folder.
    const testing_support::WorkingFolder from(box.path("private"));

    const DeleteRow rows[] = {
        {box.path("kv_cal"), true, {"kv_cal"}, {}},
        {box.path("목표손절옵션/기본.kvi"), true, {"목표손절옵션/기본.kvi"}, {"목표손절옵션"}},
        {box.path("목표손절옵션"), true, {"목표손절옵션"}, {}},
        {box.path("종목분석/"), true, {"종목분석"}, {}},
        {box.path("full"), true, {}, {"full", "full/cal.ini"}},
        // A link goes, never what it points to.
        {box.path("folder_link"), true, {"folder_link"}, {"target", "target/keep.txt"}},
        {box.path("dangling"), true, {"dangling"}, {}},
        {box.path("no_such_name"), false, {}, {"full", "target"}},
        {QString(), false, {}, {"full", "target"}},
        // A line that is no full path is never read against the folder worked from.
        {"../decoy.txt", false, {}, {"decoy.txt"}},
        {"rel.txt", false, {}, {"private/rel.txt"}},
        {"empty", false, {}, {"private/empty"}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(deleteLine(cp949(row.line)), row.named) << row.line.toStdString();
        for (const auto& name : row.gone) EXPECT_FALSE(box.exists(name)) << row.line.toStdString();
        for (const auto& name : row.kept) EXPECT_TRUE(box.exists(name)) << row.line.toStdString();
    }
}

namespace {
struct BytesRow {
    QByteArray line;
    bool named;
    std::vector<QByteArray> gone;
    std::vector<QByteArray> kept;
};
}  // namespace

// The first both.txt line removes the UTF-8 file, since its text names that; the second finds the
// text naming nothing and reaches the code page 949 file by its bytes. Likewise kv first removes
// the now empty UTF-8 folder, and the byte-named one goes only once full and its file are gone.
TEST(DeletePath, ReachesByTheLinesBytesWhatItsTextDoesNotName) {
    Sandbox box;
    const QByteArray root = QFile::encodeName(box.path());
    // A folder named by the code page 949 bytes of "kv한글", as an unpacked archive leaves it, and
    // one of the same name in UTF-8, which a line's text names first.
    const QByteArray kv = box.makeUnnamableFolder("kv");
    // makeUnnamableFolder returns raw bytes: the sandbox root, the prefix and its fixed suffix.
    ASSERT_EQ(kv, root + "kv\xc7\xd1\xb1\xdb");
    const QByteArray utf8 = root + "kv\xed\x95\x9c\xea\xb8\x80";
    box.write("kv한글/both.txt", "utf-8");
    // Confirms the QString write landed under the UTF-8 name the rows below expect.
    ASSERT_TRUE(stands(utf8 + "/both.txt"));
    for (const char* name : {"/kv_cal", "/cal.ini", "/both.txt"}) makeFile(kv + name);
    makeFolder(kv + "/full");
    makeFile(kv + "/full/x");
    box.write("target.txt", "x");
    ASSERT_EQ(::symlink((root + "target.txt").constData(), (kv + "/link").constData()), 0);
    // Names that are no code page 949 at all.
    const QByteArray odd = root + "\xc9\xa1.txt";
    makeFile(odd);
    box.makeFolder("private");
    makeFile(root + "private/\xc9\xa1.txt");
    // private holds a file of the odd name, which the last row must not reach.
    const testing_support::WorkingFolder from(box.path("private"));

    const BytesRow rows[] = {
        {kv + "/kv_cal", true, {kv + "/kv_cal"}, {kv}},
        {kv + "/cal.ini", true, {kv + "/cal.ini"}, {kv}},
        {kv + "/link", true, {kv + "/link"}, {root + "target.txt"}},
        // Where text and bytes both name something, the text wins: then the bytes are left.
        {kv + "/both.txt", true, {utf8 + "/both.txt"}, {kv + "/both.txt"}},
        {kv + "/both.txt", true, {kv + "/both.txt"}, {}},
        {kv, true, {utf8}, {kv}},
        {kv + "/full", true, {}, {kv + "/full", kv + "/full/x"}},
        {kv, true, {}, {kv}},
        {kv + "/full/x", true, {kv + "/full/x"}, {kv + "/full"}},
        {kv + "/full", true, {kv + "/full"}, {kv}},
        {kv, true, {kv}, {}},
        {kv + "/gone", false, {}, {}},
        {odd, true, {odd}, {}},
        {odd, false, {}, {}},
        // Never read against the folder worked from, by its text or its bytes.
        {"\xc9\xa1.txt", false, {}, {root + "private/\xc9\xa1.txt"}},
    };
    for (const auto& row : rows) {
        // Shown in hex, since the line may not be printable.
        const std::string shown = QString::fromLatin1(row.line.toHex()).toStdString();
        EXPECT_EQ(deleteLine(row.line), row.named) << shown;
        for (const auto& name : row.gone) EXPECT_FALSE(stands(name)) << shown;
        for (const auto& name : row.kept) EXPECT_TRUE(stands(name)) << shown;
    }
}

TEST(Leftovers, ListsWhatStillExistsOnceInListOrderAndNumbersLinesThatNameNothing) {
    Sandbox box;
    box.write("b/file", "x");
    box.makeFolder("a");
    ASSERT_TRUE(QFile::link(box.path("nowhere"), box.path("dangling")));
    const testing_support::WorkingFolder from(box.path("b"));
    // Line 8 is no code page 949.
    const std::vector<QByteArray> lines{cp949(box.path("b")),
                                        "",
                                        cp949(box.path("gone")),
                                        cp949(box.path("a")),
                                        cp949(box.path("b/file")),
                                        cp949(box.path("b")),
                                        cp949(box.path("dangling")),
                                        cp949(box.path("b")) + "\xc9\xa1",
                                        cp949(box.path(QString(300, 'n'))),
                                        cp949(box.path("a").repeated(400)),
                                        cp949(box.path("gone/below")),
                                        "file",
                                        "../a",
                                        "gone",
                                        " " + cp949(box.path("a"))};
    QByteArray text;
    for (const QByteArray& line : lines) text += line + "\r\n";
    const PathList list = parsePathList(text);
    // undecodable holds 1-based line numbers; the odd bytes are on the eighth line.
    ASSERT_EQ(list.undecodable, std::vector<qsizetype>{8});
    // No record of what each line named is passed here.
    EXPECT_EQ(leftovers(list, {}),
              QStringList({box.path("b"), box.path("a"), box.path("b/file"), box.path("dangling"),
                           "8번째 줄", "9번째 줄", "10번째 줄", "12번째 줄", "13번째 줄",
                           "14번째 줄", "15번째 줄"}));
}

TEST(Leftovers, ShowsByItsTextWhatALinesBytesStillNameAndNumbersUndecodableLinesNotDone) {
    Sandbox box;
    const QByteArray root = QFile::encodeName(box.path());
    const QByteArray kv = box.makeUnnamableFolder("kv");
    makeFolder(kv + "/full");
    makeFile(kv + "/full/x");
    const QByteArray odd = root + "\xc9\xa1.txt";
    makeFile(odd);
    box.makeFolder("private");
    makeFile(root + "private/\xc9\xa1.txt");
    const testing_support::WorkingFolder from(box.path("private"));

    struct Line {
        QByteArray bytes;
        bool named;  // at its turn
    };
    const Line lines[] = {
        {kv + "/full", true},               // still there, shown by its text
        {kv + "/kv_cal", true},             // gone
        {odd, true},                        // acted on, still there
        {root + "\xc9\xa1-deleted", true},  // acted on and gone
        {root + "\xc9\xa1-never", false},   // named nothing
        {"\xc9\xa1.txt", false},            // no full path
        {kv + "/full", true},               // shown once
    };
    QByteArray text;
    std::vector<bool> named;
    for (const Line& line : lines) {
        text += line.bytes + "\r\n";
        named.push_back(line.named);
    }
    EXPECT_EQ(leftovers(parsePathList(text), named),
              QStringList({box.path("kv한글/full"), "3번째 줄", "5번째 줄", "6번째 줄"}));
}

namespace {
// count distinct paths, from /opt/kv/1 upward.
QStringList numbered(int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i) paths << QStringLiteral("/opt/kv/%1").arg(i);
    return paths;
}

struct ReportRow {
    std::optional<QStringList> left;
    QString text;
};
}  // namespace

// No list means it could not be read, and an empty one means all is done. The room is wide enough
// that nothing is shortened and holds 20 items, so 21 paths show the first 20 and a line counting
// one more.
TEST(DeletionReport, TellsCompletionOnlyWhenNothingIsLeft) {
    const ReportRoom room{QApplication::font(), 10000, 20};
    const QString left = QStringLiteral("삭제하지 못한 항목이 있습니다.\n");
    const ReportRow rows[] = {
        {std::nullopt, QStringLiteral("삭제 목록을 읽을 수 없습니다.")},
        {QStringList(), QStringLiteral("프로그램 삭제가 완료되었습니다.")},
        {QStringList({"/opt/kv/목표손절옵션", "2번째 줄"}),
         left + "/opt/kv/목표손절옵션\n2번째 줄"},
        {numbered(20), left + numbered(20).join('\n')},
        {numbered(21), left + numbered(20).join('\n') + QStringLiteral("\n외 1개")},
        {numbered(25), left + numbered(20).join('\n') + QStringLiteral("\n외 5개")},
    };
    for (const auto& row : rows) EXPECT_EQ(deletionReport(row.left, room), row.text);
}

// Room for a quarter of the path's width and two items, so the lines are the heading, the
// shortened path, /opt/kv, and the count for the third path; the shortening keeps both ends around
// an ellipsis.
TEST(DeletionReport, ShortensEachPathInItsMiddleToTheRoom) {
    const QFontMetrics metrics(QApplication::font());
    const QString path = QStringLiteral("/opt/kv/삭제 안 되는 폴더/").repeated(10) + "끝.txt";
    const int width = metrics.horizontalAdvance(path) / 4;
    const ReportRoom room{QApplication::font(), width, 2};
    const QStringList lines =
        deletionReport(QStringList({path, "/opt/kv", path}), room).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[2], QStringLiteral("/opt/kv"));
    EXPECT_EQ(lines[3], QStringLiteral("외 1개"));
    EXPECT_TRUE(lines[1].startsWith("/opt/kv/")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("끝.txt")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("…"))) << lines[1].toStdString();
    EXPECT_LE(metrics.horizontalAdvance(lines[1]), width);
}

// On a 1920 by 1080 screen all 20 items fit within 500 pixels of width; on 640 by 200 the width
// stays within half the screen and at least one item fits within half its height.
TEST(ReportRoom, TakesAtMostHalfTheScreenAndListsFewerPathsOnASmallOne) {
    const ReportRoom wide = reportRoom(QSize(1920, 1080));
    EXPECT_EQ(wide.items, 20);
    EXPECT_LE(wide.width, 500);
    const ReportRoom small = reportRoom(QSize(640, 200));
    EXPECT_LE(small.width, 320);
    EXPECT_GE(small.items, 1);
    EXPECT_LE(small.items * QFontMetrics(small.font).lineSpacing(), 100);
}

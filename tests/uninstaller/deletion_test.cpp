#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <optional>

#include "tests/support/qt_print.h"
#include "tests/support/sandbox.h"
#include "uninstaller/delete_path.h"

using namespace uninstaller;
using testing_support::Sandbox;

namespace {
struct DeleteRow {
    QString line;
    QStringList gone;
    QStringList kept;
};
}  // namespace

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
    const testing_support::WorkingFolder from(box.path("private"));

    const DeleteRow rows[] = {
        {box.path("kv_cal"), {"kv_cal"}, {}},
        {box.path("목표손절옵션/기본.kvi"), {"목표손절옵션/기본.kvi"}, {"목표손절옵션"}},
        {box.path("목표손절옵션"), {"목표손절옵션"}, {}},
        {box.path("종목분석/"), {"종목분석"}, {}},
        {box.path("full"), {}, {"full", "full/cal.ini"}},
        // A link goes, never what it points to.
        {box.path("folder_link"), {"folder_link"}, {"target", "target/keep.txt"}},
        {box.path("dangling"), {"dangling"}, {}},
        {box.path("no_such_name"), {}, {"full", "target"}},
        {QString(), {}, {"full", "target"}},
        // A line that is no full path is never read against the folder worked from.
        {"../decoy.txt", {}, {"decoy.txt"}},
        {"rel.txt", {}, {"private/rel.txt"}},
        {"empty", {}, {"private/empty"}},
    };
    for (const auto& row : rows) {
        deletePath(row.line);
        for (const auto& name : row.gone) EXPECT_FALSE(box.exists(name)) << row.line.toStdString();
        for (const auto& name : row.kept) EXPECT_TRUE(box.exists(name)) << row.line.toStdString();
    }
}

TEST(Leftovers, ListsWhatStillExistsOnceInListOrderAndNumbersLinesThatNameNothing) {
    Sandbox box;
    box.write("b/file", "x");
    box.makeFolder("a");
    ASSERT_TRUE(QFile::link(box.path("nowhere"), box.path("dangling")));
    const testing_support::WorkingFolder from(box.path("b"));
    PathList list;
    list.lines = QStringList{box.path("b"),
                             QString(),
                             box.path("gone"),
                             box.path("a"),
                             box.path("b/file"),
                             box.path("b"),
                             box.path("dangling"),
                             QString(),
                             box.path(QString(300, 'n')),
                             box.path("a").repeated(400),
                             box.path("gone/below"),
                             "file",
                             "../a",
                             "gone",
                             " " + box.path("a")};
    list.undecodable = {8};
    EXPECT_EQ(leftovers(list),
              QStringList({box.path("b"), box.path("a"), box.path("b/file"), box.path("dangling"),
                           "8번째 줄", "9번째 줄", "10번째 줄", "12번째 줄", "13번째 줄",
                           "14번째 줄", "15번째 줄"}));
}

namespace {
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

TEST(ReportRoom, TakesAtMostHalfTheScreenAndListsFewerPathsOnASmallOne) {
    const ReportRoom wide = reportRoom(QSize(1920, 1080));
    EXPECT_EQ(wide.items, 20);
    EXPECT_LE(wide.width, 500);
    const ReportRoom small = reportRoom(QSize(640, 200));
    EXPECT_LE(small.width, 320);
    EXPECT_GE(small.items, 1);
    EXPECT_LE(small.items * QFontMetrics(small.font).lineSpacing(), 100);
}

#include <gtest/gtest.h>

#include <QFile>
#include <optional>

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
    };
    for (const auto& row : rows) {
        deletePath(row.line);
        for (const auto& name : row.gone) EXPECT_FALSE(box.exists(name)) << row.line.toStdString();
        for (const auto& name : row.kept) EXPECT_TRUE(box.exists(name)) << row.line.toStdString();
    }
}

TEST(RemainingPaths, ListsWhatStillExistsOnceInListOrder) {
    Sandbox box;
    box.write("b/file", "x");
    box.makeFolder("a");
    ASSERT_TRUE(QFile::link(box.path("nowhere"), box.path("dangling")));
    const QStringList lines{box.path("b"),      QString(),     box.path("gone"),    box.path("a"),
                            box.path("b/file"), box.path("b"), box.path("dangling")};
    EXPECT_EQ(remainingPaths(lines), QStringList({box.path("b"), box.path("a"), box.path("b/file"),
                                                  box.path("dangling")}));
}

namespace {
QStringList numbered(int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i) paths << QStringLiteral("/opt/kv/%1").arg(i);
    return paths;
}

struct ReportRow {
    std::optional<QStringList> remaining;
    QString text;
};
}  // namespace

TEST(DeletionReport, TellsCompletionOnlyWhenNothingIsLeft) {
    const QString left = QStringLiteral("삭제하지 못한 항목이 있습니다.\n");
    const ReportRow rows[] = {
        {std::nullopt, QStringLiteral("삭제 목록을 읽을 수 없습니다.")},
        {QStringList(), QStringLiteral("프로그램 삭제가 완료되었습니다.")},
        {QStringList({"/opt/kv/목표손절옵션"}), left + "/opt/kv/목표손절옵션"},
        {numbered(20), left + numbered(20).join('\n')},
        {numbered(21), left + numbered(20).join('\n') + QStringLiteral("\n외 1개")},
        {numbered(25), left + numbered(20).join('\n') + QStringLiteral("\n외 5개")},
    };
    for (const auto& row : rows) EXPECT_EQ(deletionReport(row.remaining), row.text);
}

/*
 * Tests how the uninstaller picks its run from the files beside the program, makes owner-only
 * temporary folders, and paces its gauge, each on a fresh sandbox.
 */
#include "uninstaller/run_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <utility>
#include <vector>

#include "platform/gauge.h"
#include "tests/support/sandbox.h"
#include "uninstaller/gauge_course.h"

using namespace uninstaller;
using testing_support::Sandbox;

namespace {
struct RunRow {
    QStringList files;
    QStringList folders;
    Run run;
};
}  // namespace

// The list alone asks first, the list with the marker deletes, and the marker alone does nothing;
// a folder bearing either name counts as absent.
TEST(RunFor, TheListAndTheMarkerBesideTheProgramChooseTheRun) {
    const RunRow rows[] = {
        {{}, {}, Run::None},
        {{"deletememo.txt"}, {}, Run::Confirming},
        {{"deletememo.txt", "lum_check.txx"}, {}, Run::Deleting},
        {{"lum_check.txx"}, {}, Run::None},
        {{"lum_check.txx"}, {"deletememo.txt"}, Run::None},
        {{"deletememo.txt"}, {"lum_check.txx"}, Run::Confirming},
    };
    for (const auto& row : rows) {
        Sandbox box;
        for (const auto& f : row.files) box.write(f, "");
        for (const auto& f : row.folders) box.makeFolder(f);
        EXPECT_EQ(runFor(box.path()), row.run) << row.files.join(',').toStdString();
    }
}

// An empty folder is not read as the current one, even though the current one holds both files.
TEST(RunFor, NoFolderIsNoneWhateverTheCurrentOneHolds) {
    Sandbox box;
    box.write("deletememo.txt", "");
    box.write("lum_check.txx", "");
    ASSERT_EQ(runFor(box.path()), Run::Deleting);
    const testing_support::WorkingFolder from(box.path());
    EXPECT_EQ(runFor(QString()), Run::None);
}

// Each call gives a new folder below the given one, ending in '/', with no group or other
// permission bits.
TEST(MakePrivateFolder, MakesANewOwnerOnlyFolderEachTime) {
    Sandbox box;
    const QString first = makePrivateFolder(box.path());
    const QString second = makePrivateFolder(box.path());
    for (const QString& folder : {first, second}) {
        ASSERT_TRUE(folder.startsWith(box.path())) << folder.toStdString();
        EXPECT_TRUE(folder.endsWith('/'));
        const QFileInfo info(folder);
        EXPECT_TRUE(info.isDir());
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                  QFile::Permissions());
    }
    EXPECT_NE(first, second);
}

// A missing parent, a file as parent and an empty path all give an empty string.
TEST(MakePrivateFolder, GivesNothingWhereNoFolderCanBeMade) {
    Sandbox box;
    box.write("file", "");
    EXPECT_EQ(makePrivateFolder(box.path("missing/")), QString());
    EXPECT_EQ(makePrivateFolder(box.path("file/")), QString());
    EXPECT_EQ(makePrivateFolder(QString()), QString());
}

namespace {
struct CourseRow {
    GaugeCourse course;
    int64_t maximum;
    // The progress and the shown percentage after each piece of work.
    std::vector<std::pair<int64_t, int>> after;
};
}  // namespace

// stepsAfter[i] is how many single steps follow piece i. Copying fills 20 percent of 10000: 1001,
// then 501 and 501 more. A deletion course of n pieces has a maximum of 1000n and the percentage
// is truncated: for three pieces 1001 of 3000 shows 33, 2002 shows 66, and the last 998 steps
// bring it to 100.
TEST(GaugeCourse, CopiesStopAtTwentyPercentAndDeletionsFillTheGauge) {
    const CourseRow rows[] = {
        {copyCourse(), 10000, {{1001, 10}, {1502, 15}, {2003, 20}}},
        {deletionCourse(0), 0, {}},
        {deletionCourse(1), 1000, {{1000, 100}}},
        {deletionCourse(2), 2000, {{1001, 50}, {2000, 100}}},
        {deletionCourse(3), 3000, {{1001, 33}, {2002, 66}, {3000, 100}}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.course.maximum, row.maximum);
        ASSERT_EQ(row.course.stepsAfter.size(), row.after.size());
        platform::Gauge gauge;
        gauge.setMaxValue(row.course.maximum);
        gauge.setProgress(0);
        for (size_t i = 0; i < row.after.size(); ++i) {
            for (int step = 0; step < row.course.stepsAfter[i]; ++step) gauge.addProgress(1);
            EXPECT_EQ(gauge.progress(), row.after[i].first) << row.maximum << " piece " << i;
            EXPECT_EQ(gauge.percent(), row.after[i].second) << row.maximum << " piece " << i;
        }
    }
}

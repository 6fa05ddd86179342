// Runs the real uninstaller from a temporary installation on the test's own X server,
// answering its dialogs with real key presses (xdotool). The restarted copy is not our
// child, so it is found, and waited for, by its program file in the sandbox.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/desktop.h"
#include "tests/support/qt_print.h"
#include "tests/support/sandbox.h"

using namespace desktop;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const QString kConfirmTitle = QStringLiteral("^Confirm");
const QString kReportTitle = QStringLiteral("^Uninstaller$");
// A sanitizer build under load starts slowly.
constexpr std::chrono::milliseconds kPatience = 30s;
constexpr int kPatienceMs = int(kPatience.count());

// Processes whose program file lies below the folder, a deleted one included.
std::vector<pid_t> processesRunningFrom(const QString& folder) {
    std::vector<pid_t> pids;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number) continue;
        const QString program = QFile::symLinkTarget(QStringLiteral("/proc/") + entry + "/exe");
        if (program.startsWith(folder)) pids.push_back(pid);
    }
    return pids;
}

// Presses a key on the dialog until it has gone, in case a press came before the
// dialog listened.
bool answerWith(const QString& key, const QString& title) {
    const QString dialog = waitForWindow(title, kPatience);
    if (dialog.isEmpty()) return false;
    for (int attempt = 0; attempt < 10; ++attempt) {
        pressKeys(dialog, {key});
        if (QTest::qWaitFor([&] { return !hasWindow(title); }, 2000)) return true;
    }
    return false;
}

// Ends whatever still runs from the sandbox when the test stops, passed or not.
struct EndLeftovers {
    QString folder;
    ~EndLeftovers() {
        for (pid_t pid : processesRunningFrom(folder)) ::kill(pid, SIGKILL);
    }
};

// An installation with Korean names and its path list, a file beside it that is not listed,
// and the run of the real uninstaller from there.
class Uninstaller : public ::testing::Test {
protected:
    void SetUp() override {
        box.makeFolder("kv");
        ASSERT_TRUE(QFile::copy(QStringLiteral(LUM_UNINSTALL), root + "kv/lum_uninstall"));
        box.write("kv/kv_cal", "program");
        box.write("kv/cal.ini", "[c1]\r\nleft=10\r\n");
        box.write("kv/목표손절옵션/기본.kvi", "5\r\n");
        box.makeFolder("kv/종목분석");
        box.write("kept/남길파일.txt", "kept");
        box.makeFolder("tmp");
        box.makeFolder("run");
        QFile::setPermissions(root + "run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QByteArray kv = root.toUtf8() + "kv";
        const QByteArray options = kv + "/" + QByteArray::fromHex("b8f1c7a5bcd5c0fdbfc9bcc7");
        QByteArray list;
        for (const QByteArray& line : {kv + "/kv_cal", kv + "/cal.ini",
                                       options + "/" + QByteArray::fromHex("b1e2babb2e6b7669"),
                                       options, kv + "/" + QByteArray::fromHex("c1beb8f1bad0bcae"),
                                       kv + "/lum_uninstall", kv + "/deletememo.txt", kv})
            list += line + "\r\n";
        box.write("kv/deletememo.txt", list);
        rootBefore = rootEntries();
    }

    // Starts the first run with the given temporary folder.
    void start(const QString& tmpdir, const QStringList& arguments = {}) {
        QProcessEnvironment environment = pinnedEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), tmpdir);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + "run");
        first.setProcessEnvironment(environment);
        first.setWorkingDirectory(root);
        // The copy inherits these channels, so a sanitizer report of either run lands here.
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.setStandardOutputFile(root + "output.txt", QIODevice::Append);
        first.start(program, arguments);
        ASSERT_TRUE(first.waitForStarted(kPatienceMs));
    }

    void expectFirstRunEnded() {
        ASSERT_TRUE(first.waitForFinished(kPatienceMs));
        EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first.exitCode(), 0);
    }

    void expectInstallationKept() {
        for (const char* name : {"kv/lum_uninstall", "kv/kv_cal", "kv/cal.ini",
                                 "kv/목표손절옵션/기본.kvi", "kv/종목분석", "kv/deletememo.txt"})
            EXPECT_TRUE(box.exists(QString::fromUtf8(name))) << name;
    }

    void TearDown() override {
        EXPECT_EQ(rootEntries(), rootBefore) << "something was made in the file-system root";
        const QByteArray output = box.read("output.txt");
        EXPECT_FALSE(output.contains("Sanitizer")) << output.constData();
        EXPECT_FALSE(output.contains("runtime error")) << output.constData();
    }

    static QStringList rootEntries() {
        return QDir(QStringLiteral("/"))
            .entryList({QStringLiteral("lum_uninstall-*")}, QDir::AllEntries);
    }

    testing_support::Sandbox box;
    const QString root = QFileInfo(box.path()).canonicalFilePath() + QLatin1Char('/');
    EndLeftovers leftovers{root};
    QStringList rootBefore;
    QString program = root + "kv/lum_uninstall";
    QProcess first;
};

}  // namespace

TEST_F(Uninstaller, ConfirmedByKeyTheCopyDeletesTheInstallationAndBothEnd) {
    const QStringList tempBefore =
        QDir::temp().entryList({QStringLiteral("lum_uninstall-*")}, QDir::AllEntries);
    start(root + "tmp");

    // Yes is the default button.
    ASSERT_TRUE(answerWith("Return", kConfirmTitle)) << "no confirmation, or it stayed";
    expectFirstRunEnded();

    // The completion box comes after the work.
    ASSERT_FALSE(waitForWindow(kReportTitle, kPatience).isEmpty()) << "no completion box";
    EXPECT_FALSE(box.exists("kv"));
    EXPECT_TRUE(box.exists("kept/남길파일.txt"));
    const QStringList made = QDir(root + "tmp").entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(QDir(root + "tmp/" + made[0]).entryList(QDir::Files),
              QStringList({"deletememo.txt", "lum_check.txx", "lum_uninstall"}));

    ASSERT_TRUE(answerWith("Return", kReportTitle));
    EXPECT_TRUE(QTest::qWaitFor([&] { return processesRunningFrom(root).empty(); }, kPatienceMs))
        << "the copy did not end";

    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("lum_uninstall-*")}, QDir::AllEntries),
              tempBefore);
}

TEST_F(Uninstaller, WithoutAUsableTemporaryFolderItSaysSoAndStartsNothing) {
    ASSERT_TRUE(QFile::link(root + "gone", root + "dangling"));
    // Nobody, root included, makes a folder in /proc.
    for (const QString& tmpdir : {root + "missing", root + "dangling", QStringLiteral("/proc")}) {
        SCOPED_TRACE(tmpdir.toStdString());
        start(tmpdir);
        ASSERT_TRUE(answerWith("Return", kConfirmTitle));
        ASSERT_TRUE(answerWith("Return", kReportTitle)) << "no box that says why";
        expectFirstRunEnded();
        expectInstallationKept();
        EXPECT_EQ(processesRunningFrom(root), std::vector<pid_t>());
    }
}

TEST_F(Uninstaller, ACopyThatCannotBeStartedIsRemovedAndTheUserTold) {
    start(root + "tmp");
    // The program file loses its run permission while the question is asked, so its copy
    // has none either.
    ASSERT_FALSE(waitForWindow(kConfirmTitle, kPatience).isEmpty());
    ASSERT_TRUE(QFile::setPermissions(root + "kv/lum_uninstall",
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    ASSERT_TRUE(answerWith("Return", kConfirmTitle));
    ASSERT_TRUE(answerWith("Return", kReportTitle)) << "no box that says why";
    expectFirstRunEnded();
    expectInstallationKept();
    EXPECT_EQ(QDir(root + "tmp").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

namespace {

// The confirmation box once it is painted: its face takes the window colour of the style
// both programs share. Nothing when it never comes.
QImage paintedBox(const QString& box) {
    const QColor face = QApplication::palette().window().color();
    const QStringList size = windowSize(box).split(QLatin1Char('x'));
    if (size.size() != 2) return {};
    const QRect whole(0, 0, size[0].toInt(), size[1].toInt());
    QImage image;
    const bool painted = QTest::qWaitFor(
        [&] {
            image = grab(box, whole);
            return !image.isNull() && image.pixelColor(1, 1) == face;
        },
        kPatienceMs);
    return painted ? image : QImage();
}

}  // namespace

TEST_F(Uninstaller, ReadsNothingFromTheCommandLine) {
    // Qt's own options, those of every program and those of X, and a stray file name.
    const QStringList rows[] = {
        {},
        {"-reverse"},
        {"-platform", "offscreen"},
        {"-display", ":4321"},
        {"-style", "windows"},
        {root + "kv/deletememo.txt"},
    };
    xdotool({"mousemove", "0", "0"});
    QImage design;
    for (const QStringList& arguments : rows) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        ASSERT_NO_FATAL_FAILURE(start(root + "tmp", arguments));
        const QString confirmation = waitForWindow(kConfirmTitle, kPatience);
        if (confirmation.isEmpty()) {
            ADD_FAILURE() << "no confirmation";
            first.kill();
            first.waitForFinished(kPatienceMs);
            continue;
        }
        const QImage seen = paintedBox(confirmation);
        if (arguments.isEmpty()) design = seen;
        ASSERT_FALSE(design.isNull()) << "the box was never painted";
        EXPECT_TRUE(seen == design)
            << "not drawn as without arguments (left to right, in its own style)";
        // Esc answers No: nothing is copied or started.
        ASSERT_TRUE(answerWith("Escape", kConfirmTitle));
        expectFirstRunEnded();
        expectInstallationKept();
        EXPECT_EQ(QDir(root + "tmp").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList());
    }
}

TEST_F(Uninstaller, FromFoldersWhoseNamesAreNoUtf8TheCopyDeletesTheListedPaths) {
    const std::string installation = box.makeUnnamableFolder("installation").toStdString();
    const std::string temporary = box.makeUnnamableFolder("tmp").toStdString() + '/';
    for (const char* name : {"lum_uninstall", "kv_cal", "cal.ini"})
        fs::copy_file((root + "kv/" + name).toStdString(), installation + '/' + name);
    // The list names the installation byte for byte, as an archive unpacked here left it, its
    // folder last.
    QByteArray list = box.read("kv/deletememo.txt");
    for (const char* name : {"/kv_cal", "/cal.ini", "/lum_uninstall", "/deletememo.txt", ""})
        list += QByteArray::fromStdString(installation + name) + "\r\n";
    std::ofstream(installation + "/deletememo.txt", std::ios::binary) << list.toStdString();
    // Started through links: the system reports the folders' own bytes.
    fs::create_directory_symlink(installation, (root + "installation").toStdString());
    fs::create_directory_symlink(temporary, (root + "temporary").toStdString());
    program = root + "installation/lum_uninstall";
    start(root + "temporary");
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(first.processId()) + "/exe"),
              fs::path(installation + "/lum_uninstall"));

    ASSERT_TRUE(answerWith("Return", kConfirmTitle)) << "no confirmation, or it stayed";
    expectFirstRunEnded();
    ASSERT_FALSE(waitForWindow(kReportTitle, kPatience).isEmpty()) << "no completion box";
    EXPECT_FALSE(box.exists("kv"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(installation))) << "the installation stayed";
    EXPECT_TRUE(box.exists("kept/남길파일.txt"));
    std::vector<fs::path> made;
    for (const auto& entry : fs::recursive_directory_iterator(temporary)) made.push_back(entry);
    std::sort(made.begin(), made.end());
    ASSERT_EQ(made.size(), 4u);
    for (const char* name : {"deletememo.txt", "lum_check.txx", "lum_uninstall"})
        EXPECT_TRUE(fs::is_regular_file(made[0] / name)) << name;

    ASSERT_TRUE(answerWith("Return", kReportTitle));
    EXPECT_TRUE(QTest::qWaitFor([&] { return processesRunningFrom(root).empty(); }, kPatienceMs))
        << "the copy did not end";
}

TEST_F(Uninstaller, WithoutAFolderKnownToBeItsOwnItEndsAsWithoutAList) {
    // An installation nested deeper than the system reports a program's path.
    const testing_support::DeepFolder deep(box, 4200);
    ASSERT_GT(deep.path().size(), 4095);
    ASSERT_EQ(::access(deep.path().constData(), F_OK) == 0 ? 0 : errno, ENAMETOOLONG);
    deep.write("lum_uninstall", box.read("kv/lum_uninstall"), 0700);
    // The list and the marker: a run taking the current folder for its own would delete the
    // file at once, without asking.
    const QByteArray list = QFile::encodeName(root + "kept/남길파일.txt") + "\r\n";
    deep.write("deletememo.txt", list);
    deep.write("lum_check.txx", list);
    // Started by a relative path from there, as from a shell in that folder.
    first.setChildProcessModifier([&deep] {
        if (!deep.enter()) ::_exit(98);
    });
    program = QStringLiteral("./lum_uninstall");
    start(root + "tmp");
    EXPECT_EQ(testing_support::programFileError(first.processId()), ENAMETOOLONG)
        << "the system reports where the program lies";

    bool boxShown = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            boxShown = boxShown || hasWindow(kConfirmTitle) || hasWindow(kReportTitle);
            return first.state() == QProcess::NotRunning;
        },
        kPatienceMs))
        << "it did not end by itself";
    EXPECT_FALSE(boxShown);
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_TRUE(box.exists("kept/남길파일.txt"));
    EXPECT_EQ(deep.entries(), QStringList({"deletememo.txt", "lum_check.txx", "lum_uninstall"}));
    EXPECT_EQ(QDir(root + "tmp").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

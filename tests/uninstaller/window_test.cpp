/*
 * Drives TForm1 end to end against RecordingServices, which records each confirm, cursor, start
 * and message call instead of acting on the desktop. A Machine gives the form its program folder
 * and temporary folder as sandboxes, and the files written beside the program choose the run, as
 * the RunFor tests show. Tests cover the window's layout, the confirming run that copies the
 * program into a private folder and starts it, the deleting run that works through the list and
 * reports what is left, and the closing timer.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp949.h"
#include "platform/gauge.h"
#include "tests/support/box_answer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/recording_services.h"
#include "tests/support/sandbox.h"
#include "uninstaller/Unit1.h"

using testing_support::RecordingServices;
using testing_support::Sandbox;
using Call = RecordingServices::Call;
namespace fs = std::filesystem;

namespace {

// Texts the form is expected to pass to confirm and message, compared exactly.
const QString kAsk = QStringLiteral("현재 프로그램을 삭제하시겠습니까?");
const QString kCannotCopy = QStringLiteral("임시 폴더에 복사하지 못해 삭제를 진행할 수 없습니다.");
const QString kDone = QStringLiteral("프로그램 삭제가 완료되었습니다.");
const QString kLeft = QStringLiteral("삭제하지 못한 항목이 있습니다.");
const QString kUnreadable = QStringLiteral("삭제 목록을 읽을 수 없습니다.");
const QString kCannotStart = QStringLiteral("삭제 프로그램을 시작하지 못했습니다.");

// Names of an installation as the path list holds them, in code page 949.
const QByteArray kOptionsFolder = QByteArray::fromHex("b8f1c7a5bcd5c0fdbfc9bcc7");  // 목표손절옵션
const QByteArray kOptionsFile = QByteArray::fromHex("b1e2babb2e6b7669");            // 기본.kvi
const QByteArray kAnalysisFolder = QByteArray::fromHex("c1beb8f1bad0bcae");         // 종목분석

// The busy cursor is set before the work and reset after it, before any message.
const Call kBusy{"cursor", "busy"};
const Call kDefault{"cursor", "default"};

// The folder the program runs from, a temporary folder, and a 1024 by 768 screen.
struct Machine {
    Sandbox program;
    Sandbox temp;
    RecordingServices services;
    // Pointing the services at the sandboxes keeps every copy inside them.
    Machine() {
        services.program = program.path();
        services.temp = temp.path();
        services.screen = QSize(1024, 768);
    }
};

// Each line, the last included, ends in CRLF.
QByteArray listOf(const std::vector<QByteArray>& lines) {
    QByteArray text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

// Hidden and system entries count, so a leftover dot file would show.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

// Found by object name, as the form names its children.
platform::Gauge& gauge(TForm1& form) {
    return *form.findChild<platform::Gauge*>(QStringLiteral("Gauge1"));
}

QTimer& timer(TForm1& form) { return *form.findChild<QTimer*>(QStringLiteral("Timer1")); }

// Every run ends by arming Timer1 at 100 milliseconds, which later closes the window.
void expectClosingTimerArmed(TForm1& form) {
    EXPECT_TRUE(timer(form).isActive());
    EXPECT_EQ(timer(form).interval(), 100);
}

}  // namespace

// Construction alone calls no service and leaves the timer off, with the gauge already at 50
// percent.
TEST(Form1, IsABorderlessPanelWithItsGauge) {
    Machine m;
    TForm1 form(m.services);
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Form1"));
    EXPECT_EQ(form.size(), QSize(250, 42));
    auto* panel = form.findChild<QWidget*>(QStringLiteral("Panel3"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 250, 42));
    ASSERT_NE(form.findChild<QWidget*>(QStringLiteral("Shape1")), nullptr);
    ASSERT_NE(form.findChild<QListWidget*>(QStringLiteral("ListBox1")), nullptr);
    auto* label = form.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Uninstaller"));
    // Whole, in the font that stands in for the design's.
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_GE(label->height(), label->sizeHint().height());
    EXPECT_TRUE(panel->rect().contains(label->geometry())) << label->geometry();
    platform::Gauge& g = gauge(form);
    EXPECT_EQ(g.geometry(), QRect(6, 6, 239, 17));
    EXPECT_EQ(g.kind(), platform::Gauge::HorizontalBar);
    EXPECT_EQ(g.foreColor(), QColor(255, 0, 0));
    EXPECT_EQ(g.backColor(), QColor(196, 0, 0));
    EXPECT_EQ(g.percent(), 50);
    EXPECT_FALSE(timer(form).isActive());
    EXPECT_TRUE(m.services.calls.empty());
}

// A marker without a list is no run: nothing is asked or copied, the window is parked off screen
// at -500, -500, and the timer closes it within five seconds.
TEST(Form1, WithoutAPathListEndsAtOnceShowingNothing) {
    Machine m;
    m.program.write("lum_uninstall", "program");
    m.program.write("lum_check.txx", "");
    TForm1 form(m.services);
    form.show();
    EXPECT_TRUE(m.services.calls.empty());
    EXPECT_EQ(form.pos(), QPoint(-500, -500));
    expectClosingTimerArmed(form);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.isVisible(); }, 5000));
    EXPECT_TRUE(entries(m.temp.path()).isEmpty());
}

// A refused confirmation leaves the temporary folder empty and processes no events, yet still arms
// the closing timer.
TEST(Form1, AnyAnswerButYesCopiesAndStartsNothing) {
    Machine m;
    m.program.write("lum_uninstall", "program");
    m.program.write("deletememo.txt", listOf({"/opt/kv/kv_cal"}));
    m.services.confirmAnswer = false;
    TForm1 form(m.services);
    form.show();
    EXPECT_EQ(m.services.calls, std::vector<Call>({{"confirm", kAsk}}));
    EXPECT_EQ(m.services.processEventsCount, 0);
    EXPECT_EQ(form.pos(), QPoint(-500, -500));
    EXPECT_TRUE(entries(m.temp.path()).isEmpty());
    expectClosingTimerArmed(form);
}

// Yes makes one owner-only folder in the temporary one, copies the program with its execute bit
// and the list, and writes the list a second time as lum_check.txx, so the copy starts as a
// deleting run. The start call names the copy, between the busy and default cursors, and the
// originals stay. Three copy pieces leave the gauge at 2003 of 10000, 20 percent, and the form
// sits at x (1024 - 250) / 2 = 387.
TEST(Form1, YesCopiesIntoAPrivateFolderAndStartsTheCopyThere) {
    Machine m;
    const QByteArray list = listOf({"/opt/kv/" + kOptionsFolder, "/opt/kv"});
    m.program.write("lum_uninstall", "#!/bin/sh\n");
    QFile::setPermissions(m.program.path("lum_uninstall"), QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ExeOwner | QFile::ReadGroup |
                                                               QFile::ExeGroup | QFile::ReadOther |
                                                               QFile::ExeOther);
    m.program.write("deletememo.txt", list);
    TForm1 form(m.services);
    form.show();

    const QStringList made = entries(m.temp.path());
    ASSERT_EQ(made.size(), 1);
    const QString folder = m.temp.path(made[0] + QLatin1Char('/'));
    EXPECT_EQ(m.services.calls,
              std::vector<Call>(
                  {{"confirm", kAsk}, kBusy, {"start", folder + "lum_uninstall"}, kDefault}));
    EXPECT_EQ(
        QFileInfo(folder).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
        QFile::Permissions());
    EXPECT_EQ(entries(folder), QStringList({"deletememo.txt", "lum_check.txx", "lum_uninstall"}));
    EXPECT_EQ(m.temp.read(made[0] + "/lum_uninstall"), QByteArray("#!/bin/sh\n"));
    EXPECT_TRUE(QFileInfo(folder + "lum_uninstall").isExecutable());
    EXPECT_EQ(m.temp.read(made[0] + "/deletememo.txt"), list);
    EXPECT_EQ(m.temp.read(made[0] + "/lum_check.txx"), list);
    EXPECT_TRUE(m.program.exists("lum_uninstall"));
    EXPECT_TRUE(m.program.exists("deletememo.txt"));

    EXPECT_EQ(gauge(form).maxValue(), 10000);
    EXPECT_EQ(gauge(form).progress(), 2003);
    EXPECT_EQ(gauge(form).percent(), 20);
    EXPECT_EQ(m.services.processEventsCount, 6);
    EXPECT_EQ(form.pos(), QPoint(387, 384));
    expectClosingTimerArmed(form);
}

// Each row spoils one step; the form confirms, sets the busy cursor, starts the copy only in the
// row where starting itself fails, resets the cursor and shows the row's message, and in every row
// the temporary folder ends empty.
TEST(Form1, ACopyThatCannotBeMadeOrStartedLeavesNothingAndTellsTheUser) {
    struct Row {
        const char* what;
        std::function<void(Machine&)> spoil;
        QString message;
        bool started = false;
        bool fullDisk = false;
    };
    const Row rows[] = {
        {"no program file beside the list",
         [](Machine& m) { QFile::remove(m.program.path("lum_uninstall")); }, kCannotCopy},
        {"no temporary folder", [](Machine& m) { m.services.temp.clear(); }, kCannotCopy},
        {"a temporary folder that does not exist",
         [](Machine& m) { m.services.temp = m.temp.path("missing/"); }, kCannotCopy},
        // Nobody, root included, makes a folder there.
        {"a read-only temporary folder", [](Machine& m) { m.services.temp = "/proc/"; },
         kCannotCopy},
        {"a list that cannot be read",
         [](Machine& m) {
             // /proc/self/mem opens but cannot be read, so reading the list fails.
             QFile::remove(m.program.path("deletememo.txt"));
             ASSERT_TRUE(QFile::link("/proc/self/mem", m.program.path("deletememo.txt")));
         },
         kUnreadable},
        {"a copy that does not start", [](Machine& m) { m.services.startResult = false; },
         kCannotStart, true},
        {"a full disk", [](Machine&) {}, kCannotCopy, false, true},
    };
    for (const auto& row : rows) {
        Machine m;
        m.program.write("lum_uninstall", "program");
        m.program.write("deletememo.txt", listOf({"/opt/kv"}));
        row.spoil(m);
        TForm1 form(m.services);
        {
            // A file size limit of zero holds only during show(), so copying fails as on a full
            // disk; inEffect is asserted so the row cannot pass without the limit.
            std::optional<testing_support::FileSizeLimit> full;
            if (row.fullDisk) full.emplace(0);
            ASSERT_TRUE(!full || full->inEffect()) << row.what;
            form.show();
        }
        std::vector<Call> expected{{"confirm", kAsk}, kBusy};
        if (row.started) {
            ASSERT_EQ(m.services.texts("start").size(), 1) << row.what;
            // The started path holds a folder name not known in advance, so it is taken from the
            // recorded call.
            expected.push_back({"start", m.services.texts("start").front()});
        }
        expected.push_back(kDefault);
        expected.push_back({"message", row.message});
        EXPECT_EQ(m.services.calls, expected) << row.what;
        EXPECT_TRUE(entries(m.temp.path()).isEmpty()) << row.what;
        expectClosingTimerArmed(form);
    }
}

// Both files beside the program make a deleting run: no confirmation, and each listed line acted
// on in order. In the second row 목표손절옵션 still holds 기본.kvi at its turn and kv still holds 목표손절옵션
// at its, so both stay and are reported in list order; an empty list deletes nothing and reports
// completion.
TEST(Form1, TheCopyDeletesTheListedPathsAndReportsWhatRemains) {
    struct Row {
        const char* what;
        std::vector<QByteArray> lines;  // below the sandbox; an empty line stays empty
        QStringList remaining;          // below the sandbox
    };
    const QByteArray options = "kv/" + kOptionsFolder;
    const QByteArray optionsFile = options + "/" + kOptionsFile;
    const Row rows[] = {
        {"files before their folders",
         {"kv/kv_cal", "kv/cal.ini", optionsFile, options, "kv/" + kAnalysisFolder, "",
          "kv/no_such_file", "kv"},
         {}},
        {"a folder before its files",
         {options, optionsFile, "kv/kv_cal", "kv/cal.ini", "kv/" + kAnalysisFolder, "kv"},
         {"kv/목표손절옵션", "kv"}},
        {"an empty list", {}, {}},
    };
    for (const auto& row : rows) {
        Machine m;
        Sandbox installation;
        installation.write("kv/kv_cal", "program");
        installation.write("kv/cal.ini", "[c1]\r\n");
        installation.write("kv/목표손절옵션/기본.kvi", "5\r\n");
        installation.write("kept/cal.ini", "[c1]\r\n");
        installation.makeFolder("kv/종목분석");
        std::vector<QByteArray> lines;
        for (const auto& line : row.lines)
            lines.push_back(line.isEmpty() ? line : installation.path().toUtf8() + line);
        m.program.write("deletememo.txt", listOf(lines));
        m.program.write("lum_check.txx", listOf(lines));
        TForm1 form(m.services);
        form.show();

        QString report = kDone;
        if (!row.remaining.isEmpty()) {
            report = kLeft;
            for (const auto& name : row.remaining) report += '\n' + installation.path(name);
        }
        EXPECT_EQ(m.services.calls, std::vector<Call>({kBusy, kDefault, {"message", report}}))
            << row.what;
        const bool listed = !row.lines.empty();
        EXPECT_NE(installation.exists("kv/kv_cal"), listed) << row.what;
        EXPECT_NE(installation.exists("kv/목표손절옵션/기본.kvi"), listed) << row.what;
        EXPECT_NE(installation.exists("kv/종목분석"), listed) << row.what;
        // kv survives when something remains inside it or when nothing was listed.
        EXPECT_EQ(installation.exists("kv"), !row.remaining.isEmpty() || !listed) << row.what;
        EXPECT_TRUE(installation.exists("kept/cal.ini"));
        EXPECT_EQ(form.findChild<QListWidget*>(QStringLiteral("ListBox1"))->count(),
                  int(row.lines.size()));
        // The gauge counts 1000 per line, empty ones included: the first row's eight lines give
        // 8000, and an empty list gives 0 and 0 percent.
        EXPECT_EQ(gauge(form).maxValue(), 1000 * int64_t(row.lines.size())) << row.what;
        EXPECT_EQ(gauge(form).percent(), listed ? 100 : 0) << row.what;
        EXPECT_EQ(m.services.processEventsCount, 0) << row.what;
        EXPECT_EQ(form.pos(), QPoint(387, 384));
        expectClosingTimerArmed(form);
    }
}

// Lines hold raw bytes: a folder name Qt cannot decode and a file name that is no code page 949.
// All of them go, and the list widget shows each line's decoded text, the undecodable one as an
// empty item.
TEST(Form1, TheCopyReachesByTheirBytesTheNamesAnUnpackedArchiveLeft) {
    Machine m;
    Sandbox installation;
    // A folder named by the code page 949 bytes of "kv한글", and a file whose name is no code
    // page 949 at all.
    const std::string kv = installation.makeUnnamableFolder("kv").toStdString();
    const std::string odd = installation.path().toStdString() + "\xc9\xa1.txt";
    // std::ofstream creates the files under the byte names as they are, without passing through
    // QString.
    for (const std::string& file : {kv + "/kv_cal", kv + "/cal.ini", odd})
        std::ofstream(file, std::ios::binary) << "x";
    std::vector<QByteArray> lines;
    for (const std::string& line : {kv + "/kv_cal", kv + "/cal.ini", odd, kv})
        lines.push_back(QByteArray::fromStdString(line));
    m.program.write("deletememo.txt", listOf(lines));
    m.program.write("lum_check.txx", listOf(lines));
    ASSERT_TRUE(fs::is_regular_file(kv + "/kv_cal"));
    TForm1 form(m.services);
    form.show();

    EXPECT_EQ(m.services.texts("message"), QStringList{kDone});
    for (const std::string& name : {kv + "/kv_cal", kv + "/cal.ini", odd, kv})
        EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << name;
    // The list shows each line by its text; the one with none, as an empty line.
    const QListWidget* list = form.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    EXPECT_EQ(shown,
              QStringList({installation.path("kv한글/kv_cal"), installation.path("kv한글/cal.ini"),
                           QString(), installation.path("kv한글")}));
}

TEST(Form1, LinesThatNameNothingItCanActOnAreLeftAndReportedByNumber) {
    struct Row {
        const char* what;
        std::vector<QByteArray> lines;  // "@" stands for the installation folder
        QStringList left;               // "@" likewise
    };
    // '@' is replaced by the installation path below.
    const QByteArray undecodable = "@/\xc9\xa1.txt";
    const QByteArray longName = "@/" + QByteArray(300, 'a');
    // 2500 levels of "/a" make a path of 5000 bytes.
    const QByteArray longPath = "@" + QByteArray("/a").repeated(2500);
    const Row rows[] = {
        {"nothing else listed",
         {undecodable, "", longName, longPath},
         {"1번째 줄", "3번째 줄", "4번째 줄"}},
        {"among paths done and left",
         {"@/kv_cal", longPath, "@/full", undecodable, "@/kv_cal"},
         {"2번째 줄", "@/full", "4번째 줄"}},
        // Never read against the private folder the copy works from.
        {"no full paths",
         {"../decoy.txt", "rel.txt", " @/kv_cal"},
         {"1번째 줄", "2번째 줄", "3번째 줄"}},
    };
    for (const auto& row : rows) {
        Machine m;
        // The copy's own folder in the temporary one, beside a file no line names.
        m.services.program = m.temp.path("lum_uninstall-copy/");
        m.temp.write("decoy.txt", "x");
        m.temp.write("lum_uninstall-copy/rel.txt", "x");
        const testing_support::WorkingFolder from(m.services.program);
        Sandbox installation;
        installation.write("kv_cal", "program");
        installation.write("full/cal.ini", "[c1]\r\n");
        // Chopping the trailing '/' makes "@/x" the root, one slash and x.
        const QByteArray at = installation.path().chopped(1).toUtf8();
        std::vector<QByteArray> lines;
        for (QByteArray line : row.lines) lines.push_back(line.replace('@', at));
        m.temp.write("lum_uninstall-copy/deletememo.txt", listOf(lines));
        m.temp.write("lum_uninstall-copy/lum_check.txx", "");
        TForm1 form(m.services);
        form.show();

        QStringList report{kLeft};
        for (QString item : row.left) report << item.replace('@', QString::fromUtf8(at));
        EXPECT_EQ(m.services.texts("message"), QStringList({report.join('\n')})) << row.what;
        EXPECT_EQ(gauge(form).percent(), 100) << row.what;
        EXPECT_TRUE(m.temp.exists("decoy.txt")) << row.what;
        EXPECT_TRUE(m.temp.exists("lum_uninstall-copy/rel.txt")) << row.what;
    }
}

namespace {
// Shows its messages in real boxes as well.
struct ShowingServices : RecordingServices {
    // Records the text, then shows a real box that BoxAnswer inspects and answers.
    void message(const QString& text) override {
        RecordingServices::message(text);
        platform::qtServices().message(text);
    }
};
}  // namespace

// Thirty two-level folders, each kept by a file; the report fits 20 items, so it has 22 lines: the
// heading, 20 shortened paths and the count of 10 more. The box must stand within the screen,
// unforced, with its OK button inside its frame.
TEST(Form1, TheReportOfManyLongLeftoversFitsOnTheScreenWithItsButton) {
    Sandbox program;
    Sandbox installation;
    ShowingServices services;
    services.program = program.path();
    services.screen = QGuiApplication::primaryScreen()->size();
    // Folders that stay, for the file in each; their names wrap wherever they may.
    const QString name = QStringLiteral("삭제 안 되는 폴더 이름 ").repeated(6).trimmed();
    std::vector<QByteArray> lines;
    for (int i = 0; i < 30; ++i) {
        // Each listed folder is the inner one of a pair named alike, its long name full of blanks
        // for the text to wrap at.
        const QString folder = QStringLiteral("%1 %2/%1 %2").arg(name).arg(i);
        installation.write(folder + "/keep.txt", "x");
        lines.push_back(*platform::encodeCp949(installation.path(folder)));
    }
    program.write("deletememo.txt", listOf(lines));
    program.write("lum_check.txx", "");

    testing_support::BoxAnswer answer(QStringLiteral("OK"));
    TForm1 form(services);
    form.show();
    const testing_support::SeenBox& seen = answer.seen();
    ASSERT_TRUE(seen.shown);
    EXPECT_FALSE(seen.forced);
    EXPECT_TRUE(seen.screen.contains(seen.frame)) << seen.frame << " on " << seen.screen;
    EXPECT_TRUE(seen.frame.contains(seen.okButton)) << seen.okButton << " in " << seen.frame;
    const QStringList shown = seen.text.split('\n');
    ASSERT_EQ(shown.size(), 22);
    EXPECT_EQ(shown.front(), kLeft);
    EXPECT_EQ(shown.back(), QStringLiteral("외 10개"));
    for (const QString& path : shown.mid(1, 20)) {
        // Each shortened path keeps the start of the sandbox path and contains an ellipsis.
        EXPECT_TRUE(path.startsWith(installation.path().left(8))) << path.toStdString();
        EXPECT_TRUE(path.contains(QStringLiteral("…"))) << path.toStdString();
    }
}

// Although lum_check.txx names kv_cal, an unreadable list deletes nothing; the run says so and the
// gauge keeps a maximum of 0.
TEST(Form1, ACopyWhoseListCannotBeReadSaysSoAndDeletesNothing) {
    Machine m;
    Sandbox installation;
    installation.write("kv_cal", "program");
    // A file that opens but cannot be read.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), m.program.path("deletememo.txt")));
    m.program.write("lum_check.txx", listOf({installation.path("kv_cal").toUtf8()}));
    TForm1 form(m.services);
    form.show();
    EXPECT_EQ(m.services.calls, std::vector<Call>({kBusy, kDefault, {"message", kUnreadable}}));
    EXPECT_TRUE(installation.exists("kv_cal"));
    EXPECT_EQ(gauge(form).maxValue(), 0);
    expectClosingTimerArmed(form);
}

// With no files the form closes itself through the timer, titles itself "end" and stops the timer,
// having processed events once. A second form already titled "end" before its first tick stays
// open at its size after that tick and is closed by hand.
TEST(Form1, TheTimerClosesTheWindowOnceAndTicksAfterTheEndMarkerChangeNothing) {
    Machine m;
    TForm1 closing(m.services);
    closing.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closing.isVisible(); }, 5000));
    EXPECT_EQ(closing.windowTitle(), QStringLiteral("end"));
    EXPECT_FALSE(timer(closing).isActive());
    EXPECT_EQ(m.services.processEventsCount, 1);

    TForm1 ending(m.services);
    QSignalSpy ticks(&timer(ending), &QTimer::timeout);
    ending.show();
    ending.setWindowTitle(QStringLiteral("end"));
    ASSERT_TRUE(ticks.wait(5000));
    EXPECT_TRUE(ending.isVisible());
    EXPECT_EQ(ending.size(), QSize(250, 42));
    ending.close();
}

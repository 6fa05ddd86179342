#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/desktop.h"
#include "tests/support/c_locale.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/qt_print.h"
#include "tests/support/sandbox.h"

using namespace desktop;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const QString kMainTitle = QStringLiteral("^KV 주식계산기\\(무료버전\\) $");
const QString kBoxTitle = QStringLiteral("^KV 주식계산기$");

// The real program, copied into a program folder of its own, where it keeps its cal.ini.
class Calculator : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        install(folder.path());
        // Started from elsewhere: the settings file belongs beside the program all the same.
        process.setWorkingDirectory(QDir::tempPath());
        process.setProcessEnvironment(pinnedEnvironment());
    }
    // Copies the program into a folder, from where start() runs it.
    void install(const QString& into) {
        program = into + QStringLiteral("/kv_cal");
        ASSERT_TRUE(QFile::copy(QStringLiteral(KV_CAL_BINARY), program));
        QFile::setPermissions(program, QFile::permissions(QStringLiteral(KV_CAL_BINARY)));
    }
    void TearDown() override {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    void start(const QStringList& arguments = {}) {
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
        window = waitForWindow(kMainTitle);
        ASSERT_FALSE(window.isEmpty()) << "the calculator window did not show";
    }
    // Ctrl+Esc, and the program ends.
    void closeByKey() {
        pressKeys(window, {"ctrl+Escape"});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
    }
    QString settingsFile() const { return folder.filePath(QStringLiteral("cal.ini")); }
    QByteArray settings() const {
        QFile f(settingsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeSettings(const QByteArray& bytes) const {
        QFile out(settingsFile());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }
    // Enter on the error box until the program has ended.
    void endThroughBox(const QString& box) {
        for (int attempt = 0; attempt < 10 && process.state() != QProcess::NotRunning; ++attempt) {
            pressKeys(box, {"Return"});
            process.waitForFinished(2000);
        }
        ASSERT_EQ(process.state(), QProcess::NotRunning);
        EXPECT_EQ(process.exitCode(), 0);
    }

    QTemporaryDir folder;
    QString program;
    QProcess process;
    QString window;
};

// The environment of a desktop in one language.
QProcessEnvironment desktopIn(const char* language) {
    QProcessEnvironment environment = pinnedEnvironment();
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(language));
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(language));
    return environment;
}

// What the C library's `locale` says there: a locale neither installed nor compiled into
// LOCPATH would leave a program in C without a word.
QByteArray localeSays(const QProcessEnvironment& environment, const QStringList& arguments) {
    QProcess locale;
    locale.setProcessEnvironment(environment);
    locale.start(QStringLiteral("locale"), arguments);
    if (!locale.waitForFinished(10000)) return QByteArray();
    return locale.readAllStandardOutput().trimmed() + locale.readAllStandardError().trimmed();
}

// A trade of 100 shares bought at 10000 and sold at 11000, calculated; the net profit is six
// fields on from the sell price.
const QStringList kTrade = {"1", "0",   "0", "Tab", "1", "0", "0", "0",
                            "0", "Tab", "1", "1",   "0", "0", "0", "Return"};
const QStringList kCopyNetProfit = {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a", "ctrl+c"};

}  // namespace

TEST_F(Calculator, CalculatesRefusesAndClosesAsAUserSeesIt) {
    start();
    EXPECT_EQ(windowSize(window).section(QLatin1Char('x'), 0, 0), QStringLiteral("400"));

    // Nothing entered: Enter asks for the quantity in a box of its own.
    pressKeys(window, {"Return"});
    const QString box = waitForWindow(kBoxTitle, 10s);
    ASSERT_FALSE(box.isEmpty()) << "no message box";
    pressKeys(box, {"Return"});
    EXPECT_TRUE(QTest::qWaitFor([] { return !hasWindow(kBoxTitle); }, 10000));

    // A whole trade: the calculation runs without a word, and the buy total shows in its field
    // seven fields on, bare while it has the focus, copied from there. A box in between would
    // have taken those keys.
    pressKeys(window, kTrade);
    EXPECT_EQ(
        copiedBy(window, {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a", "ctrl+c"}),
        QStringLiteral("1000000"));
    EXPECT_FALSE(hasWindow(kBoxTitle));

    // Ctrl+Esc closes the window, which ends the program.
    pressKeys(window, {"ctrl+Escape"});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

// The menu bar takes the keys from the keyboard and gives them back without taking the focus
// from the quantity: its text, selected as at every start, is replaced by the next digit.
TEST_F(Calculator, TheMenuBarByKeyboardLeavesTheFieldAsItWas) {
    start();
    EXPECT_EQ(
        copiedBy(window, {"alt", "Escape", "F10", "F10", "alt", "alt", "7", "ctrl+a", "ctrl+c"}),
        QStringLiteral("7"));
    pressKeys(window, {"ctrl+Escape"});
    ASSERT_TRUE(process.waitForFinished(10000));
}

// On a German desktop the C library writes and reads numbers with a decimal comma, and the
// program's separators are the German ones: amounts grouped with ".", rates with ",".
TEST_F(Calculator, CalculatesAndKeepsItsRatesOnAGermanDesktop) {
    using testing_support::kGermanLocale;
    const QProcessEnvironment german = desktopIn(kGermanLocale);
    ASSERT_EQ(localeSays(german, {"decimal_point"}), QByteArray(","))
        << kGermanLocale << " is not in effect";

    process.setProcessEnvironment(german);
    start();

    // Only commas come out of the net profit while it has the focus, so it shows its German
    // grouping.
    pressKeys(window, kTrade);
    EXPECT_EQ(copiedBy(window, kCopyNetProfit), QStringLiteral("96.091"));
    closeByKey();
    EXPECT_TRUE(settings().contains("\r\nr1=0,029\r\nr2=0,3\r\n")) << settings().toStdString();
}

// A Persian desktop writes decimals with U+066B, which code page 949 lacks: the rates go into
// the file with a point, and the next start reads them back.
TEST_F(Calculator, KeepsItsRatesOnADesktopWhoseDecimalSeparatorTheFileCannotHold) {
    const char* const persian = "fa_IR.UTF-8";
    const QProcessEnvironment environment = desktopIn(persian);
    ASSERT_EQ(localeSays(environment, {"-k", "territory"}), QByteArray("territory=\"Iran\""))
        << persian << " is not in effect";
    writeSettings("[c1]\r\nr1=0.015\r\nr2=0.5\r\n");

    process.setProcessEnvironment(environment);
    start();
    // The net profit at the rates of the file, grouped with U+066C.
    pressKeys(window, kTrade);
    EXPECT_EQ(copiedBy(window, kCopyNetProfit), QStringLiteral("94\u066C185"));
    // The commission rate on the options panel, with the Persian separator.
    const int menuBar = windowSize(window).section(QLatin1Char('x'), 1, 1).toInt() - 496;
    click(window, 139 + 44, menuBar + 4 + 16);
    click(window, 109 + 30, menuBar + 43 + 52 + 10);
    EXPECT_EQ(copiedBy(window, {"ctrl+a", "ctrl+c"}), QStringLiteral("0\u066B015"));
    closeByKey();
    EXPECT_TRUE(settings().startsWith("[c1]\r\nr1=0.015\r\nr2=0.5\r\n"))
        << settings().toStdString();
}

namespace {

// "x,y" of a window's place on the screen.
QString windowPlace(const QString& window) {
    const QString info = xdotool({"getwindowgeometry", window});
    const auto m = QRegularExpression(QStringLiteral("Position: (-?\\d+,-?\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

TEST_F(Calculator, RemembersItsPlaceAndOptionsInTheSettingsFileBesideIt) {
    // The first run makes the file: its height tells where the controls lie below the menu bar.
    start();
    closeByKey();
    const auto height = QRegularExpression(QStringLiteral("\r\nheight=(\\d+)\r\n"))
                            .match(QString::fromLatin1(settings()));
    ASSERT_TRUE(height.hasMatch()) << settings().toStdString();
    const int menuBar = height.captured(1).toInt() - 496;

    // A file of the user's: a comment, a section of someone else's, the keys in another order.
    QByteArray file =
        "; kept as it is\r\n[other]\r\nr1=9\r\n\r\n[c1]\r\nr13=7\r\nr12=2\r\n"
        "r11=50\r\nr10=25\r\nr9=5\r\nr8=10\r\nr7=75\r\nr6=50\r\nr5=25\r\nr4=500\r\n"
        "r3=200000\r\nr2=0.5\r\nr1=0.015\r\ncheckbox1=1\r\n";
    file += "height=" + height.captured(1).toLatin1() + "\r\nwidth=400\r\ntop=50\r\nleft=30\r\n";
    writeSettings(file);

    start();
    EXPECT_EQ(windowPlace(window), QStringLiteral("30,50"));
    // The options button, then the commission rate on the options panel.
    xdotool({"mousemove", "--window", window, "180", QString::number(menuBar + 20), "click", "1"});
    xdotool(
        {"mousemove", "--window", window, "140", QString::number(menuBar + 43 + 62), "click", "1"});
    pressKeys(window, {"ctrl+a", "0", "period", "0", "5", "Tab"});
    closeByKey();
    QByteArray changed = file;
    changed.replace("\r\nr1=0.015\r\n", "\r\nr1=0.05\r\n");
    EXPECT_EQ(settings(), changed);

    // The next start shows the new rate: closing at once writes the same file.
    start();
    closeByKey();
    EXPECT_EQ(settings(), changed);
}

TEST_F(Calculator, ASettingsFileThatCannotBeWrittenShowsItsErrorAndTheProgramEnds) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("cal.ini")));
    start();
    pressKeys(window, {"ctrl+Escape"});
    const QString box = waitForWindow(kBoxTitle, 30s);
    ASSERT_FALSE(box.isEmpty()) << "no error box";
    endThroughBox(box);
    EXPECT_TRUE(QFileInfo(settingsFile()).isDir());
}

TEST_F(Calculator, AFullDiskShowsTheErrorOnClosingAndKeepsTheSettingsFile) {
    // Files below and above the 16 KB that Qt holds back before it writes them out.
    for (const qsizetype comment : {0, 20000}) {
        const QByteArray old = "; " + QByteArray(comment, 'x') + "\r\n[c1]\r\nleft=30\r\n";
        writeSettings(old);
        // Room for no more than the file that is there.
        process.setChildProcessModifier([room = rlim_t(old.size())] {
            if (!testing_support::limitFileSize(room)) _exit(99);
        });
        start();
        pressKeys(window, {"ctrl+Escape"});
        const QString box = waitForWindow(kBoxTitle, 30s);
        ASSERT_FALSE(box.isEmpty()) << "no error box for a file of " << old.size() << " bytes";
        endThroughBox(box);
        EXPECT_EQ(settings(), old);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"cal.ini", "kv_cal"}));
    }
}

TEST_F(Calculator, AWindowPlacedAtTheEndOfTheIntegerRangeComesBackToTheCorner) {
    writeSettings("[c1]\r\nleft=2147483400\r\ntop=2147483400\r\n");
    start();
    EXPECT_EQ(windowPlace(window), QStringLiteral("0,0"));
    closeByKey();
    EXPECT_TRUE(settings().startsWith("[c1]\r\nleft=0\r\ntop=0\r\n")) << settings().toStdString();
}

// An emptied quantity is refused, where the same trade typed again calculates without a word.
TEST_F(Calculator, TheNewCommandEmptiesATradeSoTheNextCalculationAsksForTheQuantity) {
    start();
    pressKeys(window, {"1", "0", "Tab", "5", "0", "0", "0", "Up", "ctrl+n", "Return"});
    const QString box = waitForWindow(kBoxTitle, 10s);
    ASSERT_FALSE(box.isEmpty()) << "the emptied quantity was not refused";
    pressKeys(box, {"Return"});

    // Closing is blocked while any box is open: the program ending shows none came.
    pressKeys(window, {"shift+Tab", "1", "0", "Tab", "5", "0", "0", "0", "Return", "ctrl+Escape"});
    ASSERT_TRUE(process.waitForFinished(30000)) << "a box stopped the typed trade";
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(Calculator, ARateBeyondADoubleStepsWithoutEndingTheProgram) {
    start();
    // The client area starts below the menu bar; the window's height tells how tall it is.
    const int menuBar = windowSize(window).section(QLatin1Char('x'), 1, 1).toInt() - 496;
    click(window, 139 + 44, menuBar + 4 + 16);        // "옵션 설정" on the toolbar
    click(window, 109 + 30, menuBar + 43 + 52 + 10);  // the commission rate r1
    pressKeys(window, {"ctrl+a", "1", "e", "4", "0", "0", "Up", "Down", "Up"});

    // Still there: Enter calculates and asks for the quantity.
    pressKeys(window, {"Return"});
    const QString box = waitForWindow(kBoxTitle, 10s);
    ASSERT_FALSE(box.isEmpty()) << "no message box: the program ended";
    pressKeys(box, {"Return"});
    pressKeys(window, {"ctrl+Escape"});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

namespace {

QByteArray fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The menu bar and the toolbar.
QRect topOf(const QString& window) {
    const int menuBar = windowSize(window).section(QLatin1Char('x'), 1, 1).toInt() - 496;
    return QRect(0, 0, 400, menuBar + 43);
}

// The top of the window once it is painted: the toolbar's gradient starts light blue at its
// left edge. Nothing when it never comes.
QImage paintedTop(const QString& window) {
    const QRect top = topOf(window);
    QImage image;
    const bool painted = QTest::qWaitFor(
        [&] {
            image = grab(window, top);
            const QColor left = image.pixelColor(2, top.bottom() - 21);
            return left.blue() > left.red() + 64;
        },
        15000);
    return painted ? image : QImage();
}

}  // namespace

TEST_F(Calculator, ReadsNothingFromTheCommandLine) {
    QTemporaryDir elsewhere;
    const QString sheet = elsewhere.filePath(QStringLiteral("red.qss"));
    {
        QFile out(sheet);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("* { background: red; }\n");
    }
    // Qt's own options, those of every program and those of X, and a stray file name.
    const QStringList rows[] = {
        {},
        {"-reverse"},
        {"-qwindowtitle", "Foo"},
        {"-qwindowgeometry", "300x200+10+10"},
        {"-platform", "offscreen"},
        {"-display", ":4321"},
        {"-style", "windows"},
        {"-stylesheet", sheet},
        {"--help"},
        {"cal.ini"},
    };
    // Away from the window, so that nothing in it lights up under the pointer.
    xdotool({"mousemove", "0", "0"});
    QImage design;
    for (const QStringList& arguments : rows) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        QTemporaryDir empty;
        ASSERT_NO_FATAL_FAILURE(install(empty.path()));
        start(arguments);
        if (window.isEmpty()) {
            process.kill();
            process.waitForFinished(5000);
            continue;
        }
        EXPECT_EQ(windowPlace(window), QStringLiteral("520,166"));
        if (arguments.isEmpty()) {
            design = paintedTop(window);
            ASSERT_FALSE(design.isNull()) << "the toolbar was never painted";
        } else {
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return grab(window, topOf(window)) == design; }, 10000))
                << "not drawn as without arguments (left to right, in its own style)";
        }
        ASSERT_NO_FATAL_FAILURE(closeByKey());
        EXPECT_EQ(QDir(empty.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  QStringList({"cal.ini", "kv_cal"}));
        EXPECT_TRUE(fileText(empty.filePath(QStringLiteral("cal.ini")))
                        .startsWith("[c1]\r\nleft=520\r\ntop=166\r\nwidth=400\r\n"));
    }
}

TEST_F(Calculator, KeepsItsSettingsBesideItInAFolderWhoseNameIsNoUtf8) {
    testing_support::Sandbox box;
    const std::string inside = box.makeUnnamableFolder().toStdString() + '/';
    fs::copy_file(KV_CAL_BINARY, inside + "kv_cal");
    std::ofstream(inside + "cal.ini", std::ios::binary) << "[c1]\r\nleft=30\r\ntop=50\r\n";
    // Started through a link to its folder: the system reports the folder's own bytes.
    fs::create_directory_symlink(inside, box.path("program").toStdString());
    program = box.path("program/kv_cal");
    process.setWorkingDirectory(box.path());
    const auto rootSettings = [] {
        std::error_code none;
        return fs::last_write_time("/cal.ini", none);
    };
    const auto rootBefore = rootSettings();

    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(process.processId()) + "/exe"),
              fs::path(inside + "kv_cal"));
    EXPECT_EQ(windowPlace(window), QStringLiteral("30,50"));
    ASSERT_NO_FATAL_FAILURE(closeByKey());
    std::ifstream written(inside + "cal.ini", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(written), {}};
    EXPECT_TRUE(text.starts_with("[c1]\r\nleft=30\r\ntop=50\r\nwidth=400\r\n")) << text;
    std::vector<fs::path> settings;
    for (const auto& entry : fs::recursive_directory_iterator(box.path().toStdString()))
        if (entry.path().filename() == "cal.ini") settings.push_back(entry.path());
    EXPECT_EQ(settings, std::vector<fs::path>{inside + "cal.ini"});
    EXPECT_TRUE(rootSettings() == rootBefore) << "/cal.ini written";
}

TEST_F(Calculator, WithoutAFolderKnownToBeItsOwnItRunsOnTheDesignAndSaysItCannotKeepIt) {
    // The program and a settings file nested deeper than the system reports a program's path.
    testing_support::Sandbox box;
    const testing_support::DeepFolder deep(box, 4200);
    ASSERT_GT(deep.path().size(), 4095);
    ASSERT_EQ(::access(deep.path().constData(), F_OK) == 0 ? 0 : errno, ENAMETOOLONG);
    QFile binary(QStringLiteral(KV_CAL_BINARY));
    ASSERT_TRUE(binary.open(QIODevice::ReadOnly));
    deep.write("kv_cal", binary.readAll(), 0700);
    const QByteArray file = "[c1]\r\nleft=30\r\ntop=50\r\nr1=0.5\r\n";
    deep.write("cal.ini", file);
    // Started by a relative path from there, as from a shell in that folder.
    process.setWorkingDirectory(QString());
    process.setChildProcessModifier([&deep] {
        if (!deep.enter()) ::_exit(98);
    });
    program = QStringLiteral("./kv_cal");

    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(testing_support::programFileError(process.processId()), ENAMETOOLONG)
        << "the system reports where the program lies";
    EXPECT_EQ(windowPlace(window), QStringLiteral("520,166"));
    // The design commission rate: 290 and 319 won, not 0.5 %.
    pressKeys(window, kTrade);
    EXPECT_EQ(copiedBy(window, kCopyNetProfit), QStringLiteral("96091"));

    // The close says cal.ini cannot be written, and the program ends.
    pressKeys(window, {"ctrl+Escape"});
    const QString error = waitForWindow(kBoxTitle, 30s);
    ASSERT_FALSE(error.isEmpty()) << "no error box";
    endThroughBox(error);
    EXPECT_EQ(deep.read("cal.ini"), file);
    EXPECT_EQ(deep.entries(), QStringList({"cal.ini", "kv_cal"}));
}

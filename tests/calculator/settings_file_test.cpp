/*
 * Checks how the window reads cal.ini from the program's folder at start and writes it back on
 * close: the window's place and size under [c1], then each option in kOptions order. Each test
 * sets up its file through restartWith, which drops the window, writes the file and opens a new
 * window. closeWindow returns what the close leaves, and shown and value read an option back from
 * its control. Values that do not parse leave the design value. A failed write is reported as an
 * error through the recorded services and does not stop the close. TearDown pins the Korean format
 * settings again because one test pins other ones.
 */
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include "platform/number_text.h"
#include "tests/calculator/field_lists.h"
#include "tests/calculator/window_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/korean.h"

namespace {

using field_lists::kOptions;
using testing_support::kKorean;
// A comma for decimals and a full stop for grouping, pinned by the rate test below.
const platform::FormatSettings kGerman{QLatin1Char(','), QLatin1Char('.')};

// One key line as the program writes it, ending in CR LF. The value goes through toLatin1, so only
// Latin-1 text comes out unchanged.
QByteArray line(const char* key, const QString& value) {
    return QByteArray(key) + '=' + value.toLatin1() + "\r\n";
}

}  // namespace

// Windows started from a cal.ini of each test's making.
class SettingsFileTest : public WindowTest {
protected:
    // Pins the Korean settings back after each test, so a test that pinned others leaves none
    // behind.
    void TearDown() override { platform::FormatSettings::pin(kKorean); }

    // The next start of the program with this settings file.
    void restartWith(const QByteArray& file) {
        // Dropping the old window before writing means the file placed here is what the next
        // openWindow reads.
        window.reset();
        programFolder.write("cal.ini", file);
        openWindow();
    }
    // Closes the window as the user does; the file it leaves.
    QByteArray closeWindow() {
        window->close();
        return programFolder.read("cal.ini");
    }
    QSize outer() const { return window->frameSize(); }
    // What an option shows: a check box as ticked or not, the rest as text.
    QString shown(const char* name) const {
        if (auto* box = window->findChild<QCheckBox*>(QString::fromLatin1(name)))
            return box->isChecked() ? QStringLiteral("ticked") : QStringLiteral("not ticked");
        return text(name);
    }
    // What an option holds: 1 for a ticked check box, 0 for one not ticked, or its value.
    double value(const char* name) const {
        // Tries a check box first, then a FloatSpinEdit for the rates, then a SpinEdit for the
        // remaining options.
        if (auto* box = window->findChild<QCheckBox*>(QString::fromLatin1(name)))
            return box->isChecked() ? 1 : 0;
        if (auto* rate = window->findChild<platform::FloatSpinEdit*>(QString::fromLatin1(name)))
            return rate->value();
        return find<platform::SpinEdit>(name)->value();
    }
    // The file that the options at their design values make, after the window's place.
    static QByteArray designOptions(const platform::FormatSettings& fs) {
        // Each option's design value written with generalText under the given settings, in
        // kOptions order, which is the order the close writes the keys.
        QByteArray out;
        for (const auto& o : kOptions) out += line(o.key, platform::generalText(o.design, fs));
        return out;
    }
};

// With no file the window opens at 520,166, 400 wide, with every option at its design value. The
// first close writes [c1], the four place keys and then every option, and calls no service.
TEST_F(SettingsFileTest, NoFileGivesTheDesignAndTheFirstCloseWritesEveryKeyInOrder) {
    EXPECT_EQ(window->pos(), QPoint(520, 166));
    EXPECT_EQ(outer().width(), 400);
    for (const auto& o : kOptions) EXPECT_EQ(value(o.name), o.design) << o.name;

    const int height = outer().height();
    EXPECT_EQ(closeWindow(), "[c1]\r\nleft=520\r\ntop=166\r\nwidth=400\r\nheight=" +
                                 QByteArray::number(height) + "\r\n" + designOptions(kKorean));
    EXPECT_TRUE(services.calls.empty());

    // A start and a close with nothing changed write back what was read.
    const QByteArray written = programFolder.read("cal.ini");
    // Reading the written file back and closing with nothing changed must give the same bytes.
    restartWith(written);
    EXPECT_EQ(closeWindow(), written);
}

// Out-of-range integers are clamped, so r5=500 shows 100 and r5=0 shows 1. Hex forms 0x1F and $10
// read as 31 and 16. Empty, lettered, decimal, too-large or overlong values leave r4 at 500.
// r1=0.0294 shows three decimals. Key and section names match in any case, r10 is not taken for
// r1, and lines may end in LF or CR alone. Keys outside [c1] and bytes that are no text change
// nothing.
TEST_F(SettingsFileTest, EachValueThatParsesAppliesAndNothingElseDoes) {
    const QByteArray longValue(3000, '7');
    struct Case {
        QByteArray file;
        const char* option;
        const char* shows;
    } cases[] = {
        {"[c1]\r\nr5=500\r\n", "r5", "100"},
        {"[c1]\r\nr5=0\r\n", "r5", "1"},
        {"[c1]\r\nr3=-7\r\n", "r3", "-7"},
        {"[c1]\r\nr4=0x1F\r\n", "r4", "31"},
        {"[c1]\r\nr4=$10\r\n", "r4", "16"},
        {"[c1]\r\nr4=\r\n", "r4", "500"},
        {"[c1]\r\nr4=abc\r\n", "r4", "500"},
        {"[c1]\r\nr4=1.5\r\n", "r4", "500"},
        {"[c1]\r\nr4=99999999999\r\n", "r4", "500"},
        {"[c1]\r\nr4=" + longValue + "\r\n", "r4", "500"},
        {"[c1]\r\ncheckbox1=2\r\n", "CheckBox1", "ticked"},
        {"[c1]\r\ncheckbox1=abc\r\n", "CheckBox1", "not ticked"},
        {"[c1]\r\nr1=1\r\nr10=40\r\n", "r10", "40"},
        {"[c1]\r\nr1=0.0294\r\n", "r1", "0.029"},
        {"[c1]\r\nr1=0,015\r\n", "r1", "0.015"},  // written under a decimal comma
        {"[c1]\r\nr1=1e400\r\n", "r1", "0.029"},
        {"[c1]\r\nr2=" + longValue + "\r\n", "r2", "0.3"},
        {"[C1]\r\nR6 = 60 \r\n", "r6", "60"},
        {"[c1]\nr7=70\n", "r7", "70"},
        {"[c1]\rr7=70\r", "r7", "70"},
        {"[other]\r\nr7=70\r\n", "r7", "75"},
        {"r7=70\r\n", "r7", "75"},
        {"", "r7", "75"},
        {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), "r7", "75"},
    };
    // Each case starts a fresh window from its file, checks only the one option, and requires that
    // no error was shown, so bad values are passed over quietly.
    for (const auto& c : cases) {
        restartWith(c.file);
        EXPECT_EQ(shown(c.option), QString::fromLatin1(c.shows)) << c.file.left(40).toStdString();
        EXPECT_TRUE(services.calls.empty()) << c.file.left(40).toStdString();
    }
}

// Place keys, like options, match in any case and lose the blanks around key and value.
TEST_F(SettingsFileTest, PositionKeysInAnyCaseAndWithBlanks) {
    restartWith("[c1]\r\nLEFT=100\r\n top = 90 \r\n");
    EXPECT_EQ(window->pos(), QPoint(100, 90));
}

// A UTF-8 byte order mark in front does not hide the [c1] header. The close keeps the mark and a
// single [c1] section, and writes width after the keys already there.
TEST_F(SettingsFileTest, AByteOrderMarkInFrontIsPassedOverAndKept) {
    restartWith("\xEF\xBB\xBF[c1]\r\nleft=100\r\ntop=90\r\nr7=70\r\n");
    EXPECT_EQ(window->pos(), QPoint(100, 90));
    EXPECT_EQ(text("r7"), QStringLiteral("70"));
    const QByteArray file = closeWindow();
    EXPECT_TRUE(file.startsWith("\xEF\xBB\xBF[c1]\r\nleft=100\r\ntop=90\r\nr7=70\r\nwidth="))
        << file.toStdString();
    EXPECT_EQ(file.count("[c1]"), 1) << file.toStdString();
}

// A folder named cal.ini reads as no file: design place, r5 at 25, and no error at start.
TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileReadsAsNoFile) {
    window.reset();
    programFolder.makeFolder("cal.ini");
    openWindow();
    EXPECT_EQ(window->pos(), QPoint(520, 166));
    EXPECT_EQ(text("r5"), QStringLiteral("25"));
    EXPECT_TRUE(services.calls.empty());
}

// Close rewrites the [c1] keys in place from what the controls report. An emptied r5 writes 1 and
// an emptied r3 writes 0. The comment line and the [x] section, which has its own r5, are
// untouched, and missing keys follow the existing ones, ending with r13.
TEST_F(SettingsFileTest, CloseWritesWhatTheControlsReportAndKeepsTheRestOfTheFile) {
    restartWith("; mine\r\n[x]\r\nr5=9\r\n\r\n[c1]\r\nr1=0.0294\r\nr5=30\r\n");
    find<platform::TextSpinBox>("r5")->setText(QString());
    find<platform::TextSpinBox>("r3")->setText(QString());
    const QByteArray file = closeWindow();
    EXPECT_TRUE(file.startsWith("; mine\r\n[x]\r\nr5=9\r\n\r\n[c1]\r\nr1=0.029\r\nr5=1\r\nleft="))
        << file.toStdString();
    EXPECT_TRUE(file.contains("\r\nr3=0\r\n"));
    EXPECT_TRUE(file.endsWith("r13=3\r\n"));
}

// Rates are shown and written with the system's decimal separator, a comma here. A file written
// with a decimal point still reads, so r1=0.015 shows 0,015.
TEST_F(SettingsFileTest, RatesFollowTheSystemSeparatorAndReadUnderTheOther) {
    window.reset();
    platform::FormatSettings::pin(kGerman);
    programFolder.write("cal.ini", "[c1]\r\nr1=0.015\r\nr2=0,5\r\n");
    openWindow();
    EXPECT_EQ(text("r1"), QStringLiteral("0,015"));
    EXPECT_EQ(text("r2"), QStringLiteral("0,5"));
    const QByteArray file = closeWindow();
    EXPECT_TRUE(file.contains("\r\nr1=0,015\r\nr2=0,5\r\n")) << file.toStdString();
}

// On a 1024 by 768 screen, left 604 with top fitsTop is kept, while one pixel further both ways
// resets both coordinates to 0. A place partly on screen, like -100,-50, is kept, and one wholly
// off screen goes to 0,0. One extreme coordinate alone resets only itself, while the other keeps
// its default. Widths below 400, at 0 or wider than the screen leave 400, and 500 is taken.
// Heights of -5 or 769 are ignored, and a height 30 taller is taken.
TEST_F(SettingsFileTest, TheWindowComesBackOntoTheScreen) {
    services.screen = QSize(1024, 768);
    const int height = outer().height();
    // fitsTop leaves 40 pixels between the bottom of the frame and the bottom of the screen.
    const int fitsTop = 768 - height - 40;
    struct Case {
        QByteArray file;
        QPoint at;
        int width;
    } cases[] = {
        {"left=604\r\ntop=" + QByteArray::number(fitsTop), {604, fitsTop}, 400},
        {"left=605\r\ntop=" + QByteArray::number(fitsTop + 1), {0, 0}, 400},
        {"left=-100\r\ntop=-50", {-100, -50}, 400},
        {"left=-400\r\ntop=" + QByteArray::number(-height), {0, 0}, 400},
        {"left=2147483000\r\ntop=-2147483000", {0, 0}, 400},
        {"left=2147483647", {0, 166}, 400},
        {"top=2147483647", {520, 0}, 400},
        {"left=2147483400\r\ntop=2147483400", {0, 0}, 400},
        {"left=-2147483648", {0, 166}, 400},
        {"top=-2147483648", {520, 0}, 400},
        {"left=-2147483648\r\ntop=-2147483648", {0, 0}, 400},
        {"left=10\r\ntop=20\r\nwidth=100", {10, 20}, 400},
        {"left=10\r\ntop=20\r\nwidth=500", {10, 20}, 500},
        {"left=10\r\ntop=20\r\nwidth=0\r\nheight=-5", {10, 20}, 400},
        {"left=10\r\ntop=20\r\nwidth=1025\r\nheight=769", {10, 20}, 400},
    };
    for (const auto& c : cases) {
        restartWith("[c1]\r\n" + c.file + "\r\n");
        EXPECT_EQ(window->pos(), c.at) << c.file.toStdString();
        EXPECT_EQ(outer(), QSize(c.width, height)) << c.file.toStdString();
    }
    restartWith("[c1]\r\nheight=" + QByteArray::number(height + 30) + "\r\n");
    EXPECT_EQ(outer().height(), height + 30);
}

// With a folder where the file should be, the close shows one error naming the full path, still
// hides the window and leaves the folder. A program folder that does not exist gives the same
// error for gone/cal.ini and is not created.
TEST_F(SettingsFileTest, AFileThatCannotBeWrittenShowsItsErrorAndTheWindowStillCloses) {
    window.reset();
    programFolder.makeFolder("cal.ini");
    openWindow();
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(services.texts("error"),
              QStringList{QStringLiteral("Unable to write to ") + programFolder.path("cal.ini")});
    EXPECT_TRUE(QFileInfo(programFolder.path("cal.ini")).isDir());

    // Drops the first error so the second check sees only the new one.
    services.clear();
    services.program = programFolder.path("gone/");
    openWindow();
    window->close();
    EXPECT_EQ(services.texts("error"), QStringList{QStringLiteral("Unable to write to ") +
                                                   programFolder.path("gone/cal.ini")});
    EXPECT_FALSE(programFolder.exists("gone"));
}

TEST_F(SettingsFileTest, WithoutTheProgramsFolderNoFileIsReadAndTheCloseSaysNoneCanBeWritten) {
    // The current folder holds a settings file, and it is not the program's.
    const QByteArray file = "[c1]\r\nleft=30\r\ntop=50\r\nr1=0.5\r\nr13=7\r\n";
    programFolder.write("cal.ini", file);
    // Without a program folder nothing is read, not even the cal.ini in the current folder, so the
    // place and r1 and r13 stay at their design values.
    restartWithoutProgramFolder();
    EXPECT_EQ(window->pos(), QPoint(520, 166));
    EXPECT_EQ(find<platform::FloatSpinEdit>("r1")->value(), 0.029);
    EXPECT_EQ(find<platform::SpinEdit>("r13")->value(), 3);

    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(services.texts("error"), QStringList{QStringLiteral("Unable to write to cal.ini")});
    EXPECT_EQ(programFolder.read("cal.ini"), file);
    // Listing hidden entries too shows that no other file was left beside cal.ini.
    EXPECT_EQ(QDir(programFolder.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"cal.ini"});
}

// Capping file size at the old file's length makes the longer new file fail to write. The error is
// shown, the window still closes, and the old bytes remain.
TEST_F(SettingsFileTest, AFullDiskShowsItsErrorAndKeepsTheOldFile) {
    const QByteArray old = "[c1]\r\nleft=100\r\n";
    restartWith(old);
    {
        // The limit ends with this scope, so only the close runs under it.
        const testing_support::FileSizeLimit full(rlim_t(old.size()));
        ASSERT_TRUE(full.inEffect());
        window->close();
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(services.texts("error"),
              QStringList{QStringLiteral("Unable to write to ") + programFolder.path("cal.ini")});
    EXPECT_EQ(programFolder.read("cal.ini"), old);
}

// A minimised window writes the place it had before, 100,50 at width 400.
TEST_F(SettingsFileTest, AMinimisedWindowWritesItsLastNormalPlace) {
    restartWith("[c1]\r\nleft=100\r\ntop=50\r\n");
    window->showMinimized();
    // Waits until the window is really minimised before closing.
    QTRY_VERIFY(window->isMinimized());
    const QByteArray file = closeWindow();
    EXPECT_TRUE(file.contains("left=100\r\ntop=50\r\nwidth=400\r\n")) << file.toStdString();
}

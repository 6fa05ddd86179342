/*
 * Tests saving and opening the nine target and stop-loss percentages as .kvi files, and the action
 * that resets them to their design values. Each test plants the answer the save or open dialog
 * will return, then triggers N4 or N3. It then checks the files on disk, the fields, the Memo2
 * line buffer and what `services` recorded. `services` keeps each dialog as "start
 * folder|filter|start file" and each message as its text. Files go in a subfolder of a temporary
 * program folder that `programFolder` manages, so every test starts from an empty tree.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

#include "platform/memo_lines.h"
#include "tests/calculator/field_lists.h"
#include "tests/calculator/window_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

// Subfolder of the program folder where both dialogs start; the save and open actions create it on
// demand.
const QString kFolder = QStringLiteral("목표손절옵션");
// The filter string passed to both dialogs; it is the middle part of every recorded dialog text.
const QString kFilter = QStringLiteral("*.kvi (*.kvi);;*.* (*)");
// The message expected once for each failed save attempt.
const QString kNotSaved = QStringLiteral("옵션 파일을 저장하지 못했습니다.");

using field_lists::kPanelNumbers;
using field_lists::kTargetOptions;

}  // namespace

// Adds helpers that read and set the nine option fields and that drive the save and open actions
// through the recorded dialog answers.
class OptionFilesTest : public WindowTest {
protected:
    // Resolves the option subfolder inside the temporary program folder, so the path changes with
    // each test's fixture.
    QString folder() const { return programFolder.path(kFolder); }
    QString inFolder(const QString& name) const { return folder() + QLatin1Char('/') + name; }

    // The nine percentages r5 ... r13 as they show.
    QStringList targets() const {
        QStringList out;
        // Walks kTargetOptions in its declared order, which is also the line order of a .kvi file.
        for (const auto& f : kTargetOptions) out << text(f.name);
        return out;
    }
    // Takes one value per entry of kTargetOptions, in the same order; `values` must hold at least
    // that many entries.
    void setTargets(const QStringList& values) {
        int i = 0;
        for (const auto& f : kTargetOptions)
            find<platform::TextSpinBox>(f.name)->setText(values[i++]);
    }
    // The design value of each field as text, which is what a fresh window and the defaults action
    // show.
    static QStringList designTargets() {
        QStringList out;
        for (const auto& f : kTargetOptions) out << QString::number(f.design);
        return out;
    }
    // Memo2 is the line buffer that saved and opened files pass through, so its lines show what
    // the last save or open handled.
    QStringList bufferLines() const { return platform::lines(*find<QPlainTextEdit>("Memo2")); }
    // The answer is read by the save dialog when N4 runs; an empty answer is how these tests
    // cancel it.
    void save(const QString& answer) {
        services.saveAnswer = answer;
        window->N4->trigger();
    }
    // Same as save() for the open dialog and N3.
    void open(const QString& answer) {
        services.openAnswer = answer;
        window->N3->trigger();
    }
};

TEST_F(OptionFilesTest, SavesTheNineValuesAsCrLfLinesThroughTheLineBuffer) {
    save(inFolder("a"));
    // The save dialog starts in the option folder with an empty file name.
    EXPECT_EQ(services.texts("save"), QStringList{folder() + "|" + kFilter + "|"});
    // Nine lines in kTargetOptions order, each ended by CR LF, including the last.
    EXPECT_EQ(programFolder.read(kFolder + "/a.kvi"),
              QByteArray("25\r\n50\r\n75\r\n10\r\n5\r\n25\r\n50\r\n2\r\n3\r\n"));
    EXPECT_EQ(bufferLines(), designTargets());

    // What each spin edit reports, unclamped; a text that is no number reports 1.
    setTargets({"0", "250", "-3", "abc", "", "$10", "7", "8", "9"});
    save(inFolder("b.kvi"));
    EXPECT_EQ(programFolder.read(kFolder + "/b.kvi"),
              QByteArray("0\r\n250\r\n-3\r\n1\r\n1\r\n16\r\n7\r\n8\r\n9\r\n"));
    // A successful save shows no message.
    EXPECT_TRUE(services.texts("message").isEmpty());
}

// ".kvi" is appended only when the last path part does not contain it in any letter case. It may
// sit anywhere in that part, so "a.kvi.txt" is kept. "c.kv" becomes "c.kv.kvi", and "x.kvi/a"
// becomes "x.kvi/a.kvi".
TEST_F(OptionFilesTest, KviIsSoughtInTheFileNameOnly) {
    // Makes x.kvi a folder, so the x.kvi/a case can write inside it.
    programFolder.makeFolder(kFolder + "/x.kvi");
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"a", "a.kvi"},     {"A.KVI", "A.KVI"},         {"a.kvi.txt", "a.kvi.txt"},
        {"b.Kvi", "b.Kvi"}, {"x.kvi/a", "x.kvi/a.kvi"}, {"c.kv", "c.kv.kvi"},
    };
    for (const auto& c : cases) {
        save(inFolder(QString::fromLatin1(c.chosen)));
        EXPECT_TRUE(QFileInfo(inFolder(QString::fromLatin1(c.written))).isFile()) << c.chosen;
    }
    // Confirms the folder part's ".kvi" did not stop the extension being added.
    EXPECT_FALSE(QFileInfo::exists(inFolder("x.kvi/a")));
}

TEST_F(OptionFilesTest, ReplacesAnExistingFileWithoutAQuestion) {
    // The old content is longer than the new, so the exact comparison below also proves the file
    // is truncated.
    programFolder.write(kFolder + "/a.kvi", "old bytes that are longer than the new ones");
    save(inFolder("a.kvi"));
    EXPECT_EQ(programFolder.read(kFolder + "/a.kvi"),
              QByteArray("25\r\n50\r\n75\r\n10\r\n5\r\n25\r\n50\r\n2\r\n3\r\n"));
    EXPECT_TRUE(services.texts("message").isEmpty());
}

// Cancelling either dialog still creates the empty option folder but changes neither the buffer
// nor the fields.
TEST_F(OptionFilesTest, CancellingMakesOnlyTheFolder) {
    const QStringList before = bufferLines();
    save(QString());
    open(QString());
    EXPECT_TRUE(QFileInfo(folder()).isDir());
    EXPECT_TRUE(QDir(folder()).isEmpty());
    EXPECT_EQ(bufferLines(), before);
    EXPECT_EQ(targets(), designTargets());
    EXPECT_EQ(services.texts("open"), QStringList{folder() + "|" + kFilter + "|"});
}

// Saving over a folder fails, and so does saving into a subfolder that does not exist. Each
// failure gives one message, the folder stays, and the missing subfolder is not created.
TEST_F(OptionFilesTest, AFailedSaveSaysSoAndKeepsTheFileThatWasThere) {
    programFolder.makeFolder(kFolder + "/taken.kvi");
    save(inFolder("taken.kvi"));
    save(inFolder("missing/a"));
    EXPECT_EQ(services.texts("message"), QStringList({kNotSaved, kNotSaved}));
    EXPECT_TRUE(QFileInfo(inFolder("taken.kvi")).isDir());
    EXPECT_FALSE(QFileInfo::exists(inFolder("missing")));
}

// The 33 bytes of a saved file exceed the 8-byte limit, so both the replacement and the new file
// fail. Listing hidden entries too shows that no partial or temporary file is left behind.
TEST_F(OptionFilesTest, AFullDiskSaysSoAndKeepsTheFileThatWasThere) {
    programFolder.write(kFolder + "/old.kvi", "30\r\n60\r\n");
    {
        // The limit holds only inside this block, so the reads after it are not restricted.
        const testing_support::FileSizeLimit full(8);
        // Stops the test instead of passing vacuously where the limit could not be applied.
        ASSERT_TRUE(full.inEffect());
        save(inFolder("old.kvi"));
        save(inFolder("new"));
    }
    EXPECT_EQ(services.texts("message"), QStringList({kNotSaved, kNotSaved}));
    EXPECT_EQ(programFolder.read(kFolder + "/old.kvi"), QByteArray("30\r\n60\r\n"));
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"old.kvi"});
}

TEST_F(OptionFilesTest, AFolderThatCannotBeMadeStillShowsTheDialog) {
    // A plain file takes the folder's path, so the folder cannot be made.
    programFolder.write(kFolder, "a file where the folder would be");
    save(QString());
    EXPECT_EQ(services.texts("save").size(), 1);
    EXPECT_TRUE(services.texts("message").isEmpty());
}

// Fields are set in order from the file's lines until a line is not a whole number; later fields
// keep their values and extra lines are ignored. CR LF, LF and lone CR all end lines. Opened
// values are clamped when shown (0 → 1, 250 → 100). A "$" or "0x" prefix reads as hexadecimal
// ("$19" → 25, " 0x20" → 32). A leading blank is accepted but a trailing one stops the load at
// once ("25 ").
TEST_F(OptionFilesTest, OpenTakesLinesUpToTheFirstThatIsNoWholeNumber) {
    const QStringList start{"11", "12", "13", "14", "15", "16", "17", "18", "19"};
    const QStringList all{"30", "60", "70", "20", "7", "30", "40", "4", "6"};
    // 50 << 20 is 52,428,800 bytes after an 8-byte header, far more than the buffer takes in.
    const QByteArray picture = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(50 << 20, '\x7f');
    struct Case {
        QByteArray file;
        QStringList shown;
        const char* firstLine;  // of the line buffer afterwards
    } cases[] = {
        {"30\r\n60\r\n70\r\n20\r\n7\r\n30\r\n40\r\n4\r\n6\r\n", all, "30"},
        {"30\n60\n70\n20\n7\n30\n40\n4\n6\n", all, "30"},
        {"30\r60\r70\r20\r7\r30\r40\r4\r6", all, "30"},
        {"30\r\n60\r\n70\r\n20\r\n7\r\n30\r\n40\r\n4\r\n6\r\nmore\r\n99\r\n", all, "30"},
        {"30\r\n60\r\n70\r\n20\r\n7\r\n30\r\n40\r\n4\r\n", all.mid(0, 8) + start.mid(8), "30"},
        {"30\r\n60\r\n70\r\n20\r\nword\r\n30\r\n40\r\n4\r\n6\r\n", all.mid(0, 4) + start.mid(4),
         "30"},
        {"25 \r\n60\r\n", start, "25 "},
        {"0\r\n250\r\n", QStringList{"1", "100"} + start.mid(2), "0"},
        {"$19\r\n 0x20\r\n", QStringList{"25", "32"} + start.mid(2), "$19"},
        {"", start, ""},
        {picture, start, nullptr},
    };
    for (const auto& c : cases) {
        // Resets the fields for each case, so fields a file did not reach show the start values.
        setTargets(start);
        programFolder.write(kFolder + "/o.kvi", c.file);
        open(inFolder("o.kvi"));
        // The first 30 bytes of the file label a failing case.
        EXPECT_EQ(targets(), c.shown) << c.file.left(30).toStdString();
        // The binary case has no Latin-1 first line to compare, so only its field values are
        // checked.
        if (c.firstLine) {
            EXPECT_EQ(bufferLines().front(), QString::fromLatin1(c.firstLine));
        }
    }
    EXPECT_EQ(bufferLines().size(), 3);  // the picture's first megabyte, in three lines
    EXPECT_TRUE(services.texts("message").isEmpty());
}

// A path that is a folder and a path that does not exist both leave the buffer and fields
// untouched, with no message.
TEST_F(OptionFilesTest, AFileThatCannotBeReadChangesNothing) {
    platform::setLines(*find<QPlainTextEdit>("Memo2"), {"kept"});
    programFolder.makeFolder(kFolder + "/folder.kvi");
    for (const char* name : {"folder.kvi", "missing.kvi"}) {
        open(inFolder(QString::fromLatin1(name)));
        EXPECT_EQ(bufferLines(), QStringList{"kept"}) << name;
        EXPECT_EQ(targets(), designTargets());
    }
    EXPECT_TRUE(services.texts("message").isEmpty());
}

// The open dialog offers the file opened last, even after a cancelled open; the save dialog always
// starts with an empty file name.
TEST_F(OptionFilesTest, OpenOffersTheFileOpenedLastAndSaveAnEmptyName) {
    programFolder.write(kFolder + "/o.kvi", "30\r\n");
    open(inFolder("o.kvi"));
    open(QString());
    save(inFolder("s"));
    save(QString());
    EXPECT_EQ(services.texts("open"),
              QStringList({folder() + "|" + kFilter + "|",
                           folder() + "|" + kFilter + "|" + inFolder("o.kvi")}));
    EXPECT_EQ(services.texts("save"),
              QStringList({folder() + "|" + kFilter + "|", folder() + "|" + kFilter + "|"}));
}

// The defaults action restores only the nine percentages. It leaves CheckBox1 and the
// kPanelNumbers fields as they were and creates no folder.
TEST_F(OptionFilesTest, DefaultsResetOnlyTheNinePercentages) {
    setTargets({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    find<QCheckBox>("CheckBox1")->setChecked(true);
    QStringList costs;
    for (const auto& f : kPanelNumbers) {
        find<platform::TextSpinBox>(f.name)->setText(QStringLiteral("77"));
        costs << text(f.name);
    }
    window->Default1->trigger();
    EXPECT_EQ(targets(), designTargets());
    EXPECT_TRUE(find<QCheckBox>("CheckBox1")->isChecked());
    QStringList after;
    for (const auto& f : kPanelNumbers) after << text(f.name);
    EXPECT_EQ(after, costs);
    EXPECT_FALSE(QFileInfo::exists(folder()));
}

// With no program folder, both dialogs get an empty start folder, so the dialog picks its own, and
// nothing is created.
TEST_F(OptionFilesTest, WithoutTheProgramsFolderTheDialogsStartWhereQtChoosesAndMakeNothing) {
    restartWithoutProgramFolder();
    save(QString());
    open(QString());
    EXPECT_EQ(services.texts("save"), QStringList{"|" + kFilter + "|"});
    EXPECT_EQ(services.texts("open"), QStringList{"|" + kFilter + "|"});
    EXPECT_EQ(QDir(programFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

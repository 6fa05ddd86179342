/*
 * Tests the platform services. errorBoxText's full stop is checked first. runHandler and silently
 * are checked against a RecordingServices that keeps the texts shown. Then the Qt services are
 * tested through qtServices(): message and confirm boxes are answered by a BoxAnswer, and file
 * dialogs by a polling timer. openUrl starts an xdg-open script placed on a sandbox PATH, and
 * tempFolder is fed TMPDIR values. ScopedEnvironment puts each changed environment variable back
 * when a test or row ends. The application title set in one test stays in force for later boxes.
 */
#include "platform/services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/support/box_answer.h"
#include "tests/support/recording_services.h"
#include "tests/support/sandbox.h"

using namespace platform;
using testing_support::BoxAnswer;
using testing_support::SeenBox;

// The full stop is added only when the last character sorts after '.'. 'e' and the Korean syllable
// do, so they get one. ')' (0x29) sorts before '.' (0x2E), so it is left alone, as is a text that
// already ends in '.'. Empty text stays empty.
TEST(ErrorBoxText, AddsAFullStopAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(errorBoxText(QStringLiteral("'x' is not a valid integer value")),
              QStringLiteral("'x' is not a valid integer value."));
    EXPECT_EQ(errorBoxText(QStringLiteral("done.")), QStringLiteral("done."));
    EXPECT_EQ(errorBoxText(QStringLiteral("value (x)")), QStringLiteral("value (x)"));
    EXPECT_EQ(errorBoxText(QStringLiteral("오류")), QStringLiteral("오류."));
    EXPECT_EQ(errorBoxText(QString()), QString());
}

// An Error and a std::runtime_error both reach the error box with their message. A handler that
// throws nothing shows nothing, so exactly two texts are recorded.
TEST(RunHandler, ShowsWhatEscapesInTheErrorBox) {
    testing_support::RecordingServices services;
    runHandler(services, [] { throw Error(QStringLiteral("boom")); });
    runHandler(services, [] { throw std::runtime_error("plain"); });
    runHandler(services, [] {});
    EXPECT_EQ(services.texts("error"), QStringList({"boom", "plain"}));
}

TEST(Silently, SwallowsAndGoesOn) {
    int after = 0;
    // Reaching the increment proves the Error did not leave silently.
    silently([] { throw Error(QStringLiteral("x")); });
    ++after;
    EXPECT_EQ(after, 1);
}

TEST(QtServices, MessageBoxesHaveTheirCaptionIconAndButtons) {
    setApplicationTitle(QStringLiteral("KV 주식계산기"));
    // The box is modal and the call blocks until it is answered, so the BoxAnswer is set up before
    // the call; it presses the named button and keeps what the box showed.
    BoxAnswer answer(QStringLiteral("OK"));
    qtServices().message(QStringLiteral("수량이 기록되지 않았습니다."));
    const SeenBox& seen = answer.seen();
    ASSERT_TRUE(seen.shown);
    EXPECT_FALSE(seen.forced);
    EXPECT_EQ(seen.title, QStringLiteral("KV 주식계산기"));
    EXPECT_EQ(seen.text, QStringLiteral("수량이 기록되지 않았습니다."));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringLiteral("OK|"));
    EXPECT_FALSE(seen.buttonIcons);

    BoxAnswer errorAnswer(QStringLiteral("OK"));
    // The error box runs its text through errorBoxText, so the full stop appears. Its title is the
    // one set above, and its icon is Critical where a plain message has none.
    qtServices().errorBox(QStringLiteral("'9e9' is not a valid integer value"));
    const SeenBox& error = errorAnswer.seen();
    ASSERT_TRUE(error.shown);
    EXPECT_FALSE(error.forced);
    EXPECT_EQ(error.title, QStringLiteral("KV 주식계산기"));
    EXPECT_EQ(error.text, QStringLiteral("'9e9' is not a valid integer value."));
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_FALSE(error.buttonIcons);
}

TEST(QtServices, ConfirmAnswersYesNoAndEscapeMeansNo) {
    BoxAnswer yes(QStringLiteral("&Yes"));
    EXPECT_TRUE(qtServices().confirm(QStringLiteral("delete?")));
    const SeenBox& seen = yes.seen();
    EXPECT_FALSE(seen.forced);
    EXPECT_EQ(seen.title, QStringLiteral("Confirm"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("&Yes|")));
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("&No|")));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("&Yes"));
    EXPECT_FALSE(seen.buttonIcons);

    BoxAnswer no(QStringLiteral("&No"));
    EXPECT_FALSE(qtServices().confirm(QStringLiteral("delete?")));
    EXPECT_FALSE(no.seen().forced);

    // No button is named here; Escape closes the box, and confirm counts that as No.
    BoxAnswer escape(QString(), Qt::Key_Escape);
    EXPECT_FALSE(qtServices().confirm(QStringLiteral("delete?")));
    EXPECT_TRUE(escape.seen().shown);
    EXPECT_FALSE(escape.seen().forced);
}

TEST(QtServices, FoldersEndWithASeparator) {
    EXPECT_TRUE(qtServices().programFolder().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(qtServices().tempFolder().endsWith(QLatin1Char('/')));
}

namespace {
// What a file dialog showed when it opened.
struct DialogSeen {
    // What the dialog showed before the answer changed it: its title, chosen filter, folder and
    // preselected files.
    QString title, filter, folder;
    QStringList files;
    // False when the dialog was set not to ask before overwriting.
    bool asks = true;
};

// Reads the file dialog that is shown, then picks a filter and a file and accepts, or cancels
// when no file is given.
// Waits for the dialog rather than for a fixed time, and asserts nothing while it is open.
void answerNextFileDialog(DialogSeen& seen, const QString& filter, const QString& file) {
    // The dialog's modal loop blocks the test, so a timer with no parent looks for it every 10 ms
    // from inside that loop.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, filter, file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Until a visible modal QFileDialog is found, the tick does nothing and the timer keeps
        // running.
        if (!dialog || !dialog->isVisible()) return;
        // Stopping at the first sighting keeps one call from answering two dialogs; deleteLater
        // frees the timer once this slot has returned.
        poll->deleteLater();
        poll->stop();
        // The state is read before the filter and file are chosen, so it records how the dialog
        // opened.
        seen.title = dialog->windowTitle();
        seen.filter = dialog->selectedNameFilter();
        seen.folder = dialog->directory().absolutePath();
        seen.files = dialog->selectedFiles();
        seen.asks = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        // An empty file name means cancel.
        if (file.isEmpty()) return dialog->reject();
        dialog->selectNameFilter(filter);
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    poll->start(10);
}
}  // namespace

// A FileDialog keeps its file and filter from one call to the next. The first save opens on the
// first filter and the given folder, does not confirm overwriting, and stores the answer's file
// and filter. A cancelled second save returns false, keeps the file, and had opened on the stored
// filter. An open dialog preselects its given file, has a different title, and accepts a name
// whose file does not exist.
TEST(QtServices, FileDialogsKeepTheirFileAndFilterForTheRun) {
    testing_support::Sandbox box;
    box.write("a.kvi", "1\r\n");
    box.write("b.txt", "2\r\n");
    const QString folder = QDir(box.path()).absolutePath();
    const QString kvi = QStringLiteral("*.kvi (*.kvi)");
    const QString all = QStringLiteral("*.* (*)");

    FileDialog save{kvi + QStringLiteral(";;") + all, folder, QString(), QString()};
    DialogSeen first;
    answerNextFileDialog(first, all, box.path("b.txt"));
    EXPECT_TRUE(qtServices().saveFile(save));
    EXPECT_EQ(first.filter, kvi);
    EXPECT_EQ(first.folder, folder);
    EXPECT_FALSE(first.asks);
    EXPECT_FALSE(first.title.isEmpty());
    EXPECT_EQ(save.fileName, box.path("b.txt"));
    EXPECT_EQ(save.selectedFilter, all);

    DialogSeen again;
    answerNextFileDialog(again, QString(), QString());
    EXPECT_FALSE(qtServices().saveFile(save));
    EXPECT_EQ(again.filter, all);
    EXPECT_EQ(save.fileName, box.path("b.txt"));

    FileDialog open{save.filter, folder, box.path("a.kvi"), QString()};
    DialogSeen opened;
    answerNextFileDialog(opened, kvi, box.path("missing.kvi"));
    EXPECT_TRUE(qtServices().openFile(open));
    EXPECT_EQ(opened.files, QStringList{box.path("a.kvi")});
    EXPECT_NE(opened.title, first.title);
    EXPECT_EQ(open.fileName, box.path("missing.kvi"));  // no test that the file exists
}

namespace {
// Environment variables for one test; the old values come back at its end.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    // Each variable goes back to its value before the first change, or is removed if it was not
    // set.
    ~ScopedEnvironment() {
        for (const auto& [name, old] : saved_) {
            if (old)
                qputenv(name.c_str(), *old);
            else
                qunsetenv(name.c_str());
        }
    }
    // QFile::encodeName turns the path into the bytes the file system expects.
    void set(const char* name, const QString& value) { set(name, QFile::encodeName(value)); }
    void set(const char* name, const QByteArray& value) {
        remember(name);
        qputenv(name, value);
    }
    void unset(const char* name) {
        remember(name);
        qunsetenv(name);
    }

private:
    void remember(const char* name) {
        // Only the first value is remembered, so setting a name twice still restores the value
        // from before the test.
        if (saved_.count(name)) return;
        saved_[name] =
            qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    std::map<std::string, std::optional<QByteArray>> saved_;
};
}  // namespace

// Without a desktop session Qt hands a web address to the first "xdg-open" on PATH.
TEST(QtServices, OpenUrlHandsTheExactAddressToTheDesktopsOpenerAndDoesNotWait) {
    const QString address =
        QStringLiteral("https://www.kv-support.example/kestavo/word_bbs/qna_write.php");
    testing_support::Sandbox sandbox;
    for (const char* folder : {"bin", "empty", "home/.config", "home/.local/share", "share", "etc"})
        sandbox.makeFolder(QString::fromLatin1(folder));
    // Home, the XDG folders and PATH all point into the sandbox. The desktop variables are unset
    // so Qt takes its no-desktop route to xdg-open.
    ScopedEnvironment env;
    env.set("HOME", sandbox.path("home"));
    env.set("XDG_CONFIG_HOME", sandbox.path("home/.config"));
    env.set("XDG_DATA_HOME", sandbox.path("home/.local/share"));
    env.set("XDG_DATA_DIRS", sandbox.path("share"));
    env.set("XDG_CONFIG_DIRS", sandbox.path("etc"));
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "BROWSER", "DEFAULT_BROWSER", "SNAP"})
        env.unset(name);

    // No opener and no browser: a plain failure, nothing shown, nothing waited for.
    env.set("PATH", sandbox.path("empty"));
    EXPECT_FALSE(qtServices().openUrl(address));

    // The stand-in records its arguments, then stays until the test lets it go.
    QString dir = sandbox.path();
    // Drops the final character of the sandbox path, so that '%1/seen' in the script has a single
    // separator.
    dir.chop(1);
    // Qt starts the desktop's opener from one command line split at blanks; the folders an
    // opener is installed in have none.
    if (dir.contains(QLatin1Char(' ')))
        GTEST_SKIP() << "the temporary folder's path holds a blank: " << dir.toStdString();
    // The script writes each argument on a line of its own to "seen" and creates "written". It
    // then waits up to 300 × 0.1 s = 30 s for "release", and creates "done" when it ends.
    const QString opener = QStringLiteral(R"(#!/bin/sh
printf '%s\n' "$@" > '%1/seen'
: > '%1/written'
i=0
while [ ! -e '%1/release' ] && [ "$i" -lt 300 ]; do /bin/sleep 0.1; i=$((i + 1)); done
: > '%1/done'
)");
    sandbox.write(QStringLiteral("bin/xdg-open"), opener.arg(dir).toUtf8());
    // The script needs the owner's execute permission to be started from PATH.
    QFile::setPermissions(sandbox.path(QStringLiteral("bin/xdg-open")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.set("PATH", sandbox.path("bin"));

    EXPECT_TRUE(qtServices().openUrl(address));
    // openUrl returns once the opener has started, so the test waits for "written" before reading
    // "seen".
    EXPECT_TRUE(QTest::qWaitFor([&] { return sandbox.exists(QStringLiteral("written")); }, 10000));
    EXPECT_EQ(QString::fromUtf8(sandbox.read(QStringLiteral("seen"))), address + QLatin1Char('\n'));
    // "done" can appear only after "release" is written, so its absence here shows openUrl did not
    // wait for the opener to end.
    EXPECT_FALSE(sandbox.exists(QStringLiteral("done"))) << "openUrl waited for the opener";
    // Writing "release" lets the script end now instead of running out its 30 seconds.
    sandbox.write(QStringLiteral("release"), {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return sandbox.exists(QStringLiteral("done")); }, 10000));
}

// A TMPDIR that exists gives its canonical path with a trailing '/'. A missing folder, or a link
// whose target "gone" was never made, gives an empty string and no other folder.
TEST(QtServices, TheTemporaryFolderIsNeverMadeUpWhenTheSystemNamesNone) {
    testing_support::Sandbox box;
    box.makeFolder("tmp");
    ASSERT_TRUE(QFile::link(box.path("gone"), box.path("dangling")));
    const QString real = QFileInfo(box.path("tmp")).canonicalFilePath() + QLatin1Char('/');
    const struct {
        QString tmpdir, folder;
    } rows[] = {
        {box.path("tmp"), real},
        {box.path("missing"), QString()},
        {box.path("dangling"), QString()},
    };
    for (const auto& row : rows) {
        ScopedEnvironment env;
        env.set("TMPDIR", row.tmpdir);
        EXPECT_EQ(qtServices().tempFolder(), row.folder) << row.tmpdir.toStdString();
    }
}

// The folder's bytes cannot be held in a QString. For it and for a link to it, tempFolder must
// still give a non-empty name through which a written file lands in the real folder. The file is
// removed so the next row starts without it.
TEST(QtServices, ATemporaryFolderWhoseNameQtCannotHoldIsReachedAllTheSame) {
    testing_support::Sandbox box;
    const QByteArray folder = box.makeUnnamableFolder();
    std::filesystem::create_directory_symlink(folder.toStdString(), box.path("link").toStdString());
    for (const QByteArray& tmpdir : {folder, QFile::encodeName(box.path("link"))}) {
        ScopedEnvironment env;
        env.set("TMPDIR", tmpdir);
        const QString name = qtServices().tempFolder();
        ASSERT_FALSE(name.isEmpty()) << tmpdir.constData();
        saveFile(name + "lum_check.txx", "x");
        EXPECT_TRUE(std::filesystem::is_regular_file(folder.toStdString() + "/lum_check.txx"));
        std::filesystem::remove(folder.toStdString() + "/lum_check.txx");
    }
}

// The option-file dialogs in a program folder that Qt cannot name.
TEST(QtServices, AFileDialogOpensInAFolderQtCannotNameAndItsChoiceLandsThere) {
    testing_support::Sandbox box;
    const QByteArray folder = box.makeUnnamableFolder();
    // reachableFolder gives a name that leads into the unnamable folder. A subfolder with a Korean
    // name is made there for the dialog to open in.
    const QString reached = reachableFolder(folder) + QStringLiteral("목표손절옵션");
    ASSERT_TRUE(QDir().mkdir(reached));

    FileDialog save{QStringLiteral("*.kvi (*.kvi)"), reached, QString(), QString()};
    DialogSeen seen;
    answerNextFileDialog(seen, QString(), QStringLiteral("a.kvi"));
    ASSERT_TRUE(qtServices().saveFile(save));
    EXPECT_EQ(seen.folder, reached);
    // The dialog's file name, joined with that folder, must save into the real folder on disk.
    saveFile(save.fileName, "5\r\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.toStdString() + "/목표손절옵션/a.kvi"))
        << save.fileName.toStdString();
}

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/error.h"
#include "platform/services.h"
#include "tests/support/recording_services.h"
#include "tests/support/sandbox.h"

using namespace platform;

TEST(ErrorBoxText, AddsAFullStopAfterCharactersThatSortAfterIt) {
    EXPECT_EQ(errorBoxText(QStringLiteral("'x' is not a valid integer value")),
              QStringLiteral("'x' is not a valid integer value."));
    EXPECT_EQ(errorBoxText(QStringLiteral("done.")), QStringLiteral("done."));
    EXPECT_EQ(errorBoxText(QStringLiteral("value (x)")), QStringLiteral("value (x)"));
    EXPECT_EQ(errorBoxText(QStringLiteral("오류")), QStringLiteral("오류."));
    EXPECT_EQ(errorBoxText(QString()), QString());
}

TEST(RunHandler, ShowsWhatEscapesInTheErrorBox) {
    testing_support::RecordingServices services;
    runHandler(services, [] { throw Error(QStringLiteral("boom")); });
    runHandler(services, [] { throw std::runtime_error("plain"); });
    runHandler(services, [] {});
    EXPECT_EQ(services.texts("error"), QStringList({"boom", "plain"}));
}

TEST(Silently, SwallowsAndGoesOn) {
    int after = 0;
    silently([] { throw Error(QStringLiteral("x")); });
    ++after;
    EXPECT_EQ(after, 1);
}

namespace {
// Reads the box that is shown, then presses the button with the given text.
struct BoxSeen {
    QString title, text, buttons, defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

void answerNextBox(BoxSeen& seen, const QString& press, int key = 0) {
    QTimer::singleShot(50, [&seen, press, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (auto* b : box->buttons()) seen.buttons += b->text() + QLatin1Char('|');
        if (box->defaultButton()) seen.defaultButton = box->defaultButton()->text();
        if (key) {
            QKeyEvent ev(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(box, &ev);
            return;
        }
        for (auto* b : box->buttons())
            if (b->text() == press) b->click();
    });
}
}  // namespace

TEST(QtServices, MessageBoxesHaveTheirCaptionIconAndButtons) {
    setApplicationTitle(QStringLiteral("KV 주식계산기"));
    BoxSeen seen;
    answerNextBox(seen, QStringLiteral("OK"));
    qtServices().message(QStringLiteral("수량이 기록되지 않았습니다."));
    EXPECT_EQ(seen.title, QStringLiteral("KV 주식계산기"));
    EXPECT_EQ(seen.text, QStringLiteral("수량이 기록되지 않았습니다."));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringLiteral("OK|"));

    BoxSeen error;
    answerNextBox(error, QStringLiteral("OK"));
    qtServices().errorBox(QStringLiteral("'9e9' is not a valid integer value"));
    EXPECT_EQ(error.title, QStringLiteral("KV 주식계산기"));
    EXPECT_EQ(error.text, QStringLiteral("'9e9' is not a valid integer value."));
    EXPECT_EQ(error.icon, QMessageBox::Critical);
}

TEST(QtServices, ConfirmAnswersYesNoAndEscapeMeansNo) {
    BoxSeen seen;
    answerNextBox(seen, QStringLiteral("&Yes"));
    EXPECT_TRUE(qtServices().confirm(QStringLiteral("delete?")));
    EXPECT_EQ(seen.title, QStringLiteral("Confirm"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("&Yes|")));
    EXPECT_TRUE(seen.buttons.contains(QStringLiteral("&No|")));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("&Yes"));

    BoxSeen no;
    answerNextBox(no, QStringLiteral("&No"));
    EXPECT_FALSE(qtServices().confirm(QStringLiteral("delete?")));

    BoxSeen esc;
    answerNextBox(esc, QString(), Qt::Key_Escape);
    EXPECT_FALSE(qtServices().confirm(QStringLiteral("delete?")));
}

TEST(QtServices, FoldersEndWithASeparator) {
    EXPECT_TRUE(qtServices().programFolder().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(qtServices().tempFolder().endsWith(QLatin1Char('/')));
}

namespace {
// What a file dialog showed when it opened.
struct DialogSeen {
    QString title, filter, folder;
    QStringList files;
    bool asks = true;
};

// Reads the file dialog that is shown, then picks a filter and a file and accepts, or cancels
// when no file is given.
void answerNextFileDialog(DialogSeen& seen, const QString& filter, const QString& file) {
    QTimer::singleShot(50, [&seen, filter, file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen.title = dialog->windowTitle();
        seen.filter = dialog->selectedNameFilter();
        seen.folder = dialog->directory().absolutePath();
        seen.files = dialog->selectedFiles();
        seen.asks = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        if (file.isEmpty()) return dialog->reject();
        dialog->selectNameFilter(filter);
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}
}  // namespace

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

/*
 * Implements Services on Qt. qtServices() creates one QtServices on its first call and returns it
 * from then on. The message, error and confirm boxes share execPlain, and every box and dialog
 * takes the active window as its parent. The file dialogs load a FileDialog's state and write the
 * chosen file and filter back only on acceptance. The title lives in g_title and is read each time
 * a box is shown, so setApplicationTitle has to run before the first box for that box to get a
 * caption.
 */
#include "platform/services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QUrl>

#include "platform/about_box.h"
#include "platform/folders.h"

namespace platform {

namespace {

QString g_title;

// This is null when no window of the application is active, and the boxes and dialogs then open
// without a parent.
QWidget* dialogParent() { return QApplication::activeWindow(); }

// The buttons show their text only, whatever icons the style would put beside it.
int execPlain(QMessageBox& box) {
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());
    return box.exec();
}

class QtServices final : public Services {
public:
    void message(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok,
                        dialogParent());
        // Sets the caption to exactly "OK", whatever text the style or translation gives the
        // standard button.
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        execPlain(box);
    }

    void errorBox(const QString& description) override {
        QMessageBox box(QMessageBox::Critical, applicationTitle(), errorBoxText(description),
                        QMessageBox::Ok, dialogParent());
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        execPlain(box);
    }

    bool confirm(const QString& text) override {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
                        QMessageBox::Yes | QMessageBox::No, dialogParent());
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Yes"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&No"));
        box.setDefaultButton(QMessageBox::Yes);
        // Esc, like closing the box, answers No, so confirm returns false.
        box.setEscapeButton(QMessageBox::No);
        return execPlain(box) == QMessageBox::Yes;
    }

    bool openFile(FileDialog& dialog) override { return run(dialog, QFileDialog::AcceptOpen); }

    bool saveFile(FileDialog& dialog) override { return run(dialog, QFileDialog::AcceptSave); }

    bool openUrl(const QString& url) override {
        // In StrictMode a malformed address gives an invalid QUrl, and openUrl then returns false.
        return QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
    }

    bool startProgram(const QString& path) override {
        // The program runs with its own folder as its working directory, and the result only tells
        // whether the process started.
        return QProcess::startDetached(path, {}, QFileInfo(path).absolutePath());
    }

    void about(const AboutSettings& settings) override {
        showAboutBox(settings, *this, dialogParent());
    }

    QDateTime now() override { return QDateTime::currentDateTime(); }

    QSize screenSize() override {
        QScreen* screen = QGuiApplication::primaryScreen();
        // A fixed size is returned when Qt reports no primary screen.
        return screen ? screen->geometry().size() : QSize(1024, 768);
    }

    void setBusyCursor(bool busy) override {
        // Override cursors stack, so one call with false pops every level and undoes any number of
        // earlier busy calls at once.
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    }

    void processEvents() override { QCoreApplication::processEvents(); }

    QString programFolder() override {
        // Worked out on the first call and then kept for the life of the process.
        static const QString folder = runningProgramFolder();
        return folder;
    }

    // A folder that does not exist is no folder at all, never the root.
    QString tempFolder() override { return systemTempFolder(); }

private:
    static bool run(FileDialog& state, QFileDialog::AcceptMode mode) {
        // No caption of its own: the dialog takes its standard title.
        QFileDialog dialog(dialogParent(), QString(), state.folder, state.filter);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!state.fileName.isEmpty()) dialog.selectFile(state.fileName);
        if (!state.selectedFilter.isEmpty()) dialog.selectNameFilter(state.selectedFilter);
        // A cancelled dialog, or one with no file chosen, returns here before the state is
        // touched.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        state.fileName = dialog.selectedFiles().front();
        state.selectedFilter = dialog.selectedNameFilter();
        return true;
    }
};

}  // namespace

Services& qtServices() {
    static QtServices services;
    return services;
}

void setApplicationTitle(const QString& title) {
    g_title = title;
    QCoreApplication::setApplicationName(title);
}

QString applicationTitle() { return g_title; }

}  // namespace platform

#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>
#include <exception>

#include "platform/error.h"

namespace platform {

// A file dialog of a window, its state kept for the run.
struct FileDialog {
    QString filter;          // the entries, ";;" between them
    QString folder;          // where it starts
    QString fileName;        // offered when it opens; the chosen file once accepted
    QString selectedFilter;  // the entry picked last; empty for the first
};
struct AboutSettings;

// Everything the programs ask of the world outside their own windows. The window
// classes take one of these; tests hand in a recording fake.
class Services {
public:
    virtual ~Services() = default;

    // Plain message box: no icon, one "OK" button, the application title as caption.
    virtual void message(const QString& text) = 0;
    // The application's default error box (stop icon, "OK", application title).
    virtual void errorBox(const QString& description) = 0;
    // "Confirm" with a question icon, "&Yes" (default) and "&No"; Esc answers No.
    virtual bool confirm(const QString& text) = 0;
    // File dialogs with the system's titles; they take any name, existing or not, and never
    // ask before replacing. False when cancelled, the dialog's state as it was.
    virtual bool openFile(FileDialog& dialog) = 0;
    virtual bool saveFile(FileDialog& dialog) = 0;
    // The desktop's default action for a web address or a program (detached, no arguments).
    virtual bool openUrl(const QString& url) = 0;
    virtual bool startProgram(const QString& path) = 0;
    // The about box, modal; its link opens through openUrl.
    virtual void about(const AboutSettings& settings) = 0;

    virtual QDateTime now() = 0;
    virtual QSize screenSize() = 0;
    virtual void setBusyCursor(bool busy) = 0;
    // Lets the window system handle the waiting events once.
    virtual void processEvents() = 0;
    // Both with their trailing separator, by a name Qt's file functions reach them by
    // whatever bytes their paths hold (folders.h). The program folder is empty when the system
    // does not report the program's file, the temporary folder when it names none that exists.
    virtual QString programFolder() = 0;
    virtual QString tempFolder() = 0;
};

// The real implementation on Qt, shared by the whole process.
Services& qtServices();

// The application title: caption of every message box.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// Runs an event handler; whatever escapes it is shown in the default error box,
// so no exception ever reaches Qt's event loop.
template <class F>
void runHandler(Services& services, F&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& e) {
        try {
            services.errorBox(describe(e));
        } catch (...) {
        }
    } catch (...) {
        try {
            services.errorBox(QStringLiteral("Unknown error"));
        } catch (...) {
        }
    }
}

}  // namespace platform

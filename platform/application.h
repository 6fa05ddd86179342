#pragma once

#include <QApplication>
#include <utility>

#include "platform/services.h"

class QLocale;
class QTranslator;

namespace platform {

// The programs' application object. Its event delivery is the last guard: an exception
// that escapes an event handler shows the default error box, and the program goes on
// processing messages instead of aborting.
class Application : public QApplication {
    Q_OBJECT

public:
    // Qt is handed the program's name alone: nothing else on the command line is read, Qt's
    // own options (-reverse, -style, -platform...) included. Its environment still counts.
    // The texts are Korean, so the windows stand left to right under every language.
    Application(int argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Qt's own texts (a field's context menu, standard buttons) in the language of
    // `locale`, in place of any loaded before; false when Qt has no translation for it.
    // A right-to-left language's translation leaves the windows as they are.
    bool loadQtTranslation(const QLocale& locale);

    // Ends the process with `code` once the event loop is done, leaving the widgets and Qt's
    // own state to the system, which frees a process whole; taking hundreds of widgets apart
    // one by one changes nothing anyone sees. Returns, for the long way out, while the program
    // owns the clipboard or the selection: Qt hands those to the desktop as it shuts down.
    // Sanitizer builds run their leak check first, as they would at a normal exit.
    void exitWithoutTeardown(int code);

private:
    QTranslator* qtTranslator_ = nullptr;
};

// The services whose error box the last guard and `guarded` use: the real ones unless a
// test has set its own (nullptr sets the real ones back).
Services& errorServices();
void setErrorServices(Services* services);

// Runs the body of a Qt override (stepBy, an event handler or filter): whatever escapes
// it goes to the default error box, never into Qt.
template <class F>
void guarded(F&& block) noexcept {
    runHandler(errorServices(), std::forward<F>(block));
}

}  // namespace platform

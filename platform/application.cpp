#include "platform/application.h"

#include <QClipboard>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "platform/leak_check.h"

namespace platform {

namespace {

Services* g_errorServices = nullptr;

// The command line Qt sees. It keeps references to both for the application's lifetime, and
// a process has one application.
int g_argumentCount = 1;
char g_noName[] = "";
char* g_arguments[] = {g_noName, nullptr};

int& programNameOnly(int argc, char** argv) {
    g_argumentCount = 1;
    g_arguments[0] = argc > 0 && argv[0] ? argv[0] : g_noName;
    return g_argumentCount;
}

}  // namespace

Services& errorServices() { return g_errorServices ? *g_errorServices : qtServices(); }

void setErrorServices(Services* services) { g_errorServices = services; }

Application::Application(int argc, char** argv)
    : QApplication(programNameOnly(argc, argv), g_arguments) {
    // Left to Qt (Auto), the direction follows QT_LAYOUT_DIRECTION of the latest translation,
    // which mirrors the windows under Persian, Arabic or Hebrew. Set, it is ours for good.
    setLayoutDirection(Qt::LeftToRight);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    runHandler(errorServices(), [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool Application::loadQtTranslation(const QLocale& locale) {
    if (qtTranslator_)
        removeTranslator(qtTranslator_);
    else
        qtTranslator_ = new QTranslator(this);
    const bool loaded = qtTranslator_->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) installTranslator(qtTranslator_);
    return loaded;
}

void Application::exitWithoutTeardown(int code) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard() || clipboard->ownsSelection()) return;
    checkLeaksAsAtExit();
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace platform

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
}  // namespace

Services& errorServices() {
    return g_errorServices ? *g_errorServices : qtServices();
}

void setErrorServices(Services* services) {
    g_errorServices = services;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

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

/*
 * Starts the uninstaller: creates the platform application, loads the Qt translation for the
 * system locale, installs font substitutes and sets the title, then shows the main form and
 * returns the event loop's exit code.
 */
#include <QLocale>

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "uninstaller/Unit1.h"

int main(int argc, char* argv[]) {
    platform::Application application(argc, argv);
    application.loadQtTranslation(QLocale::system());
    platform::installFontSubstitutes();
    platform::setApplicationTitle(QStringLiteral("Uninstaller"));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}

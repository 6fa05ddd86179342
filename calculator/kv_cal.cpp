#include <QLocale>

#include "calculator/U_cal.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/services.h"

int main(int argc, char** argv) {
    platform::FontConfigPreload fonts;
    platform::Application app(argc, argv);
    app.loadQtTranslation(QLocale::system());
    platform::setApplicationTitle(QStringLiteral("KV 주식계산기"));
    platform::installFontSubstitutes();
    fonts.wait();
    Tf_cal f_cal;
    f_cal.show();
    const int code = app.exec();
    // The settings are written as the window closes; the rest of the way out is the system's.
    app.exitWithoutTeardown(code);
    return code;
}

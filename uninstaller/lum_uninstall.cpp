#include <QApplication>

#include "platform/fonts.h"
#include "platform/services.h"
#include "uninstaller/Unit1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    platform::installFontSubstitutes();
    platform::setApplicationTitle(QStringLiteral("Uninstaller"));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}

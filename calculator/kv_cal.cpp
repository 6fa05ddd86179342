#include <QApplication>

#include "calculator/U_cal.h"
#include "platform/fonts.h"
#include "platform/services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::setApplicationTitle(QStringLiteral("KV 주식계산기"));
    platform::installFontSubstitutes();
    Tf_cal f_cal;
    f_cal.show();
    return app.exec();
}

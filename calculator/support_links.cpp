// Support commands: web pages and the about box.
#include "calculator/support_links.h"

#include "calculator/U_cal.h"

QString homePageAddress() { return QStringLiteral("https://www.kv-cal.example/"); }

void Tf_cal::Image1Click(QObject*) {}
void Tf_cal::RxSpeedButton14Click(QObject*) {}
void Tf_cal::N23Click(QObject*) {}
void Tf_cal::N34Click(QObject*) {}

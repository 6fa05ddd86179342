// Support commands: web pages and the about box.
#include "calculator/support_links.h"

#include "calculator/U_cal.h"
#include "platform/about_box.h"

namespace {

// The desktop opens the page on its own; whether it could is never known or reported.
void openPage(platform::Services& services, const char* address) {
    platform::silently([&] { services.openUrl(QString::fromLatin1(address)); });
}

}  // namespace

void Tf_cal::RxSpeedButton14Click(QObject*) { openPage(services_, kHomePage); }

void Tf_cal::N34Click(QObject*) { openPage(services_, kHomePage); }

void Tf_cal::N23Click(QObject*) { openPage(services_, kConsultationPage); }

void Tf_cal::Image1Click(QObject*) {
    services_.about({QStringLiteral("제품정보"), QStringLiteral("KV 주식계산기"),
                     QStringLiteral("1.05"), QString::fromLatin1(kHomePage)});
}

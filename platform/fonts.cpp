#include "platform/fonts.h"

#include <QFont>
#include <QStringList>
#include <initializer_list>

namespace platform {

void installFontSubstitutes() {
    const QStringList proportional{QStringLiteral("NanumGothic"), QStringLiteral("NanumBarunGothic"),
                                   QStringLiteral("Noto Sans CJK KR"), QStringLiteral("UnDotum")};
    const QStringList fixed{QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic"),
                            QStringLiteral("Noto Sans Mono CJK KR")};
    for (const char* name : {"굴림", "Gulim", "MS Sans Serif"})
        QFont::insertSubstitutions(QString::fromUtf8(name), proportional);
    for (const char* name : {"굴림체", "GulimChe"}) QFont::insertSubstitutions(QString::fromUtf8(name), fixed);
}

}  // namespace platform

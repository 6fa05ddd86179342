/*
 * Points the forms' Korean font names at installed Korean faces, builds fonts of the forms at
 * pixel sizes, and has fontconfig initialise on a thread of its own. formFont reads the
 * substitutes that installFontSubstitutes registers, so that call must come first for any name to
 * be swapped.
 */
#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <initializer_list>

namespace platform {

void installFontSubstitutes() {
    const QStringList proportional{QStringLiteral("NanumGothic"),
                                   QStringLiteral("NanumBarunGothic"),
                                   QStringLiteral("Noto Sans CJK KR"), QStringLiteral("UnDotum")};
    const QStringList fixed{QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic"),
                            QStringLiteral("Noto Sans Mono CJK KR")};
    // Each name lists its candidates in order of preference, and formFont takes the first one
    // installed.
    for (const char* name : {"굴림", "Gulim", "MS Sans Serif"})
        QFont::insertSubstitutions(QString::fromUtf8(name), proportional);
    for (const char* name : {"굴림체", "GulimChe"})
        QFont::insertSubstitutions(QString::fromUtf8(name), fixed);
}

QFont formFont(const QString& family, int pixels) {
    const QStringList installed = QFontDatabase::families();
    const auto face = [&](const QString& name) {
        return std::find_if(installed.begin(), installed.end(), [&](const QString& f) {
            return f.compare(name, Qt::CaseInsensitive) == 0;
        });
    };
    QString chosen = family;
    // Names match without regard to case; a name with no installed substitute is kept as given,
    // for Qt to resolve.
    if (face(family) == installed.end()) {
        for (const QString& substitute : QFont::substitutes(family)) {
            if (const auto it = face(substitute); it != installed.end()) {
                chosen = *it;
                break;
            }
        }
    }
    QFont f(chosen);
    f.setPixelSize(pixels);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The thread starts at construction; wait joins it once, and later calls find it no longer
// joinable.
FontConfigPreload::FontConfigPreload() : thread_([] { FcInit(); }) {}

void FontConfigPreload::wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace platform

#pragma once

#include <QFont>
#include <QString>
#include <thread>

namespace platform {

// Maps the Korean font names of the forms ("굴림", "Gulim", "굴림체") to an installed
// Korean font, so their texts show instead of empty boxes.
void installFontSubstitutes();

// A font of the forms at a pixel size. A name that is not installed is given as the installed
// face it stands for: Qt would reach that face too, but only after asking fontconfig for the
// missing name's fallbacks, for every size and script. Hinted by the font's own instructions,
// the way Windows draws TrueType text; FreeType's light auto-hinter would first analyse the
// font's whole Hangul script, for every size.
QFont formFont(const QString& family, int pixels);

// Has fontconfig read its configuration and font lists on a thread of its own while the
// application starts and connects to the display: Qt needs them for the first text it lays
// out, and finds them read. wait(), or the end of the object, joins the thread.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload() { wait(); }
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;
    void wait();

private:
    std::thread thread_;
};

}  // namespace platform

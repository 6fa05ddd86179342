#pragma once

#include <iconv.h>

#include <QByteArray>
#include <QString>
#include <optional>

namespace testing_support {

// Text in code page 949, as an installation writes its path list; nothing for text that
// has no code page 949 form.
inline std::optional<QByteArray> encodeCp949(const QString& text) {
    static const iconv_t cd = iconv_open("CP949", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    QByteArray in = text.toUtf8();
    QByteArray out(in.size() * 2 + 4, Qt::Uninitialized);
    char* from = in.data();
    size_t fromLeft = size_t(in.size());
    char* to = out.data();
    size_t toLeft = size_t(out.size());
    if (iconv(cd, &from, &fromLeft, &to, &toLeft) == size_t(-1)) return std::nullopt;
    out.truncate(out.size() - qsizetype(toLeft));
    return out;
}

}  // namespace testing_support

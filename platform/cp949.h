#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace platform {

// Decodes code page 949 text with glibc's table. Qt's own "CP949" codec maps some
// bytes differently (0x5C becomes the won sign), so it is not used. Text that is not
// valid code page 949 gives nothing.
std::optional<QString> decodeCp949(QByteArrayView bytes);

}  // namespace platform

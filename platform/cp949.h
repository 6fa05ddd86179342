#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// Code page 949 through glibc's table. Qt's own "CP949" codec maps some bytes differently
// (0x5C becomes the won sign), so it is not used.

// Text that is not valid code page 949 gives nothing.
std::optional<QString> decodeCp949(QByteArrayView bytes);
// Text with a character the code page lacks gives nothing.
std::optional<QByteArray> encodeCp949(QStringView text);

// A byte that opens a character of two bytes; the second may be an ASCII letter.
constexpr bool isCp949LeadByte(char c) { return uchar(c) >= 0x81 && uchar(c) <= 0xFE; }

}  // namespace platform

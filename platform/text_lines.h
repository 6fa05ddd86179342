#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <vector>

namespace platform {

// Whether a zero byte ends a text, as it ends a memo's or a list's text.
enum class ZeroByte { EndsText, IsText };

// The lines of a text: each ends at CR LF, a lone CR or a lone LF; a line break at the
// very end adds no line.
std::vector<QByteArray> splitLines(QByteArrayView text, ZeroByte zero = ZeroByte::EndsText);

// The lines of a code page 949 text; a line that is not code page 949 reads as an empty line,
// so it still counts.
QStringList decodeLines(QByteArrayView text);

}  // namespace platform

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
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

// The first `limit` bytes of a regular file (all of it when the limit is negative); nothing
// when it is no regular file or cannot be read.
std::optional<QByteArray> readFile(const QString& path, qint64 limit = -1);

// Replaces a file whole, never leaving it half-written: the bytes go to a temporary file
// beside it that then takes its name. Fails with "Unable to write to <path>", the file as it
// was, when the folder or a read-only file or a folder in its place refuses, or the disk takes
// no more.
void saveFile(const QString& path, QByteArrayView bytes);

}  // namespace platform

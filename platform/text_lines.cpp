#include "platform/text_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/cp949.h"
#include "platform/error.h"

namespace platform {

std::vector<QByteArray> splitLines(QByteArrayView text, ZeroByte zero) {
    if (zero == ZeroByte::EndsText) {
        const qsizetype end = text.indexOf('\0');
        if (end >= 0) text = text.first(end);
    }
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.sliced(start, i - start).toByteArray());
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.sliced(start).toByteArray());
    return lines;
}

QStringList decodeLines(QByteArrayView text) {
    QStringList out;
    for (const QByteArray& line : splitLines(text)) out << decodeCp949(line).value_or(QString());
    return out;
}

std::optional<QByteArray> readFile(const QString& path, qint64 limit) {
    // A pipe or a device would block or never end.
    if (!QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = limit < 0 ? file.readAll() : file.read(limit);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

void saveFile(const QString& path, QByteArrayView bytes) {
    const QFileInfo target(path);
    QSaveFile file(path);
    // Renaming over a read-only file would succeed where writing it must not.
    const bool refused = target.exists() && (!target.isFile() || !target.isWritable());
    // A small text waits in Qt's buffer until the commit, which takes the file's name even when
    // writing it out fails (a full disk): it goes out first. A file never committed is thrown
    // away, the old one left as it was.
    if (refused || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() || !file.commit())
        throw Error(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path)));
}

}  // namespace platform

#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/error.h"
#include "platform/folders.h"

namespace platform {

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
    // QSaveFile would follow a link by its text (linkedFile says where that goes wrong): it is
    // handed the file the link leads to.
    const QString real = linkedFile(path);
    const QFileInfo target(real);
    QSaveFile file(real);
    // Renaming over a read-only file would succeed where writing it must not.
    const bool refused =
        real.isEmpty() || (target.exists() && (!target.isFile() || !target.isWritable()));
    // A small text waits in Qt's buffer until the commit, which takes the file's name even when
    // writing it out fails (a full disk): it goes out first. A file never committed is thrown
    // away, the old one left as it was.
    if (refused || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() || !file.commit())
        throw unableToWrite(path);
}

Error unableToWrite(const QString& path) {
    return Error(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path)));
}

}  // namespace platform

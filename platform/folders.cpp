#include "platform/folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <climits>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

QString withSeparator(QString folder) {
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

// What a link holds, by its bytes; empty when it cannot be read.
QByteArray linkTarget(const char* link) {
    QByteArray target(PATH_MAX, '\0');
    for (;;) {
        const ssize_t size = ::readlink(link, target.data(), size_t(target.size()));
        if (size < 0) return {};
        if (size < target.size()) return target.left(size);
        target.resize(target.size() * 2);
    }
}

}  // namespace

QByteArray folderOf(QByteArrayView file) {
    const qsizetype slash = file.lastIndexOf('/');
    return slash < 0 ? QByteArray() : file.first(slash + 1).toByteArray();
}

QString reachableFolder(QByteArrayView bytes) {
    if (bytes.isEmpty()) return {};
    QByteArray folder = bytes.toByteArray();
    if (!folder.endsWith('/')) folder += '/';
    const QString name = QFile::decodeName(folder);
    if (QFile::encodeName(name) == folder) return name;

    // One descriptor a folder, however often it is asked for.
    static QMutex lock;
    static QHash<QByteArray, QString> held;
    const QMutexLocker locked(&lock);
    if (const auto known = held.constFind(folder); known != held.cend()) return *known;
    const int descriptor = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return {};
    return held[folder] = QStringLiteral("/proc/self/fd/%1/").arg(descriptor);
}

QString runningProgramFolder() {
    const QByteArray program = linkTarget("/proc/self/exe");
    if (program.isEmpty()) {
        // No /proc: Qt's own search, which may find nothing.
        const QString qt = QCoreApplication::applicationDirPath();
        return qt.isEmpty() ? QString() : withSeparator(QDir::fromNativeSeparators(qt));
    }
    return reachableFolder(folderOf(program));
}

QString systemTempFolder() {
    QByteArray folder = qgetenv("TMPDIR");
    if (folder.isEmpty()) folder = "/tmp";
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.constData(), nullptr),
                                                           &std::free);
    return real ? reachableFolder(real.get()) : QString();
}

}  // namespace platform

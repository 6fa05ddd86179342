#include "platform/folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <QMutex>
#include <climits>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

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

// A path with every link and "." and ".." resolved, by its bytes; empty when it cannot be.
QByteArray realPath(const QByteArray& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr),
                                                           &std::free);
    return real ? QByteArray(real.get()) : QByteArray();
}

// The real path of the folder a name lies in, the current one for a bare name.
QByteArray realFolderOf(const QByteArray& name) {
    const QByteArray folder = folderOf(name);
    return realPath(folder.isEmpty() ? QByteArray("./") : folder);
}

// Further than this the system follows no chain of links either.
constexpr int kMostLinks = 40;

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
    // The folder the system reports or none: a guess (the current directory, where a relative
    // start leaves Qt's own search) would be anybody's folder.
    const QByteArray program = linkTarget("/proc/self/exe");
    return program.isEmpty() ? QString() : reachableFolder(folderOf(program));
}

QString systemTempFolder() {
    QByteArray folder = qgetenv("TMPDIR");
    if (folder.isEmpty()) folder = "/tmp";
    const QByteArray real = realPath(folder);
    return real.isEmpty() ? QString() : reachableFolder(real);
}

QByteArray linkedFile(const QByteArray& path) {
    QByteArray name = path;
    for (int links = 0;; ++links) {
        const QByteArray target = linkTarget(name.constData());
        if (target.isEmpty()) return name;
        // Links that go round: the path as it is, to fare as with no link followed at all.
        if (links == kMostLinks) return path;
        if (target.startsWith('/')) {
            name = target;
        } else {
            const QByteArray folder = realFolderOf(name);
            if (folder.isEmpty()) return {};
            name = folder + '/' + target;
        }
    }
}

}  // namespace platform

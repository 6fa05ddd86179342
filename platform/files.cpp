#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "platform/error.h"
#include "platform/folders.h"

namespace platform {

namespace {

// A descriptor that is closed with its scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// A file made new beside `name` in a folder, open for writing; its name goes into `made`.
int makeTemporary(int folder, const QByteArray& name, mode_t mode, QByteArray& made) {
    for (int tries = 0; tries < 100; ++tries) {
        made = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int file =
            ::openat(folder, made.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file >= 0 || errno != EEXIST) return file;
    }
    return -1;
}

bool writeAll(int file, QByteArrayView bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(file, bytes.data() + done, size_t(bytes.size() - done));
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

// Replaces the file a path names, by its bytes; whether it could, the file as it was if not.
bool replaceFile(const QByteArray& path, QByteArrayView bytes) {
    const QByteArray folderName = folderOf(path);
    const QByteArray name = path.mid(folderName.size());
    const Descriptor folder(::open(folderName.isEmpty() ? "." : folderName.constData(),
                                   O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0 || name.isEmpty()) return false;
    struct stat old {};
    const bool exists = ::fstatat(folder.get(), name.constData(), &old, 0) == 0;
    // Renaming over a read-only file would succeed where writing it must not.
    if (exists &&
        (!S_ISREG(old.st_mode) || ::faccessat(folder.get(), name.constData(), W_OK, AT_EACCESS)))
        return false;
    // An old file's permissions pass to the new one, which nobody else reads before that.
    QByteArray temporary;
    const Descriptor file(makeTemporary(folder.get(), name, exists ? 0600 : 0666, temporary));
    if (file.get() < 0) return false;
    // A file system that cannot sync (EINVAL) still holds the file, as with QSaveFile.
    if (writeAll(file.get(), bytes) && (!exists || ::fchmod(file.get(), old.st_mode & 0777) == 0) &&
        (::fsync(file.get()) == 0 || errno == EINVAL) &&
        ::renameat(folder.get(), temporary.constData(), folder.get(), name.constData()) == 0)
        return true;
    ::unlinkat(folder.get(), temporary.constData(), 0);
    return false;
}

}  // namespace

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
    // By its bytes: a link may lead to a name Qt cannot hold (code page 949, say), and Qt would
    // follow one by its text (linkedFile says where that goes wrong).
    const QByteArray real = linkedFile(QFile::encodeName(path));
    if (real.isEmpty() || !replaceFile(real, bytes)) throw unableToWrite(path);
}

Error unableToWrite(const QString& path) {
    return Error(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path)));
}

}  // namespace platform

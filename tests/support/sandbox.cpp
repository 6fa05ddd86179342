/*
 * Builds throwaway file trees for tests and takes them down again. Sandbox wraps a QTemporaryDir
 * and joins names to its path, while makeUnnamableFolder and the destructor work by raw bytes and
 * descriptors, so names Qt cannot decode are made and removed too. DeepFolder holds one descriptor
 * on its deepest level and works relative to it, so no call receives its full path. WorkingFolder
 * switches the process's current folder for the length of one scope.
 */
#include "tests/support/sandbox.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace testing_support {

namespace {

// Empties a folder by descriptors, so that no name is too long or beyond Qt.
void removeInside(int folder) {
    // closedir closes the descriptor fdopendir was given, so a duplicate is passed and `folder`
    // stays open for unlinkat and openat; if dup fails, fdopendir fails and the folder is left as
    // it is.
    DIR* entries = ::fdopendir(::dup(folder));
    if (!entries) return;
    while (const dirent* entry = ::readdir(entries)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        // Files and links, dangling ones too, go here; a folder makes unlinkat fail and is emptied
        // below.
        if (::unlinkat(folder, name, 0) == 0) continue;
        const int inner = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (inner < 0) continue;
        ::fchmod(inner, 0700);  // a folder a test made unwritable
        removeInside(inner);
        ::close(inner);
        ::unlinkat(folder, name, AT_REMOVEDIR);
    }
    ::closedir(entries);
}

}  // namespace

// Runs before dir_ is destroyed, so the contents go here by descriptors before QTemporaryDir
// removes the folder itself.
Sandbox::~Sandbox() {
    if (!dir_.isValid()) return;
    const int folder =
        ::open(QFile::encodeName(dir_.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    removeInside(folder);
    ::close(folder);
}

// dir_.path() has no trailing slash, so the default empty name yields the path ending in '/', the
// prefix DeepFolder builds on.
QString Sandbox::path(const QString& name) const {
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    return dir_.path() + QLatin1Char('/') + name;
}

void Sandbox::write(const QString& name, const QByteArray& bytes) const {
    const QString file = path(name);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + file.toStdString());
}

void Sandbox::makeFolder(const QString& name) const {
    if (!QDir().mkpath(path(name))) throw std::runtime_error("cannot make " + name.toStdString());
}

bool Sandbox::exists(const QString& name) const {
    const QFileInfo info(path(name));
    // QFileInfo::exists follows links; isSymLink is what makes a dangling link count as present.
    return info.exists() || info.isSymLink();
}

QByteArray Sandbox::makeUnnamableFolder(const QString& prefix) const {
    const QByteArray folder = QFile::encodeName(path(prefix)) + "\xc7\xd1\xb1\xdb";
    // If the raw name comes back unchanged from Qt's decoding and encoding, Qt could name it, and
    // the tests using it would prove nothing.
    if (QFile::encodeName(QFile::decodeName(folder)) == folder)
        throw std::runtime_error("Qt names the folder " + folder.toStdString());
    if (::mkdir(folder.constData(), 0700) != 0)
        throw std::runtime_error("cannot make " + folder.toStdString());
    return folder;
}

QByteArray Sandbox::read(const QString& name) const {
    QFile in(path(name));
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
}

DeepFolder::DeepFolder(const Sandbox& box, qsizetype length)
    : parent_(QFile::encodeName(box.path())) {
    // Each pass makes and opens the next level relative to the current descriptor, then closes
    // that one, so one descriptor is held at a time.
    descriptor_ = ::open(parent_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A level a name of about 200 bytes, until the path is long enough.
    while (descriptor_ >= 0 && path().size() < length) {
        const QByteArray level =
            QByteArray::number(qsizetype(levels_.size())) + QByteArray(200, 'd');
        const int inner =
            ::mkdirat(descriptor_, level.constData(), 0700) == 0
                ? ::openat(descriptor_, level.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                : -1;
        ::close(descriptor_);
        descriptor_ = inner;
        levels_.push_back(level);
    }
    if (descriptor_ < 0)
        throw std::runtime_error("cannot make a folder that deep in " + parent_.toStdString());
}

QByteArray DeepFolder::path() const {
    QByteArray whole = parent_;
    for (const QByteArray& level : levels_) whole += level + '/';
    return whole.chopped(1);
}

DeepFolder::~DeepFolder() { ::close(descriptor_); }

void DeepFolder::write(const char* name, const QByteArray& bytes, int mode) const {
    const int file = ::openat(descriptor_, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    const bool written = file >= 0 && ::write(file, bytes.constData(), size_t(bytes.size())) ==
                                          ssize_t(bytes.size());
    if (file >= 0) ::close(file);
    if (!written) throw std::runtime_error(std::string("cannot write ") + name);
}

QByteArray DeepFolder::read(const char* name) const {
    const int file = ::openat(descriptor_, name, O_RDONLY | O_CLOEXEC);
    if (file < 0) return {};
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(file, buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);
    ::close(file);
    return bytes;
}

QStringList DeepFolder::entries() const {
    QStringList names;
    DIR* entries = ::fdopendir(::dup(descriptor_));
    if (!entries) return names;
    while (const dirent* entry = ::readdir(entries))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names << QFile::decodeName(entry->d_name);
    ::closedir(entries);
    names.sort();
    return names;
}

bool DeepFolder::enter() const noexcept {
    // Only stored, short names reach chdir, so nothing is allocated here; a failure may leave the
    // process part way down.
    if (::chdir(parent_.constData()) != 0) return false;
    for (const QByteArray& level : levels_)
        if (::chdir(level.constData()) != 0) return false;
    return true;
}

int programFileError(qint64 pid) {
    const std::string link = "/proc/" + std::to_string(pid) + "/exe";
    char target[64];
    // Only failure matters: a longer link is truncated to the buffer, not an error.
    return ::readlink(link.c_str(), target, sizeof target) < 0 ? errno : 0;
}

WorkingFolder::WorkingFolder(const QString& folder) {
    // before_ was set by its initializer before this body runs, so the destructor returns to the
    // folder that was current at construction.
    if (!QDir::setCurrent(folder))
        throw std::runtime_error("cannot work from " + folder.toStdString());
}

WorkingFolder::~WorkingFolder() { QDir::setCurrent(before_); }

}  // namespace testing_support

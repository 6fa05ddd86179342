#include "tests/support/sandbox.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <stdexcept>

namespace testing_support {

namespace {

// Empties a folder by descriptors, so that no name is too long or beyond Qt.
void removeInside(int folder) {
    DIR* entries = ::fdopendir(::dup(folder));
    if (!entries) return;
    while (const dirent* entry = ::readdir(entries)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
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

Sandbox::~Sandbox() {
    if (!dir_.isValid()) return;
    const int folder =
        ::open(QFile::encodeName(dir_.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    removeInside(folder);
    ::close(folder);
}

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
    return info.exists() || info.isSymLink();
}

QByteArray Sandbox::makeUnnamableFolder(const QString& prefix) const {
    const QByteArray folder = QFile::encodeName(path(prefix)) + "\xc7\xd1\xb1\xdb";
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

WorkingFolder::WorkingFolder(const QString& folder) {
    if (!QDir::setCurrent(folder))
        throw std::runtime_error("cannot work from " + folder.toStdString());
}

WorkingFolder::~WorkingFolder() { QDir::setCurrent(before_); }

}  // namespace testing_support

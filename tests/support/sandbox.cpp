#include "tests/support/sandbox.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace testing_support {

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

#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// A temporary folder of real files, removed with everything in it at the end, names Qt cannot
// hold and paths too long for one call included.
class Sandbox {
public:
    Sandbox() = default;
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // The full path of a name inside; a trailing "/" is kept.
    QString path(const QString& name = {}) const;
    // Writes a file, making its folders as needed.
    void write(const QString& name, const QByteArray& bytes) const;
    void makeFolder(const QString& name) const;
    bool exists(const QString& name) const;
    // Makes a folder named `prefix` followed by the code page 949 bytes of "한글", as an archive
    // unpacked here can leave them: no UTF-8, so Qt cannot hold the name. Its full path, by its
    // bytes; throws when Qt could name it after all.
    QByteArray makeUnnamableFolder(const QString& prefix = {}) const;
    QByteArray read(const QString& name) const;

private:
    // Named apart from the application, whose title holds a blank and Korean letters that a
    // command line or a C locale would not take.
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/kv_test-XXXXXX")};
};

// The process works from a folder for the length of a scope, as the uninstaller's copy
// works from its own.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder);  // throws when it cannot
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString before_ = QDir::currentPath();
};

}  // namespace testing_support

#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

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

// A folder in a sandbox whose full path is longer than the system takes in one call (PATH_MAX),
// made, filled and entered one level at a time, as an installation nested that deep would be.
class DeepFolder {
public:
    // At least `length` bytes of full path; throws when it cannot be made.
    DeepFolder(const Sandbox& box, qsizetype length);
    ~DeepFolder();
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    // Its full path, too long for any one call.
    QByteArray path() const;
    // Writes a file inside (throws when it cannot) and reads one back (empty when it cannot).
    void write(const char* name, const QByteArray& bytes, int mode = 0600) const;
    QByteArray read(const char* name) const;
    // The names inside, sorted.
    QStringList entries() const;
    // Makes it the process's working folder, one level at a time: for a child about to start a
    // program there, between fork and exec, so it allocates nothing. Whether it could.
    bool enter() const noexcept;

private:
    QByteArray parent_;
    std::vector<QByteArray> levels_;
    int descriptor_ = -1;
};

// Why the system does not report the program file of a running process (an errno value, as
// ENAMETOOLONG for one in a DeepFolder); 0 when it does.
int programFileError(qint64 pid);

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

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// The folder part of a file's path, up to and with its last '/'; empty when it has none.
QByteArray folderOf(QByteArrayView file);

// A name by which Qt's file functions reach a folder, with its trailing separator, whatever
// bytes the folder's path holds. Qt names files in UTF-8, and other bytes (a code page 949
// name an unpacked archive left, say) do not survive its decoding: such a folder is reached
// through a descriptor held open for the rest of the run, "/proc/self/fd/N/". Empty when
// the folder cannot be opened.
QString reachableFolder(QByteArrayView folder);

// The folder of the running program's file, as the system reports it for the process.
QString runningProgramFolder();

// The system's folder for temporary files (TMPDIR, else /tmp) with links resolved; empty
// when there is no such folder.
QString systemTempFolder();

}  // namespace platform

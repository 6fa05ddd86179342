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

// The folder of the running program's file, as the system reports it for the process; empty
// when it reports none (no /proc, or a path longer than it gives), never a guess.
QString runningProgramFolder();

// The file a path comes to once the links it ends in are followed as the system follows them,
// by its bytes, which need not be UTF-8: a relative link is read from the real path of the
// link's folder. Qt reads a link as text and tidies its ".." away by the letters, which in a
// folder reached as "/proc/self/fd/N/" leads into /proc. The path itself when it is no link or
// the links go round; empty when a link's folder cannot be found.
QByteArray linkedFile(const QByteArray& path);

// The system's folder for temporary files (TMPDIR, else /tmp) with links resolved; empty
// when there is no such folder.
QString systemTempFolder();

}  // namespace platform

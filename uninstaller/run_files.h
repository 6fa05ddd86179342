#pragma once

#include <QString>

namespace uninstaller {

// The files that tell the two runs apart and carry the work from one to the other.
inline const QString kPathList = QStringLiteral("deletememo.txt");
inline const QString kMarker = QStringLiteral("lum_check.txx");
#ifdef Q_OS_WIN
inline const QString kProgram = QStringLiteral("lum_uninstall.exe");
#else
inline const QString kProgram = QStringLiteral("lum_uninstall");
#endif

enum class Run {
    None,        // no path list: end at once
    Confirming,  // from the installation: ask, copy away, start the copy
    Deleting,    // the copy, marker beside it: delete the listed paths
};

// Which run the files of a folder (with its trailing separator) select; no folder (empty),
// none.
Run runFor(const QString& folder);

// A new folder that only its owner may enter, inside the given one; it is never
// removed by itself. Empty when it cannot be made. Ends with a separator.
QString makePrivateFolder(const QString& parent);

}  // namespace uninstaller

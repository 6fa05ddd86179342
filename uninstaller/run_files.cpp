#include "uninstaller/run_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace uninstaller {

namespace {
bool isFile(const QString& path) { return QFileInfo(path).isFile(); }
}  // namespace

Run runFor(const QString& folder) {
    // A folder not known to be the program's own is none: never the current directory, where
    // anybody's list could lie.
    if (folder.isEmpty() || !isFile(folder + kPathList)) return Run::None;
    return isFile(folder + kMarker) ? Run::Deleting : Run::Confirming;
}

QString makePrivateFolder(const QString& parent) {
    if (parent.isEmpty()) return {};
    // A fresh, unguessable name with owner-only rights: no other user can plant a
    // program or a list in it before the copy starts.
    QTemporaryDir folder(parent + QStringLiteral("lum_uninstall-XXXXXX"));
    if (!folder.isValid()) return {};
    folder.setAutoRemove(false);
    return QDir::toNativeSeparators(folder.path()) + QDir::separator();
}

}  // namespace uninstaller

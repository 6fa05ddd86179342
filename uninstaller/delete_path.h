#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace uninstaller {

// Deletes what one line of the path list names: anything that is not a folder (a
// link is removed itself, never what it points to); otherwise the folder, and only
// when it is empty. An empty line or a name of nothing does nothing. Failures are
// left for the caller to find with pathExists.
void deletePath(const QString& path);

// True while the name still stands for something, a dangling link included.
bool pathExists(const QString& path);

// The paths among the lines that still exist, each once, in list order.
QStringList remainingPaths(const QStringList& lines);

// The closing report of a deletion run: nothing for an unreadable list, else what
// is left of it.
QString deletionReport(const std::optional<QStringList>& remaining);

}  // namespace uninstaller

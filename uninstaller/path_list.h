#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace uninstaller {

// The paths of a list in code page 949, one a line and in file order. A line that is
// not code page 949 names nothing and reads as an empty line, so it still counts.
// Nothing when the file cannot be read.
std::optional<QStringList> readPathList(const QString& file);

}  // namespace uninstaller

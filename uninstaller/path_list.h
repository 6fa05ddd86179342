#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace uninstaller {

// The paths of a list in code page 949, one a line and in file order.
struct PathList {
    // A line that is not code page 949 names nothing and is empty here, so it still counts.
    QStringList lines;
    // The numbers, from 1, of those lines.
    std::vector<qsizetype> undecodable;
    // Each line's bytes as the file holds them, one for each line: a name on disk may be code page
    // 949 bytes themselves (a folder an archive unpacked here left), which its text does not reach.
    std::vector<QByteArray> bytes;
    bool operator==(const PathList&) const = default;
};

PathList parsePathList(QByteArrayView text);
// Nothing when the file cannot be read.
std::optional<PathList> readPathList(const QString& file);

// What the user is told when the list cannot be read.
inline const QString kUnreadableList = QStringLiteral("삭제 목록을 읽을 수 없습니다.");

}  // namespace uninstaller

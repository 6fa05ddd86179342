#pragma once

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "uninstaller/path_list.h"

namespace uninstaller {

// Deletes what one line of the path list names, its text and its bytes as the list holds them:
// anything that is not a folder (a link is removed itself, never what it points to); otherwise
// the folder, and only when it is empty. The line names what its text names and, where that is
// nothing, what its bytes name as they stand. An empty line, a line that is no full path or a
// name of nothing does nothing. Whether the line named something to act on; failures are left
// for the caller to find with leftovers.
bool deletePath(const QString& text, const QByteArray& bytes);

// What the lines of a list left behind, in list order, with whether each line named something
// at its turn (deletePath; a line past the end of `named` did not): each path that still
// stands for something (a dangling link included), once, by its text, and "N번째 줄" for each
// line the program could not act on or whose text cannot show what still stands (not code
// page 949, no full path, or longer than a path may be).
QStringList leftovers(const PathList& list, const std::vector<bool>& named);

// How much of a report fits on the screen: at most `items` leftovers, each at most
// `width` pixels of `font` wide.
struct ReportRoom {
    QFont font;
    int width = 0;
    qsizetype items = 0;
};
// The room in a message box on a screen of this size.
ReportRoom reportRoom(QSize screen);

// The closing report of a deletion run from what the list left behind, nothing when the
// list could not be read; paths are shortened in their middle to fit the room.
QString deletionReport(const std::optional<QStringList>& left, const ReportRoom& room);

}  // namespace uninstaller

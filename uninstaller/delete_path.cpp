#include "uninstaller/delete_path.h"

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QSet>
#include <algorithm>
#include <cerrno>

namespace uninstaller {

namespace {

// Whatever the screen, no more leftovers than this are listed.
constexpr qsizetype kMostReported = 20;

enum class Trace {
    None,       // nothing left: an empty line, or a name of nothing
    Path,       // the path still stands for something, or cannot be looked at so may
    Unnamable,  // no full path, or longer than any path the system takes: never acted on
};

// A path from the root. Any other line would be read against the folder the copy happens to
// work in, its private one in the temporary folder.
bool isFullPath(const QString& line) { return line.startsWith(QLatin1Char('/')); }

Trace traceOf(const QString& path) {
    if (path.isEmpty()) return Trace::None;
    if (!isFullPath(path)) return Trace::Unnamable;
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0) return Trace::Path;
    switch (errno) {
        case ENOENT:
        case ENOTDIR:
            return Trace::None;
        case ENAMETOOLONG:
            return Trace::Unnamable;
        default:
            return Trace::Path;
    }
}

QString lineName(qsizetype number) { return QStringLiteral("%1번째 줄").arg(number); }

}  // namespace

void deletePath(const QString& path) {
    if (!isFullPath(path)) return;
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        QFile::remove(path);
    else
        QDir().rmdir(path);
}

QStringList leftovers(const PathList& list) {
    QStringList left;
    QSet<QString> named;
    auto undecodable = list.undecodable.begin();
    for (qsizetype i = 0; i < list.lines.size(); ++i) {
        const qsizetype number = i + 1;
        if (undecodable != list.undecodable.end() && *undecodable == number) {
            ++undecodable;
            left << lineName(number);
            continue;
        }
        switch (traceOf(list.lines[i])) {
            case Trace::None:
                break;
            case Trace::Path:
                if (!named.contains(list.lines[i])) {
                    named.insert(list.lines[i]);
                    left << list.lines[i];
                }
                break;
            case Trace::Unnamable:
                left << lineName(number);
                break;
        }
    }
    return left;
}

ReportRoom reportRoom(QSize screen) {
    ReportRoom room;
    room.font = QApplication::font("QLabel");
    // A message box wraps its text past half the screen or 500 pixels; the text stays
    // clear of that, beside the box's margins.
    room.width = std::min(screen.width() / 2, 500) * 3 / 4;
    // The list takes at most half the screen's height, leaving room for the rest of the box.
    const int line = std::max(QFontMetrics(room.font).lineSpacing(), 1);
    room.items = std::clamp<qsizetype>(screen.height() / 2 / line, 1, kMostReported);
    return room;
}

QString deletionReport(const std::optional<QStringList>& left, const ReportRoom& room) {
    if (!left) return kUnreadableList;
    if (left->isEmpty()) return QStringLiteral("프로그램 삭제가 완료되었습니다.");
    const QFontMetrics metrics(room.font);
    QStringList lines{QStringLiteral("삭제하지 못한 항목이 있습니다.")};
    for (const QString& item : left->mid(0, room.items))
        lines << metrics.elidedText(item, Qt::ElideMiddle, room.width);
    if (left->size() > room.items)
        lines << QStringLiteral("외 %1개").arg(left->size() - room.items);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace uninstaller

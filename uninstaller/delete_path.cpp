#include "uninstaller/delete_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace uninstaller {

namespace {
// A longer list of leftovers would not fit on the screen.
constexpr qsizetype kReportedPaths = 20;
}  // namespace

void deletePath(const QString& path) {
    if (path.isEmpty()) return;
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        QFile::remove(path);
    else
        QDir().rmdir(path);
}

bool pathExists(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QStringList remainingPaths(const QStringList& lines) {
    QStringList remaining;
    for (const QString& line : lines)
        if (pathExists(line)) remaining << line;
    remaining.removeDuplicates();
    return remaining;
}

QString deletionReport(const std::optional<QStringList>& remaining) {
    if (!remaining) return QStringLiteral("삭제 목록을 읽을 수 없습니다.");
    if (remaining->isEmpty()) return QStringLiteral("프로그램 삭제가 완료되었습니다.");
    QStringList lines{QStringLiteral("삭제하지 못한 항목이 있습니다.")};
    lines << remaining->mid(0, kReportedPaths);
    if (remaining->size() > kReportedPaths)
        lines << QStringLiteral("외 %1개").arg(remaining->size() - kReportedPaths);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace uninstaller

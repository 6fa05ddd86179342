#include "uninstaller/delete_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArrayView>
#include <QFile>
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
bool isFullPath(QByteArrayView name) { return name.startsWith('/'); }

Trace traceOf(const QByteArray& name) {
    if (name.isEmpty()) return Trace::None;
    if (!isFullPath(name)) return Trace::Unnamable;
    struct stat info;
    if (::lstat(name.constData(), &info) == 0) return Trace::Path;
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

// The name on disk a line stands for, where it stands for something.
struct Target {
    Trace trace = Trace::None;
    QByteArray name;
};

// A line names what its text names; where that is nothing, what its bytes name as they stand,
// as a folder named in code page 949 by an archive unpacked here is named only by them.
Target lookUp(const QString& text, const QByteArray& bytes) {
    const QByteArray encoded = QFile::encodeName(text);
    const Trace byText = traceOf(encoded);
    if (byText == Trace::Path || bytes == encoded) return {byText, encoded};
    const Trace byBytes = traceOf(bytes);
    if (byBytes == Trace::Path) return {byBytes, bytes};
    const bool unnamable = byText == Trace::Unnamable || byBytes == Trace::Unnamable;
    return {unnamable ? Trace::Unnamable : Trace::None, {}};
}

QString lineName(qsizetype number) { return QStringLiteral("%1번째 줄").arg(number); }

}  // namespace

bool deletePath(const QString& text, const QByteArray& bytes) {
    const Target target = lookUp(text, bytes);
    if (target.trace != Trace::Path) return false;
    const char* name = target.name.constData();
    struct stat info;
    if (::lstat(name, &info) == 0 && S_ISDIR(info.st_mode))
        ::rmdir(name);  // only an empty folder goes
    else
        ::unlink(name);  // a link itself, never what it points to
    return true;
}

QStringList leftovers(const PathList& list, const std::vector<bool>& named) {
    QStringList left;
    QSet<QString> shown;
    auto undecodable = list.undecodable.begin();
    for (qsizetype i = 0; i < list.lines.size(); ++i) {
        const qsizetype number = i + 1;
        const QString& text = list.lines[i];
        const Target target = lookUp(text, list.bytes[size_t(i)]);
        if (undecodable != list.undecodable.end() && *undecodable == number) {
            ++undecodable;
            // No text to show it by: what still stands, and a line that named nothing the
            // program could act on, go by number.
            const bool acted = size_t(i) < named.size() && named[size_t(i)];
            if (target.trace != Trace::None || !acted) left << lineName(number);
            continue;
        }
        switch (target.trace) {
            case Trace::None:
                break;
            case Trace::Path:
                if (!shown.contains(text)) {
                    shown.insert(text);
                    left << text;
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

#include "uninstaller/path_list.h"

#include <QFile>

#include "platform/cp949.h"

namespace uninstaller {

std::vector<QByteArray> splitLines(QByteArrayView text) {
    const qsizetype zero = text.indexOf('\0');
    if (zero >= 0) text = text.first(zero);
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.sliced(start, i - start).toByteArray());
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.sliced(start).toByteArray());
    return lines;
}

PathList parsePathList(QByteArrayView text) {
    PathList list;
    for (const QByteArray& line : splitLines(text)) {
        const std::optional<QString> path = platform::decodeCp949(line);
        list.lines << path.value_or(QString());
        if (!path) list.undecodable.push_back(list.lines.size());
    }
    return list;
}

std::optional<PathList> readPathList(const QString& file) {
    QFile list(file);
    if (!list.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray text = list.readAll();
    if (list.error() != QFileDevice::NoError) return std::nullopt;
    return parsePathList(text);
}

}  // namespace uninstaller

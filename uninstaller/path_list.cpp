/*
 * Turns a list file's contents into a PathList: each line is kept both as its raw bytes and as
 * code page 949 text, and a line that fails to decode stays as empty text with its number
 * recorded.
 */
#include "uninstaller/path_list.h"

#include "platform/cp949.h"
#include "platform/files.h"
#include "platform/text_lines.h"

namespace uninstaller {

PathList parsePathList(QByteArrayView text) {
    PathList list;
    for (const QByteArray& line : platform::splitLines(text)) {
        const std::optional<QString> path = platform::decodeCp949(line);
        list.lines << path.value_or(QString());
        // Comes after the append, so size() is this line's number counted from 1.
        if (!path) list.undecodable.push_back(list.lines.size());
        list.bytes.push_back(line);
    }
    return list;
}

std::optional<PathList> readPathList(const QString& file) {
    const std::optional<QByteArray> text = platform::readFile(file);
    if (!text) return std::nullopt;
    return parsePathList(*text);
}

}  // namespace uninstaller

#include "uninstaller/path_list.h"

#include "platform/text_lines.h"

namespace uninstaller {

std::optional<QStringList> readPathList(const QString& file) {
    const std::optional<QByteArray> text = platform::readFile(file);
    if (!text) return std::nullopt;
    return platform::decodeLines(*text);
}

}  // namespace uninstaller

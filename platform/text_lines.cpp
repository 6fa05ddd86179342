/*
 * Splits byte text into lines at CR LF, a lone CR or a lone LF, and by default cuts the text at
 * its first zero byte. decodeLines then reads each line as code page 949.
 */
#include "platform/text_lines.h"

#include "platform/cp949.h"

namespace platform {

std::vector<QByteArray> splitLines(QByteArrayView text, ZeroByte zero) {
    if (zero == ZeroByte::EndsText) {
        const qsizetype end = text.indexOf('\0');
        if (end >= 0) text = text.first(end);
    }
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.sliced(start, i - start).toByteArray());
        // A CR directly followed by LF is one break, so "a\r\nb" gives "a" and "b" with no empty
        // line between them.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.sliced(start).toByteArray());
    return lines;
}

QStringList decodeLines(QByteArrayView text) {
    QStringList out;
    for (const QByteArray& line : splitLines(text)) out << decodeCp949(line).value_or(QString());
    return out;
}

}  // namespace platform

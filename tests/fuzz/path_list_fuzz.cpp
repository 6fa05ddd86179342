// The uninstaller's path list: lines as the line-break rules give them, each decoded from
// code page 949 so that encoding it again gives its bytes back.
#include <QByteArray>
#include <algorithm>
#include <cstdint>

#include "platform/cp949.h"
#include "platform/text_lines.h"
#include "tests/fuzz/fuzz_check.h"
#include "uninstaller/path_list.h"

using fuzz::require;

namespace {

// The lines by a second route: every line break made one LF, the last one dropped.
QList<QByteArray> expectedLines(QByteArray text) {
    // Everything from the first NUL byte on is dropped, so "ab\0cd" gives the single line "ab".
    if (const qsizetype zero = text.indexOf('\0'); zero >= 0) text.truncate(zero);
    // An empty text, or one that starts with NUL, has no lines at all, rather than one empty line.
    if (text.isEmpty()) return {};
    // CR LF is replaced first so that it counts as one break and not two; for example, "a\r\nb\rc"
    // becomes "a\nb\nc", which is three lines.
    text.replace("\r\n", "\n").replace('\r', '\n');
    // A single final break ends the last line: "a\n" gives ["a"], while "a\n\n" gives ["a", ""].
    if (text.endsWith('\n')) text.chop(1);
    return text.split('\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const uninstaller::PathList list = uninstaller::parsePathList(text);
    const std::vector<QByteArray> split = platform::splitLines(text);
    const QList<QByteArray> expected = expectedLines(text);
    const QString shown = QString::fromLatin1(text.toHex());

    require(split == std::vector<QByteArray>(expected.begin(), expected.end()),
            "splits at every line break", shown);
    require(list.lines.size() == qsizetype(split.size()), "keeps one path a line", shown);
    require(list.bytes == split, "keeps each line's bytes", shown);
    // The undecodable entries are 1-based line numbers, which must be strictly increasing and lie
    // between 1 and the line count.
    require(std::is_sorted(list.undecodable.begin(), list.undecodable.end()) &&
                std::adjacent_find(list.undecodable.begin(), list.undecodable.end()) ==
                    list.undecodable.end() &&
                (list.undecodable.empty() ||
                 (list.undecodable.front() >= 1 && list.undecodable.back() <= list.lines.size())),
            "numbers each undecodable line once, in order", shown);
    for (qsizetype i = 0; i < list.lines.size(); ++i) {
        const QByteArray& line = split[size_t(i)];
        // Uses i + 1 because the list numbers lines from 1; binary_search relies on the order
        // checked above.
        const bool undecodable =
            std::binary_search(list.undecodable.begin(), list.undecodable.end(), i + 1);
        if (undecodable) {
            require(list.lines[i].isEmpty(), "leaves an undecodable line empty", shown);
            continue;
        }
        // A failed encoding gives no value, and that never equals the line's bytes, so an
        // undecodable line that is not listed fails here.
        require(platform::encodeCp949(list.lines[i]) == line,
                "decodes a line to what encodes back to it", shown);
        // A line made only of bytes below 0x80 must decode to the same characters, one character
        // for each byte.
        if (std::all_of(line.begin(), line.end(), [](char c) { return uint8_t(c) < 0x80; }))
            require(list.lines[i] == QString::fromLatin1(line), "keeps ASCII as it is", shown);
    }
    return 0;
}

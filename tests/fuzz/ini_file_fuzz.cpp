// The settings file: any bytes read, one key written, the text read again. The key reads back
// as written and every other line keeps its bytes; a byte-order mark in front changes no reading
// and stays where it was.
#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cp949.h"
#include "platform/ini_file.h"
#include "platform/text_lines.h"
#include "tests/fuzz/fuzz_check.h"

using fuzz::require;

namespace {

// A name of letters, digits and "_", as the program's keys and sections are; a few
// programmed ones make matches with the text likely, Korean ones among them (the second byte
// of 갂 is "A", of 갵 "a").
QString name(FuzzedDataProvider& in) {
    static const char* const known[] = {"c1", "C1", "left", "LEFT", "r1", "checkbox1", "갂", "갵"};
    if (in.ConsumeBool())
        return QString::fromUtf8(known[in.ConsumeIntegralInRange<size_t>(0, std::size(known) - 1)]);
    std::string s = in.ConsumeRandomLengthString(12);
    std::erase_if(s, [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '_');
    });
    return QString::fromStdString(s.empty() ? std::string("k") : s);
}

// A value as the program writes them: printable ASCII, no blanks at either end, perhaps Korean
// text behind.
QString value(FuzzedDataProvider& in) {
    std::string s = in.ConsumeRandomLengthString(40);
    std::erase_if(s, [](char c) { return c < 0x20 || c > 0x7E; });
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return QString::fromStdString(s) + (in.ConsumeBool() ? QStringLiteral("한글") : QString());
}

QByteArray cp949(const QString& text) { return platform::encodeCp949(text).value(); }

using Lines = std::vector<QByteArray>;

const QByteArray kMark("\xEF\xBB\xBF");

Lines without(Lines lines, size_t at) {
    lines.erase(lines.begin() + qsizetype(at));
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QString section = name(in), key = name(in), written = value(in);
    const bool marked = in.ConsumeBool();
    const std::string rest = in.ConsumeRemainingBytesAsString();
    const QByteArray unmarked(rest.data(), qsizetype(rest.size()));
    const QByteArray file = marked ? kMark + unmarked : unmarked;
    const QString shown = QString::fromLatin1(file.toHex());

    platform::IniFile ini(QStringLiteral("cal.ini"), file);
    const Lines before = platform::splitLines(file, platform::ZeroByte::IsText);
    QByteArray expected;
    for (const QByteArray& line : before) expected += line + "\r\n";
    require(ini.text() == expected, "writes every line as it read it, with CR LF", shown);
    if (const auto old = ini.readString(section, key))
        require(old->size() <= 2047, "reads at most 2,047 characters", shown);

    ini.writeString(section, key, written);
    const platform::IniFile again(QStringLiteral("cal.ini"), ini.text());
    require(again.readString(section, key) == written, "reads back what it wrote", shown);

    const QByteArray line = cp949(key) + '=' + cp949(written);
    const Lines after = platform::splitLines(ini.text(), platform::ZeroByte::IsText);
    bool kept = false;
    if (after.size() == before.size()) {  // replaced where it stands
        for (size_t i = 0; i < after.size() && !kept; ++i)
            kept = after[i] == line && without(after, i) == without(before, i);
    } else if (after.size() == before.size() + 1) {  // added to its section
        for (size_t i = 0; i < after.size() && !kept; ++i)
            kept = after[i] == line && without(after, i) == before;
    } else if (after.size() == before.size() + 2) {  // a new section at the end
        Lines added = before;
        added.push_back('[' + cp949(section) + ']');
        added.push_back(line);
        kept = after == added;
    }
    require(kept, "changes the one line of the key and keeps every other byte", shown);

    if (marked && !unmarked.startsWith(kMark)) {
        platform::IniFile plain(QStringLiteral("cal.ini"), unmarked);
        require(platform::IniFile(QStringLiteral("cal.ini"), file).readString(section, key) ==
                    plain.readString(section, key),
                "a mark in front changes no reading", shown);
        plain.writeString(section, key, written);
        // A file of the mark alone keeps it on a line of its own.
        require(ini.text() == kMark + (unmarked.isEmpty() ? "\r\n" : "") + plain.text(),
                "the mark stays in front of the text written without it", shown);
    }
    return 0;
}

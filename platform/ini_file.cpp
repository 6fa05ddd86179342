#include "platform/ini_file.h"

#include <cmath>

#include "platform/cp949.h"
#include "platform/files.h"
#include "platform/text_lines.h"

namespace platform {

namespace {

constexpr qsizetype kMaxValue = 2047;
// The UTF-8 byte-order mark some editors put in front of the file.
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArrayView trimmed(QByteArrayView s) {
    while (!s.isEmpty() && isBlank(s.front())) s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back())) s.chop(1);
    return s;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Only A to Z fold, never the second byte of a double-byte character.
bool sameName(QByteArrayView a, QByteArrayView b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
        if (isCp949LeadByte(a[i]) && i + 1 < a.size()) {
            ++i;
            if (a[i] != b[i]) return false;
        }
    }
    return true;
}

// The file's bytes for a name or value; a character the code page lacks is written as "?".
QByteArray cp949Bytes(const QString& text) {
    if (auto bytes = encodeCp949(text)) return *bytes;
    QByteArray out;
    for (const char32_t c : text.toUcs4())
        out += encodeCp949(QString::fromUcs4(&c, 1)).value_or("?");
    return out;
}

// The bytes of the first `count` characters.
QByteArrayView firstCharacters(QByteArrayView text, qsizetype count) {
    qsizetype end = 0;
    for (; count > 0 && end < text.size(); --count) end += isCp949LeadByte(text[end]) ? 2 : 1;
    return text.first(std::min(end, text.size()));
}

// The name of a section header "[name]", or nothing for any other line.
std::optional<QByteArrayView> sectionName(QByteArrayView line) {
    line = trimmed(line);
    if (!line.startsWith('[')) return std::nullopt;
    line = line.sliced(1);
    const qsizetype close = line.indexOf(']');
    return trimmed(close < 0 ? line : line.first(close));
}

struct Entry {
    QByteArrayView key, value;
};

std::optional<Entry> entry(QByteArrayView line) {
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) return std::nullopt;
    return Entry{trimmed(line.first(eq)), trimmed(line.sliced(eq + 1))};
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {
    if (auto bytes = readFile(path_)) lines_ = splitLines(*bytes, ZeroByte::IsText);
}

IniFile::IniFile(QString path, QByteArrayView text)
    : path_(std::move(path)), lines_(splitLines(text, ZeroByte::IsText)) {}

QByteArrayView IniFile::line(qsizetype i) const {
    QByteArrayView text = lines_[size_t(i)];
    // A mark in front is no part of the first line's name, yet it is written back as it was.
    if (i == 0 && text.startsWith(kByteOrderMark)) text = text.sliced(kByteOrderMark.size());
    return text;
}

IniFile::Place IniFile::find(const QString& sectionText, const QString& keyText) const {
    const QByteArray section = cp949Bytes(sectionText), key = cp949Bytes(keyText);
    Place p;
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
        const QByteArrayView line = this->line(i);
        if (auto name = sectionName(line)) {
            if (p.section >= 0) break;  // the end of the first matching section
            if (sameName(*name, section)) p.section = p.end = i;
            continue;
        }
        if (p.section < 0) continue;
        if (!trimmed(line).isEmpty()) p.end = i;
        if (auto e = entry(line); e && sameName(e->key, key)) {
            p.key = i;
            break;
        }
    }
    return p;
}

std::optional<QString> IniFile::readString(const QString& section, const QString& key) const {
    const Place p = find(section, key);
    if (p.key < 0) return std::nullopt;
    return decodeCp949(firstCharacters(entry(line(p.key))->value, kMaxValue));
}

int32_t IniFile::readInteger(const QString& section, const QString& key, int32_t fallback) const {
    const auto text = readString(section, key);
    return text ? parseWholeNumber(*text).value_or(fallback) : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString& section, const QString& key, double fallback,
                          const FormatSettings& fs) const {
    const auto text = readString(section, key);
    if (!text) return fallback;
    // A rate written under the other separator still reads, instead of falling back unseen.
    FormatSettings other = fs;
    other.decimal = fs.decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    for (const FormatSettings& with : {fs, other})
        if (auto v = parseDecimal(*text, with); v && std::isfinite(*v)) return *v;
    return fallback;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    const QByteArray line = cp949Bytes(key) + '=' + cp949Bytes(value);
    const Place p = find(section, key);
    if (p.key >= 0) {
        lines_[size_t(p.key)] = line;
    } else if (p.section >= 0) {
        lines_.insert(lines_.begin() + p.end + 1, line);
    } else {
        lines_.push_back('[' + cp949Bytes(section) + ']');
        lines_.push_back(line);
    }
}

void IniFile::writeInteger(const QString& section, const QString& key, int32_t value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeFloat(const QString& section, const QString& key, double value,
                         const FormatSettings& fs) {
    // A separator the code page lacks would come back as "?"; "." reads under every one.
    FormatSettings written = fs;
    if (!encodeCp949(QStringView(&fs.decimal, 1))) written.decimal = QLatin1Char('.');
    writeString(section, key, generalText(value, written));
}

QByteArray IniFile::text() const {
    QByteArray bytes;
    for (const QByteArray& line : lines_) bytes += line + "\r\n";
    return bytes;
}

void IniFile::commit() const { saveFile(path_, text()); }

}  // namespace platform

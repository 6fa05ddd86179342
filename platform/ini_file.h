#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/number_text.h"

namespace platform {

// An INI file of code page 949 text, read once when opened and written by commit(). Names
// and values are read and written in that code page; a character it lacks is written as "?".
// Section and key names match ASCII letters in either case, blanks around names, "=" and
// values do not count, and the first matching section and key win. A write replaces its key's
// line where it stands, else appends the key to its section, else appends the section; every
// other line is kept as it was. Lines end at CR LF, CR or LF and are written with CR LF. A UTF-8
// byte-order mark at the very start is passed over when reading and kept when writing.
class IniFile {
public:
    // A file that is missing or cannot be read reads as empty.
    explicit IniFile(QString path);
    // As if the file held `text`.
    IniFile(QString path, QByteArrayView text);

    // The value as written, at most 2,047 characters; nothing when the key is missing or its
    // value is no code page 949 text.
    std::optional<QString> readString(const QString& section, const QString& key) const;
    // A whole-number text, else the fallback.
    int32_t readInteger(const QString& section, const QString& key, int32_t fallback) const;
    // An integer other than 0 is true.
    bool readBool(const QString& section, const QString& key, bool fallback) const;
    // A finite decimal number with the given separator, failing that with the other of "."
    // and ","; else the fallback.
    double readFloat(const QString& section, const QString& key, double fallback,
                     const FormatSettings& fs) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int32_t value);
    void writeBool(const QString& section, const QString& key, bool value);
    // The general float text with the given separator, or with "." where the code page lacks
    // it (readFloat() takes "." under every separator).
    void writeFloat(const QString& section, const QString& key, double value,
                    const FormatSettings& fs);

    // What commit() writes.
    QByteArray text() const;
    // Writes the file whole; fails with "Unable to write to <path>" and leaves it as it was.
    void commit() const;

private:
    struct Place {
        qsizetype section = -1;  // line of the section's header
        qsizetype key = -1;      // line of the key
        qsizetype end = -1;      // where a new key of the section goes
    };
    Place find(const QString& section, const QString& key) const;
    // Line i as its names and value are read.
    QByteArrayView line(qsizetype i) const;

    QString path_;
    std::vector<QByteArray> lines_;
};

}  // namespace platform

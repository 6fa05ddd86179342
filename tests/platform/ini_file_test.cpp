/*
 * Tests platform::IniFile on code page 949 INI text. Lookups ignore case and surrounding
 * whitespace and take the first matching key within the first matching section. Values are cut to
 * 2,047 characters. Numbers fall back to the given default when unparsable, and rates written
 * under any locale's separators read back unchanged. Writes change the in-memory text(): a key is
 * replaced where it stands, appended to its section, or appended in a new section, and reaches
 * disk only on commit(). A refused commit throws an Error naming the path.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLocale>

#include "platform/error.h"
#include "tests/support/korean.h"
#include "tests/support/qt_print.h"
#include "tests/support/sandbox.h"

using namespace platform;
using testing_support::Sandbox;

namespace {

using testing_support::kKorean;
// A comma as decimal separator with a point as the second setting, used to show commas are read
// and written.
const FormatSettings kGerman{QLatin1Char(','), QLatin1Char('.')};
const QString kSection = QStringLiteral("c1");

// An INI file of the given bytes in a sandbox of its own.
struct File {
    Sandbox box;
    // Each File owns its own sandbox, so cases never share a cal.ini.
    explicit File(const QByteArray& bytes) { box.write("cal.ini", bytes); }
    QString path() const { return box.path("cal.ini"); }
    QByteArray bytes() const { return box.read("cal.ini"); }
};

}  // namespace

TEST(IniFile, ReadsTheFirstMatchingSectionAndKeyInAnyCase) {
    struct Case {
        QByteArray file;
        const char* key;
        // nullopt means the key is not found in the first matching section.
        std::optional<QString> value;
    } cases[] = {
        {"[c1]\r\nleft=100\r\n", "left", "100"},
        {"[C1]\r\nLEFT=100\r\n", "left", "100"},
        {"[c1]\nleft = 100 \n", "left", "100"},
        {"[c1]\rleft=100\r", "left", "100"},
        {"  [ c1 ]  \r\n\tleft\t=\t100\r\n", "left", "100"},
        {"[c1]\r\nleft=1\r\nleft=2\r\n[c1]\r\nleft=3\r\n", "left", "1"},
        {"[c1]\r\ntop=1\r\n[c1]\r\nleft=3\r\n", "left", std::nullopt},
        {"[other]\r\nleft=1\r\n[c1]\r\nleft=2\r\n", "left", "2"},
        {"left=1\r\n[c1]\r\n", "left", std::nullopt},
        {"[c2]\r\nleft=1\r\n", "left", std::nullopt},
        {"[c1]\r\n;left=1\r\nleft\r\n", "left", std::nullopt},
        {"[c1]\r\nleft=\r\n", "left", ""},
        {"[c1]\r\nleft=a=b\r\n", "left", "a=b"},
        {"[c1]\r\nlefty=1\r\n", "left", std::nullopt},
        {"", "left", std::nullopt},
        {QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(2, '\0') + "\r\n[c1]\r\nleft=5\r\n", "left",
         "5"},
        {"[c1]\r\nr1=" + QByteArray(3000, '1') + "\r\n", "r1", QString(2047, QLatin1Char('1'))},
        // a UTF-8 byte-order mark: passed over at the very start only
        {"\xEF\xBB\xBF[c1]\r\nleft=100\r\n", "left", "100"},
        {"\xEF\xBB\xBF [c1]\r\nleft=100\r\n", "left", "100"},
        {"\xEF\xBB\xBF\r\n[c1]\r\nleft=100\r\n", "left", "100"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF[c1]\r\nleft=100\r\n", "left", std::nullopt},
        {"\r\n\xEF\xBB\xBF[c1]\r\nleft=100\r\n", "left", std::nullopt},
        {"\xEF\xBB[c1]\r\nleft=100\r\n", "left", std::nullopt},
    };
    for (const auto& c : cases) {
        // A fresh file per case, read through the path constructor.
        const File f(c.file);
        EXPECT_EQ(IniFile(f.path()).readString(kSection, QString::fromLatin1(c.key)), c.value)
            << c.file.toStdString();
    }
}

TEST(IniFile, ReadsNumbersOrFallsBack) {
    struct Case {
        const char* value;
        int32_t integer;
        bool flag;
    } cases[] = {
        {"42", 42, true},         {"-7", -7, true}, {"0", 0, false},  {"0x1F", 31, true},
        {"$10", 16, true},        {"", 9, true},    {"abc", 9, true}, {"1.5", 9, true},
        {"99999999999", 9, true}, {"2", 2, true},
    };
    // Unparsable text, a decimal and a value outside int32 range all give the default 9; "0x1F"
    // and "$10" read as hex. readBool gives false only for 0 and the default true for anything
    // unreadable.
    for (const auto& c : cases) {
        const File f(QByteArray("[c1]\r\nk=") + c.value + "\r\n");
        const IniFile ini(f.path());
        EXPECT_EQ(ini.readInteger(kSection, QStringLiteral("k"), 9), c.integer) << c.value;
        EXPECT_EQ(ini.readBool(kSection, QStringLiteral("k"), true), c.flag) << c.value;
    }
    const File f("[c1]\r\nr1=0.029\r\nr2=0,3\r\nr3=1e400\r\nr4=abc\r\nr5=2E-2\r\n");
    const IniFile ini(f.path());
    EXPECT_EQ(ini.readFloat(kSection, QStringLiteral("r1"), 9, kKorean), 0.029);
    EXPECT_EQ(ini.readFloat(kSection, QStringLiteral("r1"), 9, kGerman), 0.029);
    // "0,3" reads as 0.3 under kKorean too; 1e400 overflows a double and falls back to 9, while
    // "2E-2" reads as 0.02.
    EXPECT_EQ(ini.readFloat(kSection, QStringLiteral("r2"), 9, kKorean), 0.3);
    EXPECT_EQ(ini.readFloat(kSection, QStringLiteral("r3"), 9, kKorean), 9);
    EXPECT_EQ(ini.readFloat(kSection, QStringLiteral("r4"), 9, kKorean), 9);
    EXPECT_EQ(ini.readFloat(kSection, QStringLiteral("r5"), 9, kKorean), 0.02);
    EXPECT_EQ(ini.readFloat(kSection, QStringLiteral("missing"), 9, kKorean), 9);
}

TEST(IniFile, ReadsAndWritesNamesAndValuesInCodePage949) {
    struct Read {
        QByteArray file;
        QString key;
        std::optional<QString> value;
    } reads[] = {
        {"[c1]\r\nk=\xc7\xd1\xb1\xdb\r\n", "k", "한글"},
        {"[c1]\r\n\xc7\xd1=1\r\n", "한", "1"},
        // the second byte of 갵 is "a": no letter of a name, so it never matches 갂's "A"
        {"[c1]\r\n\x81\x61=1\r\n\x81\x41=2\r\n", "갂", "2"},
        {"[c1]\r\n\x81\x61=1\r\n", "갂", std::nullopt},
        // no code page 949 text: not read as something else
        {"[c1]\r\nk=a\xff\r\n", "k", std::nullopt},
        {"[c1]\r\nk=\xe9t\xe9\r\n", "k", std::nullopt},
        {"[c1]\r\nk=\xc7\r\n", "k", std::nullopt},
        // 2,047 characters, none of them cut in two
        {"[c1]\r\nk=" + QByteArray("\xc7\xd1").repeated(3000) + "\r\n", "k",
         QStringLiteral("한").repeated(2047)},
        {"[c1]\r\nk=" + QByteArray(2046, '1') + "\xc7\xd1\xc7\xd1\r\n", "k",
         QString(2046, QLatin1Char('1')) + QStringLiteral("한")},
    };
    // Built from a path and bytes, the file is parsed in memory and the path itself is never read.
    for (const auto& c : reads)
        EXPECT_EQ(IniFile(QStringLiteral("cal.ini"), c.file).readString(kSection, c.key), c.value)
            << c.file.left(40).toHex().constData();

    struct Write {
        QByteArray before;
        QString section, key, value;
        QByteArray after;
    } writes[] = {
        {"", "c1", "k", "한글", "[c1]\r\nk=\xc7\xd1\xb1\xdb\r\n"},
        {"", "메모", "한", "1", "[\xb8\xde\xb8\xf0]\r\n\xc7\xd1=1\r\n"},
        {"[c1]\r\n\xc7\xd1=1\r\n", "c1", "한", "2", "[c1]\r\n\xc7\xd1=2\r\n"},
        {"[\xb8\xde\xb8\xf0]\r\nk=1\r\n", "메모", "k", "2", "[\xb8\xde\xb8\xf0]\r\nk=2\r\n"},
        {"[c1]\r\n\x81\x61=1\r\n", "c1", "갂", "2", "[c1]\r\n\x81\x61=1\r\n\x81\x41=2\r\n"},
        // what the code page lacks
        {"", "c1", "k", "0\u066B5 ₩", "[c1]\r\nk=0?5 ?\r\n"},
        {"", "c1", "k", "😀한", "[c1]\r\nk=?\xc7\xd1\r\n"},
    };
    for (const auto& c : writes) {
        IniFile ini(QStringLiteral("cal.ini"), c.before);
        // Characters code page 949 lacks are written as '?', one per character, including a
        // character outside the BMP.
        ini.writeString(c.section, c.key, c.value);
        EXPECT_EQ(ini.text(), c.after) << c.value.toStdString();
    }
}

TEST(IniFile, WritesARateWithASeparatorThatTheCodePageHoldsElseWithAPoint) {
    struct Case {
        char16_t decimal;
        double value;
        QByteArray line;
    } cases[] = {
        {u'.', 0.015, "r1=0.015"},
        {u',', 0.015, "r1=0,015"},
        {u'\u066B', 0.015, "r1=0.015"},  // Persian, Arabic, Pashto
        {u'\u066B', 0.5, "r1=0.5"},
        {u'\u066B', -1.5e-7, "r1=-1.5E-7"},
        {u'\u066B', 2, "r1=2"},
        {u'\u00B7', 0.5,
         "r1=0\xa1\xa4"
         "5"},  // a middle dot has its code page 949 form
    };
    for (const auto& c : cases) {
        // Only the decimal setting varies; a space serves as the second setting.
        const FormatSettings fs{QChar(c.decimal), QLatin1Char(' ')};
        IniFile ini(QStringLiteral("cal.ini"), QByteArrayView());
        ini.writeFloat(kSection, QStringLiteral("r1"), c.value, fs);
        EXPECT_EQ(ini.text(), "[c1]\r\n" + c.line + "\r\n") << c.line.toStdString();
        // Each line written must read back as the exact value under the same settings.
        EXPECT_EQ(IniFile(QStringLiteral("cal.ini"), ini.text())
                      .readFloat(kSection, QStringLiteral("r1"), 9, fs),
                  c.value)
            << c.line.toStdString();
    }
}

// Whatever separators the user's locale gives, the rates come back from the file unchanged.
TEST(IniFile, RatesComeBackUnderEveryLocale) {
    QStringList arabicSeparator;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        // Settings are taken from each locale Qt knows.
        const FormatSettings fs = FormatSettings::of(locale);
        // Locales using U+066B are collected to check below that the fallback to a point was
        // exercised.
        if (fs.decimal == QChar(u'\u066B')) arabicSeparator << locale.name();
        const double rates[] = {0.029, 0.3, 0.015, 0.5, 12.345, 1.5e-7};
        IniFile ini(QStringLiteral("cal.ini"), QByteArrayView());
        for (size_t i = 0; i < std::size(rates); ++i)
            ini.writeFloat(kSection, QStringLiteral("r%1").arg(i), rates[i], fs);
        // Parsed again from text() alone, as a new file would be.
        const IniFile again(QStringLiteral("cal.ini"), ini.text());
        for (size_t i = 0; i < std::size(rates); ++i)
            EXPECT_EQ(again.readFloat(kSection, QStringLiteral("r%1").arg(i), 9, fs), rates[i])
                << locale.name().toStdString() << '\n'
                << ini.text().toStdString();
    }
    // The separator no code page 949 text can hold is among them.
    for (const char* name : {"fa_IR", "ar_SA", "ps_AF"})
        EXPECT_TRUE(arabicSeparator.contains(QLatin1String(name))) << name;
}

TEST(IniFile, UnreadableFilesReadAsEmpty) {
    Sandbox box;
    // A folder named cal.ini cannot be read as a file, so it reads as empty and falls back to the
    // default.
    box.makeFolder("cal.ini");
    EXPECT_EQ(IniFile(box.path("cal.ini")).readInteger(kSection, QStringLiteral("left"), 3), 3);
    EXPECT_EQ(IniFile(box.path("missing.ini")).readInteger(kSection, QStringLiteral("left"), 3), 3);
}

TEST(IniFile, WritesInPlaceAppendsAndKeepsEveryOtherLine) {
    struct Case {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        // replaced where it stands
        {"; mine\r\n[c1]\r\nLEFT = 1\r\ntop=2\r\n[x]\r\nleft=9\r\n",
         "; mine\r\n[c1]\r\nleft=5\r\ntop=2\r\n[x]\r\nleft=9\r\n"},
        // appended to its section, before the blank lines that end it
        {"[c1]\r\ntop=2\r\n\r\n[x]\r\na=b\r\n", "[c1]\r\ntop=2\r\nleft=5\r\n\r\n[x]\r\na=b\r\n"},
        {"[x]\r\na=b\r\n[C1]\r\n", "[x]\r\na=b\r\n[C1]\r\nleft=5\r\n"},
        // the section appended
        {"[x]\r\na=b\r\n", "[x]\r\na=b\r\n[c1]\r\nleft=5\r\n"},
        {"[x]\r\na=b", "[x]\r\na=b\r\n[c1]\r\nleft=5\r\n"},
        // line ends become CR LF, bytes of other lines stay
        {"[x]\n\xc7\xd1=\xb1\xdb\r[c1]\n", "[x]\r\n\xc7\xd1=\xb1\xdb\r\n[c1]\r\nleft=5\r\n"},
        {QByteArray("a\0b\r\n", 5), QByteArray("a\0b\r\n", 5) + "[c1]\r\nleft=5\r\n"},
        // a byte-order mark in front stays, and its section is the one written
        {"\xEF\xBB\xBF[c1]\r\nleft=1\r\n", "\xEF\xBB\xBF[c1]\r\nleft=5\r\n"},
        {"\xEF\xBB\xBF[C1]\ntop=2\n", "\xEF\xBB\xBF[C1]\r\ntop=2\r\nleft=5\r\n"},
        {"\xEF\xBB\xBF", "\xEF\xBB\xBF\r\n[c1]\r\nleft=5\r\n"},
    };
    // Each case writes left=5 into a file of its own, commits, and compares the exact bytes on
    // disk.
    for (const auto& c : cases) {
        const File f(c.before);
        IniFile ini(f.path());
        ini.writeInteger(kSection, QStringLiteral("left"), 5);
        ini.commit();
        EXPECT_EQ(f.bytes(), c.after) << c.before.toStdString();
    }
}

TEST(IniFile, CreatesANewFileInTheOrderOfTheWrites) {
    Sandbox box;
    IniFile ini(box.path("cal.ini"));
    ini.writeInteger(kSection, QStringLiteral("left"), -20);
    ini.writeBool(kSection, QStringLiteral("checkbox1"), true);
    ini.writeFloat(kSection, QStringLiteral("r1"), 0.029, kGerman);
    ini.writeFloat(kSection, QStringLiteral("r2"), 0.3, kKorean);
    ini.writeInteger(kSection, QStringLiteral("left"), 7);
    // Nothing reaches disk before commit().
    EXPECT_FALSE(box.exists("cal.ini"));  // nothing before the commit
    ini.commit();
    // The second write of left replaces the first in place, so order follows the first writes; r1
    // uses the German comma.
    EXPECT_EQ(box.read("cal.ini"),
              QByteArray("[c1]\r\nleft=7\r\ncheckbox1=1\r\nr1=0,029\r\nr2=0.3\r\n"));
}

TEST(IniFile, ARefusedCommitNamesThePathAndKeepsTheOldBytes) {
    Sandbox box;
    box.makeFolder("cal.ini");
    // A folder in the way and a missing parent folder both refuse the commit.
    for (const QString& path : {box.path("cal.ini"), box.path("missing/cal.ini")}) {
        IniFile ini(path);
        ini.writeInteger(kSection, QStringLiteral("left"), 1);
        try {
            ini.commit();
            ADD_FAILURE() << path.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Unable to write to ") + path);
        }
    }
    // The folder stays a folder and no missing parent folder is created.
    EXPECT_TRUE(QFileInfo(box.path("cal.ini")).isDir());
    EXPECT_FALSE(box.exists("missing"));
}

#include "platform/cp949.h"

#include <gtest/gtest.h>

#include <optional>

using platform::decodeCp949;
using platform::encodeCp949;

namespace {
struct Cp949Row {
    QByteArray bytes;
    std::optional<QString> text;
};
}  // namespace

TEST(DecodeCp949, DecodesWithTheWindowsTableAndRefusesWhatIsNotCodePage949) {
    const Cp949Row rows[] = {
        {QByteArray(), QString()},
        // 0x5C is the backslash of a path, not the won sign.
        {QByteArray("C:\\Program Files\\KV\\cal.ini"),
         QStringLiteral("C:\\Program Files\\KV\\cal.ini")},
        {QByteArray::fromHex("433a5cb8deb8f0"), QStringLiteral("C:\\메모")},
        {QByteArray::fromHex("c7d1b1db"), QStringLiteral("한글")},
        // Syllables beyond the older Korean standard, only in code page 949.
        {QByteArray::fromHex("8c63b9e6b0a2c7cf"), QStringLiteral("똠방각하")},
        {QByteArray::fromHex("b0"), std::nullopt},    // a lead byte without its trail
        {QByteArray::fromHex("c9a1"), std::nullopt},  // a user-defined area
        {QByteArray::fromHex("41ff42"), std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(decodeCp949(row.bytes), row.text) << row.bytes.toHex().constData();
}

TEST(EncodeCp949, EncodesWithTheWindowsTableAndRefusesWhatTheCodePageLacks) {
    const struct {
        QString text;
        std::optional<QByteArray> bytes;
    } rows[] = {
        {QString(), QByteArray()},
        {QStringLiteral("C:\\메모"), QByteArray::fromHex("433a5cb8deb8f0")},
        {QStringLiteral("똠방각하"), QByteArray::fromHex("8c63b9e6b0a2c7cf")},
        {QStringLiteral("0·5"), QByteArray::fromHex("30a1a435")},  // the middle dot
        {QStringLiteral("0\u066B5"), std::nullopt},                // the Arabic decimal separator
        {QStringLiteral("₩"), std::nullopt},  // the won sign: 0x5C is the backslash
        {QStringLiteral("a😀"), std::nullopt},
        {QString(QChar(0xD800)), std::nullopt},  // a lone surrogate
        // every character two bytes
        {QStringLiteral("한").repeated(3000), QByteArray::fromHex("c7d1").repeated(3000)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(encodeCp949(row.text), row.bytes) << row.text.left(20).toStdString();
}

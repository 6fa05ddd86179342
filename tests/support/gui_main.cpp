#include <gtest/gtest.h>

#include <QApplication>

#include "platform/fonts.h"
#include "platform/number_text.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    // Korean regional settings, whatever the machine's language; a test of other separators
    // pins its own.
    platform::FormatSettings::pin({QLatin1Char('.'), QLatin1Char(',')});
    return RUN_ALL_TESTS();
}

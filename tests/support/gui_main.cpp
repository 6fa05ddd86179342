#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/number_text.h"
#include "tests/support/recording_services.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The programs' application object, last guard included; Qt's own texts stay English.
    platform::Application app(argc, argv);
    platform::installFontSubstitutes();
    // An exception that escapes to the last guard fails the test instead of waiting on a
    // modal box; a test of the guard sets services of its own.
    testing_support::RecordingServices escaped;
    escaped.onCall = [](const testing_support::RecordingServices::Call& call) {
        ADD_FAILURE() << "escaped to the error box: " << call.text.toStdString();
    };
    platform::setErrorServices(&escaped);
    // Korean regional settings, whatever the machine's language; a test of other separators
    // pins its own.
    platform::FormatSettings::pin({QLatin1Char('.'), QLatin1Char(',')});
    return RUN_ALL_TESTS();
}

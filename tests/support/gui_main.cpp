#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/number_text.h"
#include "tests/support/korean.h"
#include "tests/support/recording_services.h"

namespace {

// The locale the environment asks the C library for in one category, by glibc's order.
std::string requestedLocale(const char* category) {
    for (const char* name : {"LC_ALL", category, "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return value == std::string("POSIX") ? "C" : value;
    return "C";
}

// What is wrong with the C library's locale, which the application has set from the
// environment; empty when it is the one asked for.
std::string localeNotInEffect() {
    const struct {
        int id;
        const char* name;
    } categories[] = {{LC_CTYPE, "LC_CTYPE"}, {LC_NUMERIC, "LC_NUMERIC"}};
    for (const auto& c : categories) {
        const char* locale = std::setlocale(c.id, nullptr);
        const std::string asked = requestedLocale(c.name);
        if (!locale || locale != asked) {
            const char* folder = std::getenv("LOCPATH");
            return std::string(c.name) + " is " + (locale ? locale : "unknown") + ", not " + asked +
                   ": the locale is neither installed nor compiled into LOCPATH (" +
                   (folder ? folder : "not set") + ")";
        }
    }
    return {};
}

}  // namespace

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
    platform::FormatSettings::pin(testing_support::kKorean);
    // glibc falls back to C without a word when a locale is missing, and a run meant to be
    // German would pass as a C run: such a run fails instead.
    if (!GTEST_FLAG_GET(list_tests))
        if (const std::string wrong = localeNotInEffect(); !wrong.empty()) {
            std::fprintf(stderr, "%s\n", wrong.c_str());
            return 1;
        }
    return RUN_ALL_TESTS();
}

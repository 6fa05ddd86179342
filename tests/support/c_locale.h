#pragma once

#include <locale.h>

#include <clocale>
#include <string>

// The C library's locale, which printf, strtod and their kin follow and the programs' number
// texts must not.
namespace testing_support {

// The plain "C" locale on this thread while it lives, whatever the process runs under, so
// printf and strtod can serve as oracles.
class CNumbersHere {
public:
    CNumbersHere() : c_(newlocale(LC_ALL_MASK, "C", locale_t{})), before_(uselocale(c_)) {}
    ~CNumbersHere() {
        uselocale(before_);
        freelocale(c_);
    }
    CNumbersHere(const CNumbersHere&) = delete;
    CNumbersHere& operator=(const CNumbersHere&) = delete;

private:
    locale_t c_;
    locale_t before_;
};

// One category of the process's locale set to a named locale while it lives. A locale the
// machine lacks leaves the category as it was: check inEffect().
class ProcessLocale {
public:
    ProcessLocale(int category, const char* name)
        : category_(category),
          before_(std::setlocale(category, nullptr)),
          inEffect_(std::setlocale(category, name) != nullptr) {}
    ~ProcessLocale() { std::setlocale(category_, before_.c_str()); }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

    bool inEffect() const { return inEffect_; }

private:
    int category_;
    std::string before_;
    bool inEffect_;
};

// The German locale, whose decimal comma shows a number conversion that follows the C library.
inline constexpr const char* kGermanLocale = "de_DE.UTF-8";

}  // namespace testing_support

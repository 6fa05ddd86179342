#pragma once

#include <locale.h>

#include <clocale>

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

}  // namespace testing_support

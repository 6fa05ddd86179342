#pragma once

#include <array>
#include <span>

class QCheckBox;
namespace platform {
class FloatSpinEdit;
class Gauge;
class ResultField;
class SpinEdit;
}  // namespace platform
namespace Ui {
struct Form;
}

// The window's fields by role. Each list is typed here once; every command and every test
// that walks a set of fields walks these.
namespace fields {

// A control of the form: its member, its name and, for an option, its settings key and its
// design value (the one the form gives it and the defaults command restores).
template <class W>
struct Field {
    W* Ui::Form::*member;
    const char* name;
    const char* key = nullptr;
    double design = 0;

    W* in(const Ui::Form& form) const { return form.*member; }
};

// The enter and exit handlers a result field raises: those of the first page's field of that
// name (s4Enter and s4Exit for s4, ...), which the other pages' fields share.
enum class Separators { s4, s5, e1, e2, e3, e4, e5, e6 };

// A field that shows an amount: its member, its name and its separator handlers.
struct Result {
    platform::ResultField* Ui::Form::*member;
    const char* name;
    Separators separators;

    platform::ResultField* in(const Ui::Form& form) const { return form.*member; }
};

// One page, each list in the order the page is cleared; the ranges stay when it is.
struct Page {
    std::span<const Field<platform::SpinEdit>> inputs;
    std::span<const Result> prices;  // target and stop-loss prices
    std::span<const Result> results;
    std::span<const Result> ranges;  // between the highs and the lows
    std::span<const Field<platform::Gauge>> gauges;
};

extern const Page kFirstPage;
extern const Page kLongTermPage;
extern const Page kDayTradePage;
// The inputs of the three pages in this order are also the external values record's fields
// and the number pad's targets.
extern const std::array<const Page*, 3> kPages;

// The options with their settings keys and design values, in the settings file's order.
extern const Field<QCheckBox> kMinimumRule;                            // CheckBox1
extern const std::array<Field<platform::FloatSpinEdit>, 2> kRates;     // r1, r2
extern const std::array<Field<platform::SpinEdit>, 11> kWholeOptions;  // r3 ... r13

// The threshold and the minimum commission, r3 and r4: the options panel's whole numbers.
inline std::span<const Field<platform::SpinEdit>> minimumRuleAmounts() {
    return std::span(kWholeOptions).first(2);
}

// The nine percentages of the targets and stop-losses, r5 ... r13: an option file's lines.
inline std::span<const Field<platform::SpinEdit>> targetOptions() {
    return std::span(kWholeOptions).subspan(2);
}

}  // namespace fields

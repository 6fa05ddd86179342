#pragma once

#include <QStringList>
#include <span>
#include <vector>

// The window's fields by role, typed out name by name, so that a field that a command or a
// binding leaves out fails a test. The window walks tables of its own; these lists are never
// taken from them.
namespace field_lists {

using Names = std::vector<const char*>;

inline QStringList qNames(const Names& names) {
    QStringList out;
    for (const char* name : names) out << QString::fromLatin1(name);
    return out;
}

// The quantity and price fields of the three pages: the external values record's lines 1 to 10
// in order, and the number pad's targets.
inline const Names kInputs{"s1", "s2", "s3", "W1", "W2", "Y1", "Y2", "Y3", "Y4", "Y5"};

struct Page {
    const char* sheet;
    // What a calculation with every input set writes on the page, in the order it does.
    Names filled;
    // The page's Clear button, the fields it empties in their order and the gauges whose bars
    // it empties.
    const char* clear;
    Names cleared;
    Names gauges;
};

inline const Page kPages[] = {
    {"TabSheet1",
     {"s4", "s5", "e1", "e2", "e3", "e4", "e5", "e6", "e7"},
     "SpeedButton7",
     {"s1", "s2", "s3", "s4", "s5", "e1", "e2", "e3", "e4", "e5", "e6", "e7"},
     {}},
    {"TabSheet2",
     {"X1", "X2", "Edit4", "W3", "X3", "W4", "X4", "W5", "X5", "W6", "X6", "W7", "X7"},
     "SpeedButton11",
     {"W1", "W2", "W3", "W4", "W5", "W6", "W7", "X1", "X2", "X3", "X4", "X5", "X6", "X7"},
     {"Gauge1"}},
    {"TabSheet3",
     {"Z1", "Z2", "Y6", "Z3", "Y7", "Z4", "Y8", "Z5", "Y9", "Z6", "Edit1", "Edit2"},
     "SpeedButton12",
     {"Y1", "Y2", "Y3", "Y4", "Y5", "Y6", "Y7", "Y8", "Y9", "Z1", "Z2", "Z3", "Z4", "Z5", "Z6"},
     {"Gauge2", "Gauge3"}},
};

// The first page's totals, costs and results.
inline const Names& kFirstResults = kPages[0].filled;

// Each field that shows its amount grouped and bare while focused, with the pair of handlers
// it raises as it is entered and left: "e6" for e6Enter and e6Exit.
struct Separated {
    const char* field;
    const char* handlers;
};

// A row a pair.
// clang-format off
inline constexpr Separated kSeparated[] = {
    {"s4", "s4"}, {"X1", "s4"}, {"Edit4", "s4"}, {"Z1", "s4"}, {"Edit1", "s4"}, {"Edit2", "s4"},
    {"s5", "s5"}, {"X2", "s5"}, {"Z2", "s5"},
    {"e1", "e1"}, {"W3", "e1"}, {"Y6", "e1"},
    {"e2", "e2"}, {"X3", "e2"}, {"Z3", "e2"},
    {"e3", "e3"}, {"W4", "e3"}, {"Y7", "e3"},
    {"e4", "e4"}, {"X4", "e4"}, {"Z4", "e4"},
    {"e5", "e5"}, {"W5", "e5"}, {"W6", "e5"}, {"W7", "e5"}, {"Y8", "e5"}, {"Y9", "e5"},
    {"e6", "e6"}, {"e7", "e6"}, {"X5", "e6"}, {"X6", "e6"}, {"X7", "e6"}, {"Z5", "e6"}, {"Z6", "e6"},
};
// clang-format on

// An option: its settings key, its control and its design value (0 for a rule not ticked).
struct Option {
    const char* key;
    const char* name;
    double design;
};

// The options in the settings file's order.
inline constexpr Option kOptions[] = {
    {"checkbox1", "CheckBox1", 0},
    {"r1", "r1", 0.029},
    {"r2", "r2", 0.3},
    {"r3", "r3", 200000},
    {"r4", "r4", 500},
    {"r5", "r5", 25},
    {"r6", "r6", 50},
    {"r7", "r7", 75},
    {"r8", "r8", 10},
    {"r9", "r9", 5},
    {"r10", "r10", 25},
    {"r11", "r11", 50},
    {"r12", "r12", 2},
    {"r13", "r13", 3},
};

// Every option that is a number: the rates r1 and r2, then r3 to r13.
inline constexpr std::span<const Option> kNumberOptions = std::span(kOptions).subspan(1);
// The options panel's numbers: the two rates, the threshold and the minimum commission.
inline constexpr std::span<const Option> kPanelNumbers = std::span(kOptions).subspan(1, 4);
// The nine percentages of the hidden pages, r5 to r13: an option file's lines in order.
inline constexpr std::span<const Option> kTargetOptions = std::span(kOptions).subspan(5);

}  // namespace field_lists

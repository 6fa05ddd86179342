#pragma once

#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace uninstaller {

// How the gauge moves through a run: its maximum, then the steps of one that follow
// each piece of work in turn.
struct GaugeCourse {
    int64_t maximum = 0;
    std::vector<int> stepsAfter;
    bool operator==(const GaugeCourse&) const = default;
};

// The three copies of the first run: 2003 of 10000, so the gauge stops at 20 %.
GaugeCourse copyCourse();

// One piece for each line of the list: 1001 steps against 1000 each, so the gauge is
// full by the last line at the latest.
GaugeCourse deletionCourse(qsizetype lines);

}  // namespace uninstaller

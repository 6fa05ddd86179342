/*
 * Returns gauge courses as plain values: a fixed one for copying, one sized by the number of
 * lines.
 */
#include "uninstaller/gauge_course.h"

#include <cstddef>

namespace uninstaller {

GaugeCourse copyCourse() { return {10000, {1001, 501, 501}}; }

GaugeCourse deletionCourse(qsizetype lines) {
    // For 3 lines: maximum 3000, steps 1001, 1001, 1001.
    return {1000 * int64_t(lines), std::vector<int>(size_t(lines), 1001)};
}

}  // namespace uninstaller

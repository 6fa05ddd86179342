#pragma once

#include "platform/number_text.h"

namespace testing_support {

// Korean regional settings: a decimal point, and commas between thousands.
inline const platform::FormatSettings kKorean{QLatin1Char('.'), QLatin1Char(',')};

}  // namespace testing_support

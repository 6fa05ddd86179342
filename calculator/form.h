#pragma once

#include "ui_f_cal.h"
#include "ui_f_day_trade.h"
#include "ui_f_long_term.h"

namespace Ui {

// Every control of the window under its name: the window's own form and the forms of the two
// hidden pages, which the window may build after its first frame (their members are null
// until then).
struct Form : f_cal, LongTermPage, DayTradePage {};

}  // namespace Ui

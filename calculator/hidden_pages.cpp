// The blocks of the long-term and day-trade pages and their gauges.
#include "calculator/U_cal.h"

void Tf_cal::hiddenPageStage() {}

void Tf_cal::gaugeStage() {}

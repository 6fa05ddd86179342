// Emptying the pages.
#include "calculator/U_cal.h"

void Tf_cal::SpeedButton9Click(QObject*) {}

// Position analysis and advice.
#include "calculator/U_cal.h"

void Tf_cal::N11Click(QObject*) {}

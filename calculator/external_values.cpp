// The external values command.
#include "calculator/U_cal.h"

void Tf_cal::N1111Click(QObject*) {}

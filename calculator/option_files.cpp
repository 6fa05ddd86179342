// Option files of the target and stop-loss percentages.
#include "calculator/U_cal.h"

void Tf_cal::N3Click(QObject*) {}
void Tf_cal::N4Click(QObject*) {}
void Tf_cal::Default1Click(QObject*) {}

// The usage guide of the menu "사용법(따라하기)".
#include "calculator/U_cal.h"

void Tf_cal::N18Click(QObject*) {}
void Tf_cal::N110Click(QObject*) {}
void Tf_cal::N22Click(QObject*) {}
void Tf_cal::N32Click(QObject*) {}
void Tf_cal::N25Click(QObject*) {}

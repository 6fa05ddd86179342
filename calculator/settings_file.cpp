// The settings file beside the program.
#include <QScrollBar>

#include "calculator/U_cal.h"
#include "ui_f_cal.h"

void Tf_cal::FormCreate(QObject*) {
    for (auto* box : {ui->ScrollBox1, ui->ScrollBox2, ui->ScrollBox3})
        box->verticalScrollBar()->setValue(0);
}

void Tf_cal::FormClose(QObject*) {}

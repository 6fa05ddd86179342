// Price fields step by the price unit of their value; the buy price shows its unit.
#include <QLineEdit>

#include "calculator/U_cal.h"
#include "calculator/price_math.h"
#include "platform/error.h"
#include "platform/spin_edit.h"
#include "ui_f_cal.h"

namespace {

int32_t stepByPriceUnit(platform::SpinEdit* field) {
    const int32_t step = calc::priceUnit(field->value());
    field->setIncrement(step);
    return step;
}

}  // namespace

void Tf_cal::s2Change(QObject*) {
    platform::silently([&] {
        const int32_t step = stepByPriceUnit(ui->s2);
        ui->Edit5->setText(platform::groupedText(int64_t{step}, fs_));
    });
}

void Tf_cal::s3Change(QObject*) { platform::silently([&] { stepByPriceUnit(ui->s3); }); }
void Tf_cal::W1Change(QObject*) { platform::silently([&] { stepByPriceUnit(ui->W1); }); }
void Tf_cal::W2Change(QObject*) { platform::silently([&] { stepByPriceUnit(ui->W2); }); }
void Tf_cal::Y1Change(QObject*) { platform::silently([&] { stepByPriceUnit(ui->Y1); }); }
void Tf_cal::Y2Change(QObject*) { platform::silently([&] { stepByPriceUnit(ui->Y2); }); }
void Tf_cal::Y3Change(QObject*) { platform::silently([&] { stepByPriceUnit(ui->Y3); }); }
void Tf_cal::Y4Change(QObject*) { platform::silently([&] { stepByPriceUnit(ui->Y4); }); }
void Tf_cal::Y5Change(QObject*) { platform::silently([&] { stepByPriceUnit(ui->Y5); }); }

void Tf_cal::s2Exit(QObject*) {
    // A sell price not yet entered starts from the buy price.
    platform::silently([&] {
        if (ui->s3->value() == 0) ui->s3->setValue(ui->s2->value());
    });
}

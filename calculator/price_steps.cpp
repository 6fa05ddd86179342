// Price fields step by the price unit of their value; the buy price shows its unit.
#include <QLineEdit>

#include "calculator/U_cal.h"
#include "calculator/form.h"
#include "calculator/price_math.h"
#include "platform/error.h"
#include "platform/spin_edit.h"

namespace {

// The step follows the value; after a failure the field keeps the step it had.
void followPriceUnit(platform::SpinEdit* field) {
    platform::silently([&] { field->setIncrement(calc::priceUnit(field->value())); });
}

}  // namespace

void Tf_cal::s2Change(QObject*) {
    platform::silently([&] {
        ui->s2->setIncrement(calc::priceUnit(ui->s2->value()));
        ui->Edit5->setText(platform::groupedText(int64_t{ui->s2->increment()}, fs_));
    });
}

void Tf_cal::s3Change(QObject*) { followPriceUnit(ui->s3); }

void Tf_cal::W1Change(QObject*) { followPriceUnit(ui->W1); }

void Tf_cal::W2Change(QObject*) { followPriceUnit(ui->W2); }

void Tf_cal::Y1Change(QObject*) { followPriceUnit(ui->Y1); }

void Tf_cal::Y2Change(QObject*) { followPriceUnit(ui->Y2); }

void Tf_cal::Y3Change(QObject*) { followPriceUnit(ui->Y3); }

void Tf_cal::Y4Change(QObject*) { followPriceUnit(ui->Y4); }

void Tf_cal::Y5Change(QObject*) { followPriceUnit(ui->Y5); }

void Tf_cal::s2Exit(QObject*) {
    // A sell price not yet entered starts from the buy price.
    platform::silently([&] {
        if (ui->s3->value() == 0) ui->s3->setValue(ui->s2->value());
    });
}

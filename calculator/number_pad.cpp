// The number pad: +1, -1, *10, /10 and 0 on the quantity or price field that has the focus.
#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "calculator/U_cal.h"
#include "calculator/fields.h"
#include "calculator/form.h"
#include "platform/error.h"
#include "platform/spin_edit.h"

namespace {

using platform::SpinEdit;

// A small calculator, 16 x 16: body, display and keys.
QPixmap calculatorPicture() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(224, 224, 224));
    p.drawRect(2, 0, 11, 15);
    p.setBrush(QColor(160, 208, 160));
    p.drawRect(4, 2, 7, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(64, 64, 64));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) p.drawRect(4 + col * 3, 7 + row * 3, 2, 2);
    return pm;
}

// The close button's black X, 9 x 9.
QPixmap closePicture() {
    QPixmap pm(9, 9);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(1, 1, 7, 7);
    p.drawLine(1, 7, 7, 1);
    return pm;
}

// The long-term and day-trade openers put the pad below the toolbar at their own place in
// their page.
void placeBelowToolbar(const Ui::Form& form, const QWidget* opener) {
    form.Panel38->move(opener->x(), form.Panel3->height() + opener->y());
}

}  // namespace

void Tf_cal::paintNumberPad() {
    ui->Image2->setPixmap(calculatorPicture());
    paintPadOpeners({ui->SpeedButton17});
    const QPixmap close = closePicture();
    ui->SpeedButton16->setIcon(close);
    ui->SpeedButton16->setIconSize(close.size());
}

void Tf_cal::paintPadOpeners(std::initializer_list<QToolButton*> openers) {
    const QPixmap calculator = calculatorPicture();
    for (QToolButton* opener : openers) {
        opener->setIcon(calculator);
        opener->setIconSize(calculator.size());
    }
}

void Tf_cal::padOperation(int64_t (*newValue)(const SpinEdit& field)) {
    platform::silently([&] {
        for (const fields::Page* page : fields::pages) {
            for (const auto& target : page->inputs) {
                SpinEdit* field = target.in(*ui);
                if (QApplication::focusWidget() != field) continue;
                // Beyond the 32-bit range the value stops at its end; it never wraps.
                field->setValue(
                    int32_t(std::clamp<int64_t>(newValue(*field), INT32_MIN, INT32_MAX)));
            }
        }
    });
}

void Tf_cal::SpeedButton14Click(QObject*) {
    padOperation([](const SpinEdit& f) { return int64_t{f.value()} + 1; });
}

void Tf_cal::SpeedButton15Click(QObject*) {
    padOperation([](const SpinEdit& f) { return int64_t{f.value()} - 1; });
}

void Tf_cal::SpeedButton10Click(QObject*) {
    padOperation([](const SpinEdit& f) { return int64_t{f.value()} * 10; });
}

void Tf_cal::SpeedButton13Click(QObject*) {
    padOperation([](const SpinEdit& f) { return int64_t{f.value() / 10}; });  // toward zero
}

void Tf_cal::SpeedButton20Click(QObject*) {
    padOperation([](const SpinEdit&) { return int64_t{0}; });
}

void Tf_cal::showNumberPad() {
    ui->Panel38->show();
    ui->Panel38->raise();
}

void Tf_cal::SpeedButton17Click(QObject*) {
    showNumberPad();
}

void Tf_cal::SpeedButton18Click(QObject*) {
    showNumberPad();
    placeBelowToolbar(*ui, ui->SpeedButton18);
}

void Tf_cal::SpeedButton19Click(QObject*) {
    showNumberPad();
    placeBelowToolbar(*ui, ui->SpeedButton19);
}

void Tf_cal::SpeedButton16Click(QObject*) {
    ui->Panel38->hide();
}

void Tf_cal::PageControl1Change(QObject*) {
    ui->Panel38->hide();
}

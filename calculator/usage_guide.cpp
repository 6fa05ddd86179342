// The usage guide of the menu "사용법(따라하기)": each step brings its fields to the front,
// paints them yellow, explains what to do and then hands the focus to the first of them.
#include <QMenu>

#include "calculator/U_cal.h"
#include "calculator/fields.h"
#include "calculator/form.h"
#include "platform/spin_edit.h"

namespace {

const QString kPreparation = QStringLiteral(
    "\"옵션설정\"창에서 거래하는 증권사에 맞는 수수료율과 제세금율을 설정합니다. 또 최저수수료제는 "
    "시행하고 있는 증권회사도 있고 그렇지 않은 곳도 있으니 정확한 정보를 입력하시길 바랍니다. 혹시 "
    "모르는 부분이 있다면 거래하는 증권사에 문의하거나 저희 개발회사로 문의주시기 바랍니다.");
const QString kQuantity = QStringLiteral("매수할 주식의 수량을 기록하세요.");
const QString kBuyPrice = QStringLiteral("매수가를 기록하세요.");
const QString kSellPrice = QStringLiteral("매도가를 기록하세요.");
const QString kClosing = QStringLiteral(
    "\"계산하기\"를 클릭하여 입력된 값에 맞는 손익과 수수료등의 다양한 결과를 볼 수 있다.");

// Nothing restores the design colour: the highlight lasts as long as the window.
void highlight(QWidget* field) {
    QPalette p = field->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 0));
    field->setPalette(p);
}

// A step for one input of the page control; no guard, so a fault reaches the error box.
void fieldStep(Ui::Form& f, platform::Services& services, QAction* item, QWidget* field,
               const QString& message) {
    f.N17->setDefaultAction(item);
    f.Panel7->hide();
    f.PageControl1->show();
    for (QWidget* w = field; w; w = w->parentWidget()) {
        if (const int page = f.PageControl1->indexOf(w); page >= 0) {
            f.PageControl1->setCurrentIndex(page);
            break;
        }
    }
    field->show();
    highlight(field);
    services.message(message);
    // Only once the box is closed, so the exit of the field it leaves runs.
    field->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void Tf_cal::N18Click(QObject* Sender) {
    platform::silently([&] {
        ui->N17->setDefaultAction(ui->N18);
        N7Click(Sender);
        for (const auto& rate : fields::kRates) highlight(rate.in(*ui));
        for (const auto& amount : fields::minimumRuleAmounts()) highlight(amount.in(*ui));
        services_.message(kPreparation);
        ui->r1->setFocus(Qt::OtherFocusReason);
    });
}

void Tf_cal::N110Click(QObject*) { fieldStep(*ui, services_, ui->N110, ui->s1, kQuantity); }

void Tf_cal::N22Click(QObject*) { fieldStep(*ui, services_, ui->N22, ui->s2, kBuyPrice); }

void Tf_cal::N32Click(QObject*) { fieldStep(*ui, services_, ui->N32, ui->s3, kSellPrice); }

// Calculates on whatever the fields hold; a fault escaping the command ends the step here.
void Tf_cal::N25Click(QObject* Sender) {
    ui->N17->setDefaultAction(ui->N25);
    N6Click(Sender);
    services_.message(kClosing);
}

// The options panel: shown in place of the page control, closed by its OK button.

#include "calculator/U_cal.h"
#include "calculator/form.h"
#include "platform/focus.h"

void Tf_cal::N7Click(QObject*) {
    // The field the user is in, also while the menu bar has the keyboard.
    QWidget* field = platform::userFocus(this);
    if (ui->Panel7->isHidden())
        fieldBeforeOptions_ = ui->TabSheet1->isAncestorOf(field) ? field : nullptr;
    // Hand the focus to the window itself first, so the field's exit runs and no option field
    // receives it.
    if (ui->PageControl1->isAncestorOf(field)) setFocus(Qt::OtherFocusReason);
    ui->PageControl1->hide();
    panel7Aligned_ = true;
    alignClientArea();
    ui->Panel7->show();
}

void Tf_cal::SpeedButton1Click(QObject*) {
    ui->Panel7->hide();
    ui->PageControl1->show();
    // The user goes on where they left off, or in the quantity.
    QWidget* field = fieldBeforeOptions_ ? fieldBeforeOptions_.data() : ui->s1;
    field->setFocus(Qt::OtherFocusReason);
}

void Tf_cal::N16Click(QObject* Sender) { N7Click(Sender); }

void Tf_cal::SpeedButton6Click(QObject*) {
    services_.message(QStringLiteral(
        "최저 수수료제란 고객의 매매금액이 일정수준미만일 경우 무조건 특정한 금액의 수수료를 "
        "부과하는 "
        "제도입니다. 예를들어 20만원미만의 금액은 무조건 500원의 수수료를 적용하는 것과 같은 "
        "방식이며 "
        "일부 증권사들이 거래에 대해서 최소한의 수수료는 챙기려는 목적으로  이러한 규정을 "
        "만듭니다. "
        "소액거래를 자주하면 수수료가 몇배나 증가할 수 있으므로   매매에 유의하셔야 합니다. 자세한 "
        "내용은 거래하는 증권사에 문의하시면 답변드릴 것 입니다. 이 제도는 증권사마다 다르며 "
        "적용하지 "
        "않는 업체도 있으니 거래하는 증권사에 이 제도의 적용여부를 확인하는 것이 좋습니다."));
}

// The calculate command and the first page.
#include <QLineEdit>

#include "calculator/U_cal.h"
#include "calculator/form.h"
#include "calculator/trade_costs.h"
#include "platform/field_text.h"
#include "platform/result_field.h"

namespace {
const QString kNoQuantity = QStringLiteral("수량이 기록되지 않았습니다.");
const QString kNoBuyPrice = QStringLiteral("매수가가 기록되지 않았습니다.");
const QString kFixInput = QStringLiteral("잘못기록한 값을 수정한 후 재시도해 주세요.");

// The date and time of one reading of the clock, into the hidden time stamp.
void stampTime(const Ui::Form& form, platform::Services& services) {
    const QDateTime now = services.now();
    const QDate d = now.date();
    const QTime t = now.time();
    platform::writeText(*form.Edit6, QStringLiteral("%1년 %2월 %3일  %4시 %5분 ")
                                         .arg(d.year())
                                         .arg(d.month())
                                         .arg(d.day())
                                         .arg(t.hour())
                                         .arg(t.minute()));
}

}  // namespace

void Tf_cal::N6Click(QObject* Sender) {
    ui->Panel24->hide();
    try {
        if (ui->s1->value() == 0) return services_.message(kNoQuantity);
        if (ui->s2->value() == 0) return services_.message(kNoBuyPrice);
        stampTime(*ui, services_);
        fillFirstPage();
    } catch (const std::exception&) {
        // What was written before the fault stays; the hidden pages still get computed.
        services_.message(kFixInput);
    }
    hiddenPageStage();  // a fault here ends the command and reaches the error box
    gaugeStage();
    N11Click(Sender);
}

void Tf_cal::writeAmount(QLineEdit* field, double value) {
    writeAmount(field, platform::groupedText(value, fs_));
}

void Tf_cal::writeAmount(QLineEdit* field, int64_t value) {
    writeAmount(field, platform::groupedText(value, fs_));
}

void Tf_cal::writeAmount(QLineEdit* field, const QString& text) {
    // Amounts go to result fields only.
    static_cast<platform::ResultField*>(field)->showAmount(text);
}

calc::CostOptions Tf_cal::costOptions() const {
    return {ui->r1->value(), ui->r2->value(), ui->CheckBox1->isChecked(), ui->r3->value(),
            ui->r4->value()};
}

void Tf_cal::fillFirstPage() {
    const calc::TradeResult r =
        calc::tradeResult(ui->s1->value(), ui->s2->value(), ui->s3->value(), costOptions());
    // Each field is written the moment its value stands, so a fault leaves the later ones.
    writeAmount(ui->s4, r.buyAmount);
    writeAmount(ui->s5, r.sellAmount);
    writeAmount(ui->e1, r.buyCommissionRate);
    writeAmount(ui->e2, r.sellCommissionRate);
    if (r.buyMinimum) writeAmount(ui->e1, r.buyCommission);
    if (r.sellMinimum) writeAmount(ui->e2, r.sellCommission);
    writeAmount(ui->e3, r.tax);
    writeAmount(ui->e4, r.fees);
    writeAmount(ui->e5, r.netLoss);
    writeAmount(ui->e6, r.netProfit);
    writeAmount(ui->e7, r.grossProfit);
}

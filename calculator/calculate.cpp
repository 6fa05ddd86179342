// The calculate command and the first page.
#include "calculator/U_cal.h"
#include "calculator/form.h"
#include "calculator/trade_costs.h"
#include "platform/field_text.h"
#include "platform/result_field.h"
#include "platform/spin_edit.h"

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

// The first page's results of the trade, in the fields' order.
void fillFirstPage(const Ui::Form& f, const calc::CostOptions& options,
                   const platform::FormatSettings& fs) {
    const calc::TradeResult r =
        calc::tradeResult(f.s1->value(), f.s2->value(), f.s3->value(), options);
    // Each field is written the moment its value stands, so a fault leaves the later ones.
    f.s4->showAmount(r.buyAmount, fs);
    f.s5->showAmount(r.sellAmount, fs);
    f.e1->showAmount(r.buyCommissionRate, fs);
    f.e2->showAmount(r.sellCommissionRate, fs);
    if (r.buyMinimum) f.e1->showAmount(r.buyCommission, fs);
    if (r.sellMinimum) f.e2->showAmount(r.sellCommission, fs);
    f.e3->showAmount(r.tax, fs);
    f.e4->showAmount(r.fees, fs);
    f.e5->showAmount(r.netLoss, fs);
    f.e6->showAmount(r.netProfit, fs);
    f.e7->showAmount(r.grossProfit, fs);
}

}  // namespace

void Tf_cal::N6Click(QObject* Sender) {
    ui->Panel24->hide();
    try {
        if (ui->s1->value() == 0) return services_.message(kNoQuantity);
        if (ui->s2->value() == 0) return services_.message(kNoBuyPrice);
        stampTime(*ui, services_);
        fillFirstPage(*ui, costOptions(), fs_);
    } catch (const std::exception&) {
        // What was written before the fault stays; the hidden pages still get computed.
        services_.message(kFixInput);
    }
    hiddenPageStage();  // a fault here ends the command and reaches the error box
    gaugeStage();
    N11Click(Sender);
}

calc::CostOptions Tf_cal::costOptions() const {
    return {ui->r1->value(), ui->r2->value(), ui->CheckBox1->isChecked(), ui->r3->value(),
            ui->r4->value()};
}

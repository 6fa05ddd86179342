// The blocks of the long-term and day-trade pages and their gauges.
#include <QLabel>
#include <array>
#include <cstdint>

#include "calculator/U_cal.h"
#include "calculator/form.h"
#include "calculator/price_math.h"
#include "platform/error.h"
#include "platform/gauge.h"
#include "platform/result_field.h"
#include "platform/spin_edit.h"

namespace {

using platform::SpinEdit;

// One block of a hidden page; it runs only while its guards read above 0.
// With a percentage it sells at the rounded price that many percent of the way from the
// buy price to its reference (0 when it has none) and shows that price; without one it
// sells at the reference itself. A range block shows its first guard minus its second.
struct PriceBlock {
    enum Shows { Profit, Loss, Range };
    SpinEdit* guard;
    SpinEdit* guard2;
    SpinEdit* reference;
    SpinEdit* percent;
    platform::ResultField* priceField;
    platform::ResultField* resultField;
    Shows shows;
};

std::array<PriceBlock, 16> priceBlocks(const Ui::Form& f) {
    using B = PriceBlock;
    return {{
        // long-term page: the period's high W1 and low W2
        {f.W1, nullptr, f.W1, nullptr, nullptr, f.X1, B::Profit},
        {f.W2, nullptr, f.W2, nullptr, nullptr, f.X2, B::Loss},
        {f.W1, f.W2, nullptr, nullptr, nullptr, f.Edit4, B::Range},
        {f.W1, nullptr, f.W1, f.r5, f.W3, f.X3, B::Profit},
        {f.W1, nullptr, f.W1, f.r6, f.W4, f.X4, B::Profit},
        {f.W1, nullptr, f.W1, f.r7, f.W5, f.X5, B::Profit},
        {f.W2, nullptr, f.W2, f.r8, f.W6, f.X6, B::Loss},
        {f.W2, nullptr, f.W2, f.r9, f.W7, f.X7, B::Loss},
        // day-trade page: the price limits Y1, Y2 and the day's high Y4 and low Y5
        {f.Y1, nullptr, f.Y1, nullptr, nullptr, f.Z1, B::Profit},
        {f.Y2, nullptr, f.Y2, nullptr, nullptr, f.Z2, B::Loss},
        {f.Y4, nullptr, f.Y4, f.r10, f.Y6, f.Z3, B::Profit},
        {f.Y4, nullptr, f.Y4, f.r11, f.Y7, f.Z4, B::Profit},
        {f.s2, nullptr, nullptr, f.r12, f.Y8, f.Z5, B::Loss},
        {f.s2, nullptr, nullptr, f.r13, f.Y9, f.Z6, B::Loss},
        {f.Y1, f.Y2, nullptr, nullptr, nullptr, f.Edit1, B::Range},
        {f.Y4, f.Y5, nullptr, nullptr, nullptr, f.Edit2, B::Range},
    }};
}

// One gauge: where the buy price lies between a lower and an upper price.
struct GaugeStep {
    SpinEdit* upper;
    SpinEdit* lower;
    QLabel* upperLabel;
    QLabel* lowerLabel;
    platform::Gauge* gauge;
};

}  // namespace

void Tf_cal::hiddenPageStage() {
    // The blocks write result fields only, which no handler watches: the options hold still.
    const calc::CostOptions options = costOptions();
    for (const PriceBlock& b : priceBlocks(*ui)) {
        if (b.guard->value() <= 0 || (b.guard2 && b.guard2->value() <= 0)) continue;
        if (b.shows == PriceBlock::Range) {
            b.resultField->showAmount(int64_t{b.guard->value()} - b.guard2->value(), fs_);
            continue;
        }
        const int32_t buy = ui->s2->value();
        const int32_t reference = b.reference ? b.reference->value() : 0;
        int64_t price = reference;
        if (b.percent) {
            // A price beyond 32 bits fails here, before the block writes anything.
            price = calc::roundedPrice(calc::percentagePrice(buy, reference, b.percent->value()));
            b.priceField->showAmount(price, fs_);
        }
        const calc::Sale sale = calc::saleAtPrice(ui->s1->value(), buy, double(price), options);
        b.resultField->showAmount(b.shows == PriceBlock::Profit ? sale.profit : sale.loss, fs_);
    }
}

void Tf_cal::gaugeStage() {
    const GaugeStep steps[] = {
        {ui->W1, ui->W2, ui->Label29, ui->Label27, ui->Gauge1},
        {ui->Y1, ui->Y2, ui->Label34, ui->Label32, ui->Gauge2},
        {ui->Y4, ui->Y5, ui->Label39, ui->Label37, ui->Gauge3},
    };
    for (const GaugeStep& s : steps) {
        // A high below the low is refused by the gauge; its labels show the new prices all
        // the same, and the next gauge still gets its turn.
        platform::silently([&] {
            s.upperLabel->setText(QString::number(s.upper->value()));
            s.lowerLabel->setText(QString::number(s.lower->value()));
            s.gauge->setMaxValue(int64_t{s.upper->value()} - s.lower->value());
            s.gauge->setProgress(int64_t{ui->s2->value()} - s.lower->value());
            const bool aboveMiddle = s.gauge->progress() > s.gauge->maxValue() / 2;
            s.gauge->setForeColor(aboveMiddle ? QColor(255, 0, 0) : QColor(0, 0, 255));
        });
    }
}

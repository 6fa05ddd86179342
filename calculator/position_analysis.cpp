// Position analysis and advice.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <tuple>
#include <utility>

#include "calculator/U_cal.h"
#include "calculator/advice.h"
#include "calculator/form.h"
#include "platform/error.h"
#include "platform/field_text.h"
#include "platform/memo_lines.h"
#include "platform/spin_edit.h"

namespace {

using platform::SpinEdit;

// Top, buy and bottom, in that order, from the values the three fields hold now.
calc::Span span(const SpinEdit* top, const SpinEdit* buy, const SpinEdit* bottom) {
    return {top->value(), buy->value(), bottom->value()};
}

}  // namespace

void Tf_cal::N11Click(QObject*) {
    platform::silently([&] {
        // Long-term copies take the period's high, the buy price and the low. The day-trade copies
        // take the price limits with the buy price, then the day's high and low with the buy
        // price.
        const std::pair<SpinEdit*, const SpinEdit*> copies[] = {
            {ui->x8, ui->W1},  {ui->x9, ui->s2},  {ui->x10, ui->W2},
            {ui->z7, ui->Y1},  {ui->z8, ui->s2},  {ui->z9, ui->Y2},
            {ui->z10, ui->Y4}, {ui->z11, ui->s2}, {ui->z12, ui->Y5},
        };
        for (const auto& [copy, source] : copies) copy->setValue(source->value());
        // From what the copies now hold; 64-bit, since a typed sign could wrap 32.
        const std::tuple<QLineEdit*, const SpinEdit*, const SpinEdit*> differences[] = {
            {ui->x11, ui->x8, ui->x9}, {ui->x12, ui->x9, ui->x10},  {ui->z13, ui->z7, ui->z8},
            {ui->z14, ui->z8, ui->z9}, {ui->z15, ui->z10, ui->z11}, {ui->z16, ui->z11, ui->z12},
        };
        // Each field shows the first value minus the second: for example, x11 is the high x8 minus
        // the buy price x9.
        for (const auto& [field, from, minus] : differences)
            platform::writeText(*field, QString::number(int64_t{from->value()} - minus->value()));
    });
    // The lists start empty, so a failing advice step leaves its part of the lines out.
    QStringList dayTrade, longTerm;
    platform::silently([&] {
        const calc::DayTradeAdvice day = calc::dayTradeAdvice(span(ui->z7, ui->z8, ui->z9));
        dayTrade = day.dayTrade;
        longTerm = day.longTerm;
    });
    // This runs in its own block, so it is appended even when the day-trade block above fails.
    platform::silently([&] { longTerm += calc::longTermAdvice(span(ui->x8, ui->x9, ui->x10)); });
    // Each memo is emptied and gets its lines, the lines of the day-trade advice first.
    platform::replaceLines(*ui->Memo3, longTerm);
    platform::replaceLines(*ui->Memo4, dayTrade);
}

// Emptying the pages: the new command and each page's Clear button.
#include <QLineEdit>

#include "calculator/U_cal.h"
#include "calculator/fields.h"
#include "calculator/form.h"
#include "platform/error.h"
#include "platform/gauge.h"
#include "platform/spin_edit.h"

namespace {

// Empties the page's fields in its order, each change handler running as its field empties,
// then empties its gauges' bars; ranges, labels and colours stay.
void clearPage(const Ui::Form& form, const fields::Page& page) {
    for (const auto& f : page.inputs) f.in(form)->setText(QString());
    for (const auto& f : page.prices) f.in(form)->setText(QString());
    for (const auto& f : page.results) f.in(form)->setText(QString());
    for (const auto& g : page.gauges) g.in(form)->setProgress(0);
}

}  // namespace

void Tf_cal::SpeedButton7Click(QObject*) { clearPage(*ui, fields::kFirstPage); }

void Tf_cal::SpeedButton11Click(QObject*) { clearPage(*ui, fields::kLongTermPage); }

void Tf_cal::SpeedButton12Click(QObject*) { clearPage(*ui, fields::kDayTradePage); }

void Tf_cal::SpeedButton9Click(QObject* Sender) {
    platform::silently([&] {
        SpeedButton7Click(Sender);
        SpeedButton11Click(Sender);
        SpeedButton12Click(Sender);
    });
}

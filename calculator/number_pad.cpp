// The number pad: +1, -1, *10, /10 and 0 on the quantity or price field that has the focus.
#include <QApplication>
#include <algorithm>

#include "calculator/U_cal.h"
#include "calculator/fields.h"
#include "calculator/form.h"
#include "platform/error.h"
#include "platform/spin_edit.h"

namespace {

using platform::SpinEdit;

// The long-term and day-trade openers put the pad below the toolbar at their own place in
// their page.
void placeBelowToolbar(const Ui::Form& form, const QWidget* opener) {
    form.Panel38->move(opener->x(), form.Panel3->height() + opener->y());
}

// Sets the focused quantity or price, if one has the focus, to what `newValue` makes of it.
void padOperation(const Ui::Form& form, int64_t (*newValue)(const SpinEdit& field)) {
    platform::silently([&] {
        for (const fields::Page* page : fields::kPages) {
            for (const auto& target : page->inputs) {
                SpinEdit* field = target.in(form);
                if (QApplication::focusWidget() != field) continue;
                // Beyond the 32-bit range the value stops at its end; it never wraps.
                field->setValue(
                    int32_t(std::clamp<int64_t>(newValue(*field), INT32_MIN, INT32_MAX)));
            }
        }
    });
}

// The pad above everything else of the window.
void showPad(const Ui::Form& form) {
    form.Panel38->show();
    form.Panel38->raise();
}

}  // namespace

void Tf_cal::SpeedButton14Click(QObject*) {
    padOperation(*ui, [](const SpinEdit& f) { return int64_t{f.value()} + 1; });
}

void Tf_cal::SpeedButton15Click(QObject*) {
    padOperation(*ui, [](const SpinEdit& f) { return int64_t{f.value()} - 1; });
}

void Tf_cal::SpeedButton10Click(QObject*) {
    padOperation(*ui, [](const SpinEdit& f) { return int64_t{f.value()} * 10; });
}

void Tf_cal::SpeedButton13Click(QObject*) {
    padOperation(*ui, [](const SpinEdit& f) { return int64_t{f.value() / 10}; });  // toward zero
}

void Tf_cal::SpeedButton20Click(QObject*) {
    padOperation(*ui, [](const SpinEdit&) { return int64_t{0}; });
}

void Tf_cal::SpeedButton17Click(QObject*) { showPad(*ui); }

void Tf_cal::SpeedButton18Click(QObject*) {
    showPad(*ui);
    placeBelowToolbar(*ui, ui->SpeedButton18);
}

void Tf_cal::SpeedButton19Click(QObject*) {
    showPad(*ui);
    placeBelowToolbar(*ui, ui->SpeedButton19);
}

void Tf_cal::SpeedButton16Click(QObject*) { ui->Panel38->hide(); }

void Tf_cal::PageControl1Change(QObject*) { ui->Panel38->hide(); }

// Result fields show their amounts grouped, and the bare number while they have the focus.
#include <QLineEdit>

#include "calculator/U_cal.h"
#include "calculator/form.h"
#include "platform/error.h"
#include "platform/focus.h"
#include "platform/number_text.h"
#include "platform/result_field.h"

void Tf_cal::bindResultSeparators(QWidget* within) {
    using F = Ui::Form;
    struct Row {
        Handler enter;
        Handler exit;
        // first page, long-term, day-trade
        std::initializer_list<platform::ResultField * F::*> fields;
    };
    const Row rows[] = {
        {&Tf_cal::s4Enter,
         &Tf_cal::s4Exit,
         {&F::s4, &F::X1, &F::Edit4, &F::Z1, &F::Edit1, &F::Edit2}},
        {&Tf_cal::s5Enter, &Tf_cal::s5Exit, {&F::s5, &F::X2, &F::Z2}},
        {&Tf_cal::e1Enter, &Tf_cal::e1Exit, {&F::e1, &F::W3, &F::Y6}},
        {&Tf_cal::e2Enter, &Tf_cal::e2Exit, {&F::e2, &F::X3, &F::Z3}},
        {&Tf_cal::e3Enter, &Tf_cal::e3Exit, {&F::e3, &F::W4, &F::Y7}},
        {&Tf_cal::e4Enter, &Tf_cal::e4Exit, {&F::e4, &F::X4, &F::Z4}},
        {&Tf_cal::e5Enter, &Tf_cal::e5Exit, {&F::e5, &F::W5, &F::W6, &F::W7, &F::Y8, &F::Y9}},
        {&Tf_cal::e6Enter,
         &Tf_cal::e6Exit,
         {&F::e6, &F::e7, &F::X5, &F::X6, &F::X7, &F::Z5, &F::Z6}},
    };
    for (const Row& row : rows) {
        for (platform::ResultField* F::*member : row.fields) {
            QLineEdit* field = (*ui).*member;
            if (!field || !within->isAncestorOf(field)) continue;
            resultFocus_->watch(
                field, [this, field, h = row.enter] { run(h, field); },
                [this, field, h = row.exit] { run(h, field); });
        }
    }
}

void Tf_cal::stripSeparators(QObject* field) {
    if (!isVisible()) return;
    platform::silently([&] {
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->setText(QString(edit->text()).remove(QLatin1Char(',')));
    });
}

void Tf_cal::restoreSeparators(QObject* field) {
    // Grouped or empty text does not convert and stays as it is.
    platform::silently([&] {
        auto* edit = qobject_cast<QLineEdit*>(field);
        if (!edit) return;
        const QString text = edit->text();
        const std::optional<double> number = platform::parseDecimal(text, fs_);
        if (!number) return;
        // Whole amounts come back digit for digit, beyond a double's 53 bits too.
        bool whole = false;
        const qlonglong exact = text.trimmed().toLongLong(&whole);
        if (whole)
            writeAmount(edit, static_cast<int64_t>(exact));
        else
            writeAmount(edit, *number);
    });
}

void Tf_cal::s4Enter(QObject* Sender) {
    stripSeparators(Sender);
}
void Tf_cal::s4Exit(QObject* Sender) {
    restoreSeparators(Sender);
}
void Tf_cal::s5Enter(QObject* Sender) {
    stripSeparators(Sender);
}
void Tf_cal::s5Exit(QObject* Sender) {
    restoreSeparators(Sender);
}
void Tf_cal::e1Enter(QObject* Sender) {
    stripSeparators(Sender);
}
void Tf_cal::e1Exit(QObject* Sender) {
    restoreSeparators(Sender);
}
void Tf_cal::e2Enter(QObject* Sender) {
    stripSeparators(Sender);
}
void Tf_cal::e2Exit(QObject* Sender) {
    restoreSeparators(Sender);
}
void Tf_cal::e3Enter(QObject* Sender) {
    stripSeparators(Sender);
}
void Tf_cal::e3Exit(QObject* Sender) {
    restoreSeparators(Sender);
}
void Tf_cal::e4Enter(QObject* Sender) {
    stripSeparators(Sender);
}
void Tf_cal::e4Exit(QObject* Sender) {
    restoreSeparators(Sender);
}
void Tf_cal::e5Enter(QObject* Sender) {
    stripSeparators(Sender);
}
void Tf_cal::e5Exit(QObject* Sender) {
    restoreSeparators(Sender);
}
void Tf_cal::e6Enter(QObject* Sender) {
    stripSeparators(Sender);
}
void Tf_cal::e6Exit(QObject* Sender) {
    restoreSeparators(Sender);
}

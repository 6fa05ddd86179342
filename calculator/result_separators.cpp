// Result fields show their amounts grouped, and the bare number while they have the focus.
#include <QLineEdit>
#include <map>
#include <utility>

#include "calculator/U_cal.h"
#include "calculator/fields.h"
#include "calculator/form.h"
#include "platform/error.h"
#include "platform/focus.h"
#include "platform/number_text.h"
#include "platform/result_field.h"

namespace {

// Every comma out, while the window shows.
void strip(const QWidget& window, QObject* field) {
    // While the window is hidden the field keeps its grouped text, so a field entered before the
    // form shows still has its commas.
    if (!window.isVisible()) return;
    platform::silently([&] {
        // Only a QLineEdit sender changes: "1,234,567" becomes "1234567".
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->setText(QString(edit->text()).remove(QLatin1Char(',')));
    });
}

// The amount grouped again; grouped or empty text does not convert and stays as it is.
void restore(QObject* field, const platform::FormatSettings& fs) {
    platform::silently([&] {
        // Regrouping needs a ResultField, a narrower type than strip accepts; any other sender
        // keeps its text.
        auto* edit = qobject_cast<platform::ResultField*>(field);
        if (!edit) return;
        const QString text = edit->text();
        const std::optional<double> number = platform::parseDecimal(text, fs);
        if (!number) return;
        // Whole amounts come back digit for digit, beyond a double's 53 bits too.
        bool whole = false;
        // "9007199254740993" is read as an integer and shown exactly, where the double would give
        // 9007199254740992. "12.5" fails this read and takes the double path.
        const qlonglong exact = text.trimmed().toLongLong(&whole);
        if (whole)
            edit->showAmount(static_cast<int64_t>(exact), fs);
        else
            edit->showAmount(*number, fs);
    });
}

}  // namespace

// Connects each price, result and range field under `within` to the focus watcher. Entering a
// field then runs its Enter handler through run and leaving it runs its Exit handler.
void Tf_cal::bindResultSeparators(QWidget* within) {
    using S = fields::Separators;
    // The handlers each field raises, by the first page's field whose names they carry.
    const std::map<S, std::pair<Handler, Handler>> handlers{
        {S::s4, {&Tf_cal::s4Enter, &Tf_cal::s4Exit}}, {S::s5, {&Tf_cal::s5Enter, &Tf_cal::s5Exit}},
        {S::e1, {&Tf_cal::e1Enter, &Tf_cal::e1Exit}}, {S::e2, {&Tf_cal::e2Enter, &Tf_cal::e2Exit}},
        {S::e3, {&Tf_cal::e3Enter, &Tf_cal::e3Exit}}, {S::e4, {&Tf_cal::e4Enter, &Tf_cal::e4Exit}},
        {S::e5, {&Tf_cal::e5Enter, &Tf_cal::e5Exit}}, {S::e6, {&Tf_cal::e6Enter, &Tf_cal::e6Exit}},
    };
    for (const fields::Page* page : fields::kPages) {
        for (const auto list : {page->prices, page->results, page->ranges}) {
            for (const fields::Result& result : list) {
                platform::ResultField* field = result.in(*ui);
                // Fields a page lacks, and fields outside `within`, get no handlers.
                if (!field || !within->isAncestorOf(field)) continue;
                // at() throws std::out_of_range for a separators value missing from the map, so
                // each value the pages use needs an entry.
                const auto [enter, exit] = handlers.at(result.separators);
                // Each lambda holds its own copy of the handler and passes the field to run as the
                // sender.
                resultFocus_->watch(
                    field, [this, field, h = enter] { run(h, field); },
                    [this, field, h = exit] { run(h, field); });
            }
        }
    }
}

// All eight pairs do the same: Enter removes the commas, Exit regroups with the form's fs_.
void Tf_cal::s4Enter(QObject* Sender) { strip(*this, Sender); }
void Tf_cal::s4Exit(QObject* Sender) { restore(Sender, fs_); }
void Tf_cal::s5Enter(QObject* Sender) { strip(*this, Sender); }
void Tf_cal::s5Exit(QObject* Sender) { restore(Sender, fs_); }
void Tf_cal::e1Enter(QObject* Sender) { strip(*this, Sender); }
void Tf_cal::e1Exit(QObject* Sender) { restore(Sender, fs_); }
void Tf_cal::e2Enter(QObject* Sender) { strip(*this, Sender); }
void Tf_cal::e2Exit(QObject* Sender) { restore(Sender, fs_); }
void Tf_cal::e3Enter(QObject* Sender) { strip(*this, Sender); }
void Tf_cal::e3Exit(QObject* Sender) { restore(Sender, fs_); }
void Tf_cal::e4Enter(QObject* Sender) { strip(*this, Sender); }
void Tf_cal::e4Exit(QObject* Sender) { restore(Sender, fs_); }
void Tf_cal::e5Enter(QObject* Sender) { strip(*this, Sender); }
void Tf_cal::e5Exit(QObject* Sender) { restore(Sender, fs_); }
void Tf_cal::e6Enter(QObject* Sender) { strip(*this, Sender); }
void Tf_cal::e6Exit(QObject* Sender) { restore(Sender, fs_); }

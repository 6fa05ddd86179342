/*
 * Builds the field tables declared in fields.h: each page's inputs, prices, results, ranges and
 * gauges, and the options with their settings keys and design values. Every entry pairs a pointer
 * to a member of Ui::Form with that member's name, so the table is read against whichever form
 * instance is passed to in(). The Page objects hold spans over the arrays in the unnamed
 * namespace, and kPages lists the three pages in a fixed order.
 */
#include "calculator/fields.h"

#include "calculator/form.h"

namespace fields {

namespace {

using platform::Gauge;
using platform::ResultField;
using platform::SpinEdit;
using Ui::Form;

// The name is the member's own spelling, made by the preprocessor, so a renamed member cannot
// leave a stale name behind.
#define KV_FIELD(name) \
    { &Form::name, #name }
#define KV_RESULT(name, separators) \
    { &Form::name, #name, Separators::separators }
// The member's name serves as both its name and its settings key.
#define KV_OPTION(name, design) \
    { &Form::name, #name, #name, design }

const Field<SpinEdit> kFirstInputs[] = {KV_FIELD(s1), KV_FIELD(s2), KV_FIELD(s3)};
// e7 uses e6's handlers because Separators has no e7 entry.
const Result kFirstResults[] = {
    KV_RESULT(s4, s4), KV_RESULT(s5, s5), KV_RESULT(e1, e1), KV_RESULT(e2, e2), KV_RESULT(e3, e3),
    KV_RESULT(e4, e4), KV_RESULT(e5, e5), KV_RESULT(e6, e6), KV_RESULT(e7, e6),
};

const Field<SpinEdit> kLongTermInputs[] = {KV_FIELD(W1), KV_FIELD(W2)};
const Result kLongTermPrices[] = {
    KV_RESULT(W3, e1), KV_RESULT(W4, e3), KV_RESULT(W5, e5), KV_RESULT(W6, e5), KV_RESULT(W7, e5),
};
const Result kLongTermResults[] = {
    KV_RESULT(X1, s4), KV_RESULT(X2, s5), KV_RESULT(X3, e2), KV_RESULT(X4, e4),
    KV_RESULT(X5, e6), KV_RESULT(X6, e6), KV_RESULT(X7, e6),
};
const Result kLongTermRanges[] = {KV_RESULT(Edit4, s4)};
const Field<Gauge> kLongTermGauges[] = {KV_FIELD(Gauge1)};

const Field<SpinEdit> kDayTradeInputs[] = {
    KV_FIELD(Y1), KV_FIELD(Y2), KV_FIELD(Y3), KV_FIELD(Y4), KV_FIELD(Y5),
};
const Result kDayTradePrices[] = {
    KV_RESULT(Y6, e1),
    KV_RESULT(Y7, e3),
    KV_RESULT(Y8, e5),
    KV_RESULT(Y9, e5),
};
const Result kDayTradeResults[] = {
    KV_RESULT(Z1, s4), KV_RESULT(Z2, s5), KV_RESULT(Z3, e2),
    KV_RESULT(Z4, e4), KV_RESULT(Z5, e6), KV_RESULT(Z6, e6),
};
const Result kDayTradeRanges[] = {KV_RESULT(Edit1, s4), KV_RESULT(Edit2, s4)};
const Field<Gauge> kDayTradeGauges[] = {KV_FIELD(Gauge2), KV_FIELD(Gauge3)};

}  // namespace

// The first page has no prices, ranges or gauges, so its empty spans make every loop over them do
// nothing.
constinit const Page kFirstPage{kFirstInputs, {}, kFirstResults, {}, {}};
constinit const Page kLongTermPage{kLongTermInputs, kLongTermPrices, kLongTermResults,
                                   kLongTermRanges, kLongTermGauges};
constinit const Page kDayTradePage{kDayTradeInputs, kDayTradePrices, kDayTradeResults,
                                   kDayTradeRanges, kDayTradeGauges};
// First, long-term, then day-trade: the external values record and the number pad walk the inputs
// in this order.
constinit const std::array<const Page*, 3> kPages{&kFirstPage, &kLongTermPage, &kDayTradePage};

// Spelled out rather than made with KV_OPTION, because its settings key differs in case from its
// name.
constinit const Field<QCheckBox> kMinimumRule{&Form::CheckBox1, "CheckBox1", "checkbox1"};
constinit const std::array<Field<platform::FloatSpinEdit>, 2> kRates{{
    KV_OPTION(r1, 0.029),
    KV_OPTION(r2, 0.3),
}};
// r3 and r4 must stay first: minimumRuleAmounts takes the first two entries and targetOptions
// takes the nine after them.
constinit const std::array<Field<SpinEdit>, 11> kWholeOptions{{
    KV_OPTION(r3, 200000),
    KV_OPTION(r4, 500),
    KV_OPTION(r5, 25),
    KV_OPTION(r6, 50),
    KV_OPTION(r7, 75),
    KV_OPTION(r8, 10),
    KV_OPTION(r9, 5),
    KV_OPTION(r10, 25),
    KV_OPTION(r11, 50),
    KV_OPTION(r12, 2),
    KV_OPTION(r13, 3),
}};

}  // namespace fields

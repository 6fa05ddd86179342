#include "calculator/fields.h"

#include "calculator/form.h"

namespace fields {

namespace {

using platform::Gauge;
using platform::ResultField;
using platform::SpinEdit;
using Ui::Form;

#define KV_FIELD(name) \
    { &Form::name, #name }
#define KV_OPTION(name, design) \
    { &Form::name, #name, #name, design }

const Field<SpinEdit> firstInputs[] = {KV_FIELD(s1), KV_FIELD(s2), KV_FIELD(s3)};
const Field<ResultField> firstResults[] = {
    KV_FIELD(s4), KV_FIELD(s5), KV_FIELD(e1), KV_FIELD(e2), KV_FIELD(e3),
    KV_FIELD(e4), KV_FIELD(e5), KV_FIELD(e6), KV_FIELD(e7),
};

const Field<SpinEdit> longTermInputs[] = {KV_FIELD(W1), KV_FIELD(W2)};
const Field<ResultField> longTermPrices[] = {
    KV_FIELD(W3), KV_FIELD(W4), KV_FIELD(W5), KV_FIELD(W6), KV_FIELD(W7),
};
const Field<ResultField> longTermResults[] = {
    KV_FIELD(X1), KV_FIELD(X2), KV_FIELD(X3), KV_FIELD(X4),
    KV_FIELD(X5), KV_FIELD(X6), KV_FIELD(X7),
};
const Field<Gauge> longTermGauges[] = {KV_FIELD(Gauge1)};

const Field<SpinEdit> dayTradeInputs[] = {
    KV_FIELD(Y1), KV_FIELD(Y2), KV_FIELD(Y3), KV_FIELD(Y4), KV_FIELD(Y5),
};
const Field<ResultField> dayTradePrices[] = {
    KV_FIELD(Y6),
    KV_FIELD(Y7),
    KV_FIELD(Y8),
    KV_FIELD(Y9),
};
const Field<ResultField> dayTradeResults[] = {
    KV_FIELD(Z1), KV_FIELD(Z2), KV_FIELD(Z3), KV_FIELD(Z4), KV_FIELD(Z5), KV_FIELD(Z6),
};
const Field<Gauge> dayTradeGauges[] = {KV_FIELD(Gauge2), KV_FIELD(Gauge3)};

}  // namespace

constinit const Page firstPage{firstInputs, {}, firstResults, {}};
constinit const Page longTermPage{longTermInputs, longTermPrices, longTermResults, longTermGauges};
constinit const Page dayTradePage{dayTradeInputs, dayTradePrices, dayTradeResults, dayTradeGauges};
constinit const std::array<const Page*, 3> pages{&firstPage, &longTermPage, &dayTradePage};

constinit const Field<QCheckBox> minimumRule{&Form::CheckBox1, "CheckBox1", "checkbox1"};
constinit const std::array<Field<platform::FloatSpinEdit>, 2> rates{{
    KV_OPTION(r1, 0.029),
    KV_OPTION(r2, 0.3),
}};
constinit const std::array<Field<SpinEdit>, 11> wholeOptions{{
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

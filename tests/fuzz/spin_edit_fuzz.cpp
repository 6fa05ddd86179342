// The integer spin edit's value rules on the real widget: any text, bounds and increment;
// reading, setting, stepping and leaving the field.
#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cstdint>

#include "platform/number_text.h"
#include "platform/spin_edit.h"
#include "tests/fuzz/fuzz_check.h"

using fuzz::require;

namespace {

// Created once in LLVMFuzzerInitialize and reused, so each run starts from the text and settings
// that the previous run left behind.
platform::SpinEdit* edit = nullptr;
// Another field of the edit's window, where the focus goes when the edit is left.
QLineEdit* elsewhere = nullptr;

// The bounds may arrive in either order, so the lower and higher ones are taken first: with min
// 100 and max 1, 250 clamps to 100. Unbounded values are still held to the int32 range, so 5e9
// becomes INT32_MAX.
int32_t clamped(const platform::SpinEdit& e, int64_t v) {
    const int32_t low = std::min(e.minValue(), e.maxValue());
    const int32_t high = std::max(e.minValue(), e.maxValue());
    if (e.bounded()) v = std::clamp<int64_t>(v, low, high);
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Bounds as the program uses them (none, or 1 to 100) or any at all.
int32_t bound(FuzzedDataProvider& in) {
    // Cases 0 to 2 give the program's own bounds, and case 3 gives any int32 value, including a
    // minimum above the maximum.
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 2:
            return 100;
        default:
            return in.ConsumeIntegral<int32_t>();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    auto* window = new QWidget;
    edit = new platform::SpinEdit(window);
    elsewhere = new QLineEdit(window);
    elsewhere->move(0, 40);
    // The window is shown and activated because a focus change takes effect only in the active
    // window, and the leave test depends on it.
    window->show();
    window->activateWindow();
    // Activation arrives through events, so they are processed for up to 100 rounds before giving
    // up.
    for (int i = 0; i < 100 && QApplication::activeWindow() != window; ++i)
        QApplication::processEvents();
    require(QApplication::activeWindow() == window, "the window takes the focus");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    platform::SpinEdit& e = *edit;
    e.setMinValue(bound(in));
    e.setMaxValue(bound(in));
    // The increment may be any int32 value, including zero or a negative one.
    e.setIncrement(in.ConsumeBool() ? in.ConsumeIntegral<int32_t>() : 1);
    const int steps = in.ConsumeIntegralInRange(-12, 12);
    const int32_t set = in.ConsumeIntegral<int32_t>();
    const QString text = QString::fromStdString(in.ConsumeRandomLengthString(80));

    int changes = 0;
    // Disconnected at the end, because the lambda captures this run's local counter by reference
    // and a later run's signal would otherwise write to it after it is gone.
    const auto counter = QObject::connect(&e, &platform::TextSpinBox::changed, [&] { ++changes; });
    const QString before = e.text();
    e.setText(text);
    require(e.text() == text, "keeps any text as it is", text);
    // Setting the same text again must not signal; a different text signals exactly once.
    require(changes == (text == before ? 0 : 1), "signals a real change once", text);

    const std::optional<int32_t> read = platform::parseWholeNumber(text);
    // A text that cannot be read gives the minimum as the value.
    require(e.value() == read.value_or(e.minValue()), "reads its text or its minimum", text);

    e.setFocus(Qt::TabFocusReason);
    // Focusing the edit and then the other field makes the edit go through its leaving step.
    elsewhere->setFocus(Qt::TabFocusReason);
    require(QApplication::focusWidget() == elsewhere, "the focus leaves the edit", text);
    // A clamp is expected only when the edit is bounded, the text is readable, and clamping
    // changes the value.
    const bool outside = e.bounded() && read && clamped(e, *read) != *read;
    require(e.text() == (outside ? QString::number(clamped(e, *read)) : text),
            "leaving clamps a value outside the bounds, and nothing else", text);

    const QString left = e.text();
    const std::optional<int32_t> beforeStep = platform::parseWholeNumber(left);
    e.stepBy(steps);
    const std::optional<int32_t> stepped = platform::parseWholeNumber(e.text());
    if (beforeStep) {
        // Computed in 64 bits because an increment of INT32_MAX times 12 overflows int32. For
        // example, "95" with increment 10, 2 steps and bounds 1 to 100 gives 115, shown as "100".
        const int64_t sum = int64_t(*beforeStep) + int64_t(e.increment()) * steps;
        require(e.text() == QString::number(clamped(e, sum)), "steps by the increment", text);
    } else {
        // Stepping an unreadable text either leaves it untouched or replaces it with a plain
        // decimal within the bounds.
        require(e.text() == left || (stepped && clamped(e, *stepped) == *stepped &&
                                     e.text() == QString::number(*stepped)),
                "steps an unreadable text to a value within bounds, or leaves it", text);
    }

    e.setValue(set);
    // setValue clamps the value in the same way as clamped(), and writes it with QString::number.
    require(e.text() == QString::number(clamped(e, set)), "writes plain decimal text", text);
    require(e.value() == clamped(e, set), "reads back what it wrote", text);
    QObject::disconnect(counter);
    // What a program's event loop would handle, so that posted events do not pile up.
    QApplication::processEvents();
    return 0;
}

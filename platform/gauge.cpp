/*
 * Keeps a gauge's bounds and progress consistent and paints the percent as a bar with centred
 * text. Each value setter on the widget passes to GaugeValue, which keeps min <= progress <= max,
 * and then repaints.
 */
#include "platform/gauge.h"

#include <QPainter>
#include <algorithm>

#include "platform/error.h"

namespace platform {

void GaugeValue::setMaxValue(int64_t value) {
    if (value < min_)
        throw Error(QStringLiteral("Maximum value must not be less than minimum value"));
    max_ = value;
    // The bound check comes first, so a refused maximum leaves the bounds and progress unchanged.
    if (progress_ > max_) progress_ = max_;
}

void GaugeValue::setMinValue(int64_t value) {
    if (value > max_) throw Error(QStringLiteral("Minimum value must not exceed maximum value"));
    min_ = value;
    if (progress_ < min_) progress_ = min_;
}

void GaugeValue::setProgress(int64_t value) { progress_ = std::clamp(value, min_, max_); }

int GaugeValue::percent() const {
    if (max_ == min_) return 0;
    // For example, min 10, max 30 and progress 25 give 15 * 100 / 20 = 75.
    return int((progress_ - min_) * 100 / (max_ - min_));
}

Gauge::Gauge(QWidget* parent) : QWidget(parent) {}

void Gauge::setKind(Kind kind) {
    kind_ = kind;
    update();
}

void Gauge::setForeColor(const QColor& color) {
    fore_ = color;
    update();
}

void Gauge::setBackColor(const QColor& color) {
    back_ = color;
    update();
}

void Gauge::setMinValue(qint64 value) {
    value_.setMinValue(value);
    update();
}

void Gauge::setMaxValue(qint64 value) {
    value_.setMaxValue(value);
    update();
}

void Gauge::setProgress(qint64 value) {
    value_.setProgress(value);
    update();
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    // drawRect paints one pixel past its rectangle, hence frame's -1; inner lies within that
    // border.
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    p.fillRect(inner, back_);
    const int pct = percent();
    QRect bar = inner;
    // The horizontal bar grows from the left and the vertical one rises from the bottom: an inner
    // height of 50 at 40% gives a 20-pixel bar.
    if (kind_ == HorizontalBar)
        bar.setWidth(inner.width() * pct / 100);
    else
        bar.setTop(inner.bottom() + 1 - inner.height() * pct / 100);
    if (pct > 0) p.fillRect(bar, fore_);
    p.setPen(Qt::black);
    p.drawRect(frame);
    const QString text = QString::number(pct) + QLatin1Char('%');
    // The text shows in the back colour over the bar and the fore colour beside it.
    p.save();
    p.setClipRect(bar);
    p.setPen(back_);
    p.drawText(inner, Qt::AlignCenter, text);
    p.restore();
    // This is the rest of the inner area, outside the bar.
    p.setClipRegion(QRegion(inner).subtracted(bar));
    p.setPen(fore_);
    p.drawText(inner, Qt::AlignCenter, text);
}

}  // namespace platform

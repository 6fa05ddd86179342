/*
 * Paints a left-to-right gradient as solid bands, with an optional bevel; each setter stores its
 * value and repaints.
 */
#include "platform/gradient_fill.h"

#include <QPainter>
#include <algorithm>

namespace platform {

GradientFill::GradientFill(QWidget* parent) : QWidget(parent) {}

void GradientFill::setBeginColor(const QColor& c) {
    begin_ = c;
    update();
}
void GradientFill::setEndColor(const QColor& c) {
    end_ = c;
    update();
}
void GradientFill::setColorSteps(int steps) {
    // There is at least one band, which also keeps the band-width division away from zero.
    steps_ = std::max(1, steps);
    update();
}
void GradientFill::setBevel(bool on) {
    bevel_ = on;
    update();
}

QColor GradientFill::bandColor(const QColor& from, const QColor& to, int band, int steps) {
    if (steps <= 1) return from;
    // Integer blend: band 0 gives from and the last band gives to, so 0 to 255 over 3 bands gives
    // 0, 127, 255.
    const auto mix = [&](int a, int b) { return a + (b - a) * band / (steps - 1); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

void GradientFill::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = bevel_ ? rect().adjusted(1, 1, -1, -1) : rect();
    for (int band = 0; band < steps_; ++band) {
        // Band edges come from the whole width, so rounding spreads over the bands: a width of 10
        // in 4 bands gives 2, 3, 2, 3 pixels.
        const int from = area.width() * band / steps_;
        const int to = area.width() * (band + 1) / steps_;
        if (to <= from) continue;
        p.fillRect(QRect(area.left() + from, area.top(), to - from, area.height()),
                   bandColor(begin_, end_, band, steps_));
    }
    if (bevel_) {
        // Dark along the top and left with light along the bottom and right makes the area look
        // sunken.
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(0, 0, width() - 1, 0);
        p.drawLine(0, 0, 0, height() - 1);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
}

}  // namespace platform

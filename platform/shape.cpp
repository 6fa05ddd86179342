/*
 * Paints a rounded rectangle with a pen in the border colour and, when filled, the palette's
 * button brush. Each setter stores its value and calls update(), so the next paint shows the
 * change.
 */
#include "platform/shape.h"

#include <QPainter>

namespace platform {

Shape::Shape(QWidget* parent) : QWidget(parent) {}

void Shape::setBorderColor(const QColor& color) {
    border_ = color;
    update();
}

void Shape::setRadius(int radius) {
    radius_ = radius;
    update();
}

void Shape::setFilled(bool filled) {
    filled_ = filled;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(border_);
    p.setBrush(filled_ ? palette().button() : QBrush());
    // Insetting by half a pixel keeps the one-pixel antialiased border inside the widget instead
    // of clipping half of it.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
}

}  // namespace platform

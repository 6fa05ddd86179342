/*
 * Makes a centred label that never takes focus emit clicked() when a left-button press is followed
 * by a left-button release inside it; pressed_ carries the press over to the release.
 */
#include "platform/picture.h"

#include <QMouseEvent>

namespace platform {

Picture::Picture(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // Cleared on every release, so a later release without a new press cannot count as a click.
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

}  // namespace platform

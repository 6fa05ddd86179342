/*
 * Sets up a centred label in a sunken panel frame whose background is filled white unless its
 * palette already sets Window.
 */
#include "platform/caption_panel.h"

#include "platform/default_colour.h"

namespace platform {

CaptionPanel::CaptionPanel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    keepDefaultColour(*this, QPalette::Window, Qt::white);
}

}  // namespace platform

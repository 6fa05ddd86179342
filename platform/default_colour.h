#pragma once

#include <QPalette>

class QColor;
class QWidget;

namespace platform {

// Gives a role widget its own colour for one palette role, in every colour group whose palette
// leaves that role open, now and after every palette change: a palette that a form sets for
// another role (a navy text) keeps it, one that sets the role itself (a yellow price field,
// the usage guide's highlight) wins, and an emptied palette brings it back.
void keepDefaultColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

}  // namespace platform

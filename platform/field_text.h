#pragma once

#include <QString>

class QLineEdit;

namespace platform {

// QLineEdit::setText followed by setCursorPosition(cursor) (none when -1), leaving the field
// just as those leave it: no selection, the cursor at `cursor` or the end, nothing to undo,
// not modified. Qt treats an unchanged text as a new one (it moves the cursor and announces a
// change to accessibility); here an unchanged text of a field with no edits of its own only
// gets its cursor put in place.
void writeText(QLineEdit& field, const QString& text, int cursor = -1);

}  // namespace platform

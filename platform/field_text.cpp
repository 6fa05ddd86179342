/*
 * Sets a line edit's text, and resets the field only when the text or its edit history differ.
 */
#include "platform/field_text.h"

#include <QLineEdit>

namespace platform {

void writeText(QLineEdit& field, const QString& text, int cursor) {
    if (field.text() != text || field.isModified() || field.isUndoAvailable() ||
        field.isRedoAvailable()) {
        field.setText(text);
        if (cursor >= 0) field.setCursorPosition(cursor);
    } else {
        // Without a cursor, the cursor goes to the end, as setText would leave it.
        field.setCursorPosition(cursor >= 0 ? cursor : int(text.size()));
    }
}

}  // namespace platform

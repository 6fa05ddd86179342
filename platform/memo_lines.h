#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace platform {

// A memo's text as lines, the way the line buffer is used.
void setLines(QPlainTextEdit& memo, const QStringList& lines);
QStringList lines(const QPlainTextEdit& memo);
// Appends the lines as QPlainTextEdit::appendPlainText appends them one by one (an empty line
// adds nothing to an empty memo), in a single append: the memo lays the text out when it is
// shown and resizes its scroll range once, rather than after every line.
void appendLines(QPlainTextEdit& memo, const QStringList& lines);
// Empties the memo and appends the lines as appendLines does. A memo that holds just those
// lines already is left as it is: Qt would rebuild its document all the same.
void replaceLines(QPlainTextEdit& memo, const QStringList& lines);
// Line i, counted from 0; a line past the last reads as empty.
QString lineAt(const QPlainTextEdit& memo, int i);

}  // namespace platform

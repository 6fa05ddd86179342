#pragma once

#include <QString>
#include <QStringList>

class QPlainTextEdit;

namespace platform {

// A memo's text as lines, the way the line buffer is used.
void setLines(QPlainTextEdit& memo, const QStringList& lines);
QStringList lines(const QPlainTextEdit& memo);
// Line i, counted from 0; a line past the last reads as empty.
QString lineAt(const QPlainTextEdit& memo, int i);

}  // namespace platform

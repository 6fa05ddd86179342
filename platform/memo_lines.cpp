/*
 * Reads and writes a QPlainTextEdit as a string list, one entry per text block, joined and split
 * at '\n'. appendLines drops leading empty lines when the memo starts empty, and replaceLines uses
 * holds() to leave alone a memo that already shows the same blocks.
 */
#include "platform/memo_lines.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace platform {

void setLines(QPlainTextEdit& memo, const QStringList& lines) {
    memo.setPlainText(lines.join(QLatin1Char('\n')));
}

QStringList lines(const QPlainTextEdit& memo) {
    return memo.toPlainText().split(QLatin1Char('\n'));
}

namespace {

// Where the lines that appending to an empty memo keeps begin: leading empty lines add nothing.
qsizetype firstKept(const QStringList& lines) {
    qsizetype first = 0;
    while (first < lines.size() && lines[first].isEmpty()) ++first;
    return first;
}

// Whether the memo's blocks hold exactly these texts.
bool holds(const QPlainTextEdit& memo, const QStringList& blocks) {
    const QTextDocument& doc = *memo.document();
    if (doc.blockCount() != blocks.size()) return false;
    qsizetype i = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text() != blocks[i++]) return false;
    return true;
}

}  // namespace

void appendLines(QPlainTextEdit& memo, const QStringList& lines) {
    // Only an empty memo drops leading empty lines: appending ["", "", "a"] to it gives the single
    // block "a", while a memo with text gets all three.
    const qsizetype first = memo.document()->isEmpty() ? firstKept(lines) : 0;
    if (first < lines.size()) memo.appendPlainText(lines.mid(first).join(QLatin1Char('\n')));
}

void replaceLines(QPlainTextEdit& memo, const QStringList& lines) {
    const QString text = lines.mid(firstKept(lines)).join(QLatin1Char('\n'));
    // Joining and splitting yields the blocks the append would leave; input of only empty lines
    // gives [""], which an empty document's one empty block matches, so nothing changes.
    if (holds(memo, text.split(QLatin1Char('\n')))) return;
    memo.clear();
    appendLines(memo, lines);
}

QString lineAt(const QPlainTextEdit& memo, int i) {
    const QTextBlock block = memo.document()->findBlockByNumber(i);
    return block.isValid() ? block.text() : QString();
}

}  // namespace platform

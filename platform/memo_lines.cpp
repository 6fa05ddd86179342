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

QString lineAt(const QPlainTextEdit& memo, int i) {
    const QTextBlock block = memo.document()->findBlockByNumber(i);
    return block.isValid() ? block.text() : QString();
}

}  // namespace platform

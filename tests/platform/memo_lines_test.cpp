/*
 * Checks platform::appendLines and platform::replaceLines against what QPlainTextEdit itself does.
 * Each case fills two memos with the same starting text. It drives one memo with appendPlainText
 * (after clear, for replacing) and the other with the function under test. It then compares their
 * text and block count, and for appendLines the cursor position as well. A QSignalSpy on
 * textChanged then shows that replaceLines leaves alone a memo that already holds the lines, and
 * changes one that differs.
 */
#include "platform/memo_lines.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QSignalSpy>

#include "tests/support/qt_print.h"

using platform::appendLines;

// The cases cover an empty list, lines that are empty strings, a memo that already ends in an
// empty line, and a line that holds a newline itself. Text alone could hide some of these, so the
// block count is compared as well.
TEST(AppendLines, AddsWhatAppendingEachLineAdds) {
    const struct {
        QStringList before;  // the memo's lines, none for an empty memo
        QStringList lines;
    } cases[] = {
        {{}, {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}},
        {{}, {QStringLiteral("only")}},
        {{}, {}},
        {{}, {QString(), QString()}},
        {{}, {QString(), QStringLiteral("after an empty line"), QString()}},
        {{QStringLiteral("kept")}, {QString(), QStringLiteral("new")}},
        {{QStringLiteral("kept"), QString()}, {QStringLiteral("new")}},
        {{}, {QStringLiteral("a\nb"), QStringLiteral("c")}},
    };
    for (const auto& c : cases) {
        QPlainTextEdit oneByOne, atOnce;
        for (QPlainTextEdit* memo : {&oneByOne, &atOnce})
            if (!c.before.isEmpty()) memo->setPlainText(c.before.join(QLatin1Char('\n')));
        for (const QString& line : c.lines) oneByOne.appendPlainText(line);
        appendLines(atOnce, c.lines);
        EXPECT_EQ(atOnce.toPlainText(), oneByOne.toPlainText()) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(atOnce.document()->blockCount(), oneByOne.document()->blockCount());
        // appendLines must also leave the text cursor where appending the lines one at a time
        // leaves it.
        EXPECT_EQ(atOnce.textCursor().position(), oneByOne.textCursor().position());
    }
}

TEST(ReplaceLines, EndsWithWhatEmptyingAndAppendingGives) {
    const QStringList advice{QStringLiteral("first"), QStringLiteral("second")};
    const struct {
        QStringList before, lines;
    } cases[] = {
        {{}, advice},
        {{QStringLiteral("old")}, advice},
        {{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}, advice},
        {{QStringLiteral("first")}, advice},
        {{QStringLiteral("old")}, {}},
        {{QStringLiteral("old")}, {QString(), QStringLiteral("after an empty line")}},
        {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("a\nb")}},
    };
    for (const auto& c : cases) {
        QPlainTextEdit expected, memo;
        for (QPlainTextEdit* m : {&expected, &memo}) m->setPlainText(c.before.join(u'\n'));
        // Clearing and then appending each line is the reference result that replaceLines must
        // reach.
        expected.clear();
        for (const QString& line : c.lines) expected.appendPlainText(line);
        platform::replaceLines(memo, c.lines);
        EXPECT_EQ(memo.toPlainText(), expected.toPlainText()) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(memo.document()->blockCount(), expected.document()->blockCount());
    }
}

TEST(ReplaceLines, LeavesAMemoThatHoldsTheLinesAlone) {
    QPlainTextEdit memo;
    const QStringList lines{QStringLiteral("first"), QString(), QStringLiteral("third")};
    platform::replaceLines(memo, lines);
    // The spy is made after the first fill, so it counts only the changes made by the calls that
    // follow it.
    QSignalSpy changes(&memo, &QPlainTextEdit::textChanged);
    platform::replaceLines(memo, lines);
    // The same three lines, the empty middle one included, must not touch the memo.
    EXPECT_EQ(changes.count(), 0);
    platform::replaceLines(memo, {QStringLiteral("first"), QStringLiteral("third")});
    EXPECT_GT(changes.count(), 0);
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("first\nthird"));
}

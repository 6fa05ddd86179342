/*
 * Checks that platform::writeText leaves a QLineEdit exactly as setText would leave it, across
 * many field states, three texts and two cursor arguments. The helper written() builds a fresh
 * field holding "1,234", runs a preparation, spies on textChanged only while the writer runs, and
 * captures the result in a FieldState. The test then compares the snapshot from writeText with one
 * from a reference writer that calls setText and, for a non-negative cursor, setCursorPosition.
 */
#include "platform/field_text.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "tests/support/qt_print.h"

using platform::writeText;

namespace {

// What a field shows and would undo, and the change signals it raised.
struct FieldState {
    QString text;
    int cursor;
    QString selected;
    bool modified, undo, redo;
    int changes;

    // The defaulted comparison covers every field, so any difference fails the EXPECT_EQ,
    // including one extra textChanged signal.
    bool operator==(const FieldState&) const = default;
};

// gtest finds this overload by argument-dependent lookup and uses it to print both snapshots
// readably when they differ.
void PrintTo(const FieldState& s, std::ostream* os) {
    *os << '"' << s.text.toStdString() << "\" cursor " << s.cursor << " selected \""
        << s.selected.toStdString() << "\" modified " << s.modified << " undo " << s.undo
        << " redo " << s.redo << " changes " << s.changes;
}

// A field brought into a state, then written by `write`.
FieldState written(const std::function<void(QLineEdit&)>& prepare,
                   const std::function<void(QLineEdit&, const QString&)>& write,
                   const QString& text) {
    QLineEdit field;
    // Both sides start from the same text, so the three texts written below cover an unchanged
    // text ("1,234"), a changed one ("5,678") and a cleared one ("").
    field.setText(QStringLiteral("1,234"));
    prepare(field);
    // The spy is attached after prepare, so it counts only the signals raised by the write itself.
    QSignalSpy changes(&field, &QLineEdit::textChanged);
    write(field, text);
    return {field.text(),        field.cursorPosition(),  field.selectedText(),
            field.isModified(),  field.isUndoAvailable(), field.isRedoAvailable(),
            int(changes.count())};
}

}  // namespace

TEST(WriteText, LeavesTheFieldAsSetTextDoes) {
    const struct {
        const char* name;
        std::function<void(QLineEdit&)> prepare;
    } states[] = {
        {"as set", [](QLineEdit&) {}},
        {"cursor inside", [](QLineEdit& f) { f.setCursorPosition(2); }},
        {"cursor at the start", [](QLineEdit& f) { f.setCursorPosition(0); }},
        {"part selected", [](QLineEdit& f) { f.setSelection(1, 3); }},
        {"all selected", [](QLineEdit& f) { f.selectAll(); }},
        {"typed into",
         [](QLineEdit& f) {
             // setText leaves the cursor at the end, so Backspace removes the final "4" and typing
             // "4" restores "1,234" with edit history behind it.
             QTest::keyClick(&f, Qt::Key_Backspace);
             QTest::keyClicks(&f, QStringLiteral("4"));
         }},
        {"typed into and undone",
         [](QLineEdit& f) {
             QTest::keyClick(&f, Qt::Key_Backspace);
             QTest::keyClicks(&f, QStringLiteral("4"));
             // Undoing the edits leaves redo history, which the write must treat as setText does.
             f.undo();
             f.undo();
         }},
        {"marked modified", [](QLineEdit& f) { f.setModified(true); }},
        {"read-only, cursor inside",
         [](QLineEdit& f) {
             f.setReadOnly(true);
             f.setCursorPosition(1);
         }},
    };
    // -1 makes the reference stop after setText; 0 makes it also put the cursor at the start,
    // matching writeText's cursor argument.
    for (const int cursor : {-1, 0}) {
        const auto setText = [&](QLineEdit& f, const QString& text) {
            f.setText(text);
            if (cursor >= 0) f.setCursorPosition(cursor);
        };
        const auto write = [&](QLineEdit& f, const QString& text) { writeText(f, text, cursor); };
        for (const auto& state : states) {
            for (const char* text : {"1,234", "5,678", ""}) {
                const QString t = QString::fromLatin1(text);
                // Each side gets its own field, so neither write can affect the other snapshot.
                EXPECT_EQ(written(state.prepare, write, t), written(state.prepare, setText, t))
                    << state.name << ", writing \"" << text << "\", cursor " << cursor;
            }
        }
    }
}

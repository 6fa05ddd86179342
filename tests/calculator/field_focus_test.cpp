// Where the keyboard focus goes as a user works the window: entering and leaving fields around
// real message boxes, menus and other windows, the selection a field is entered with, and the
// menu bar from the keyboard.
#include <QMenuBar>
#include <QSignalSpy>

#include "tests/calculator/window_fixture.h"
#include "tests/support/box_answer.h"

class FieldFocusTest : public WindowTest {
protected:
    static QWidget* focused() { return QApplication::focusWidget(); }
    void restart() {
        window.reset();
        services.clear();
        openWindow();
    }
    QLineEdit* editorOf(const char* name) const { return find(name)->findChild<QLineEdit*>(); }

    // Takes a menu item whose step shows a real box, answers the box and, as a window manager
    // would, hands the activation back to the window.
    void takeWithBox(const char* item) {
        {
            testing_support::BoxAnswer answer(QStringLiteral("OK"));
            find<QAction>(item)->trigger();
            ASSERT_TRUE(answer.seen().shown) << item;
            ASSERT_FALSE(answer.seen().forced) << item;
        }
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void focusAndWait(const char* name, Qt::FocusReason reason = Qt::OtherFocusReason) {
        find(name)->setFocus(reason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find(name); }));
    }
};

// The box of a guide step takes the activation, and with it the focus, from the field; the
// field is left only when the step then puts the focus into another one.
TEST_F(FieldFocusTest, AGuideStepLeavesTheFieldItsBoxInterrupted) {
    services.realBoxes = true;
    const struct {
        const char* from;  // the field with the focus when the step is taken
        const char* item;
        const char* to;       // the field the step puts the focus into
        const char* witness;  // the field that shows whether `from` was left
        const char *before, *after;
    } rows[] = {
        // Leaving the buy price fills a sell price of 0 with it.
        {"s2", "N32", "s3", "s3", "0", "12000"},
        {"s2", "N110", "s1", "s3", "0", "12000"},
        // Leaving a result field groups its digits again.
        {"s4", "N110", "s1", "s4", "1200000", "1,200,000"},
        {"s4", "N18", "r1", "s4", "1200000", "1,200,000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.item) + " from " + row.from);
        restart();
        setTexts({{"s1", "100"}, {"s2", "12000"}, {"s3", "0"}});
        click("SpeedButton4");
        focusAndWait(row.from, Qt::TabFocusReason);
        EXPECT_EQ(text(row.witness), QString::fromLatin1(row.before));
        takeWithBox(row.item);
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == find(row.to); }));
        EXPECT_EQ(text(row.witness), QString::fromLatin1(row.after));
    }
}

// Typing into a field entered by the keyboard or a command replaces what it shows; a click
// puts the cursor where it lands.
TEST_F(FieldFocusTest, AFieldEnteredOtherThanByAClickHasItsTextSelected) {
    services.realBoxes = true;
    const struct {
        const char* what;
        std::function<void()> enter;
        const char* field;
        const char* typed;
        const char* shows;
    } rows[] = {
        {"the start", [] {}, "s1", "7", "7"},
        {"Tab", [] { QTest::keyClick(focused(), Qt::Key_Tab); }, "s2", "5000", "5000"},
        {"Shift+Tab",
         [&] {
             focusAndWait("s3");
             QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
         },
         "s2", "5000", "5000"},
        {"a guide step", [&] { takeWithBox("N22"); }, "s2", "5000", "5000"},
        {"the options panel closed",
         [&] {
             focusAndWait("s3");
             click("SpeedButton5");
             click("SpeedButton1");
         },
         "s3", "5", "5"},
        {"an option by Tab",
         [&] {
             click("SpeedButton5");
             focusAndWait("r1");
             QTest::keyClick(focused(), Qt::Key_Tab);
         },
         "r2", "0.5", "0.5"},
        {"a click at the end",
         [&] {
             QLineEdit* editor = editorOf("s2");
             QTest::mouseClick(editor, Qt::LeftButton, {},
                               QPoint(editor->width() - 3, editor->height() / 2));
         },
         "s2", "5", "05"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        restart();
        ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find("s1"); }));
        row.enter();
        ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find(row.field); }));
        QTest::keyClicks(focused(), QString::fromLatin1(row.typed));
        EXPECT_EQ(text(row.field), QString::fromLatin1(row.shows));
    }
}

// Alt or F10 takes the keyboard to the menu bar's first item, the calculate command: Right moves
// to the options, Return runs the item, Esc gives the keys back to the field, which was never
// left.
TEST_F(FieldFocusTest, TheMenuBarIsReachableFromTheKeyboard) {
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(focused(), Qt::Key(key), modifiers);
    };
    const std::pair<const char*, std::function<void()>> openers[] = {
        {"Alt", [&] { press(Qt::Key_Alt, Qt::AltModifier); }},
        {"F10", [&] { press(Qt::Key_F10); }},
    };
    for (const auto& [what, open] : openers) {
        SCOPED_TRACE(what);
        restart();
        setTexts({{"s1", "0"}, {"s2", "12500"}, {"s3", "0"}});
        focusAndWait("s2");
        open();
        press(Qt::Key_Right);
        press(Qt::Key_Escape);
        EXPECT_EQ(focused(), find("s2"));
        EXPECT_EQ(text("s3"), QStringLiteral("0"));  // the buy price was not left
        EXPECT_TRUE(services.calls.empty());
        QTest::keyClicks(focused(), QStringLiteral("7"));
        EXPECT_EQ(text("s2"), QStringLiteral("7"));

        open();
        press(Qt::Key_Return);
        EXPECT_EQ(services.texts("message"),
                  QStringList{QStringLiteral("수량이 기록되지 않았습니다.")});
        EXPECT_FALSE(find("Panel7")->isVisible());

        open();
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        EXPECT_TRUE(find("Panel7")->isVisible());
    }
}

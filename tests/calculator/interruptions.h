#pragma once

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "calculator/U_cal.h"
#include "platform/services.h"
#include "tests/support/box_answer.h"

namespace interruptions {

using Interruption = std::pair<const char*, std::function<void()>>;

// What takes the keyboard focus from the window's field for a while and gives it back as a
// user would: the window is active again when each returns.
inline std::vector<Interruption> borrowingTheFocus(Tf_cal& window) {
    const auto focused = [] { return QApplication::focusWidget(); };
    return {
        {"message box",
         [&window] {
             testing_support::BoxAnswer answer(QStringLiteral("OK"));
             platform::qtServices().message(QStringLiteral("수량이 기록되지 않았습니다."));
             EXPECT_TRUE(answer.seen().shown);
             // A window manager hands the activation back; the bare X server needs telling.
             window.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
         }},
        {"menu opened and closed",
         [&window, focused] {
             QMenuBar* bar = window.menuBar();
             QAction* guide = window.findChild<QMenu*>(QStringLiteral("N17"))->menuAction();
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(guide).center());
             ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
             // The first Esc leaves the keyboard on the menu's item.
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
             QTest::keyClick(focused(), Qt::Key_Escape);
         }},
        {"menu bar by keyboard",
         [focused] {
             QTest::keyClick(focused(), Qt::Key_F10);
             QTest::keyClick(focused(), Qt::Key_Escape);
         }},
        {"another window activated",
         [&window] {
             QWidget other;
             other.resize(100, 100);
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             window.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
         }},
    };
}

}  // namespace interruptions

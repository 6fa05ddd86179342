// The window's frame: its design, the pages that stay hidden, the Tab order, the shortcuts of
// the menu bar and the hidden File menu, and Qt's own texts.
#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>

#include "platform/application.h"
#include "tests/calculator/field_lists.h"
#include "tests/calculator/window_fixture.h"

class MainWindowTest : public WindowTest {};

TEST_F(MainWindowTest, FrameShowsTheDesignedWindow) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KV 주식계산기(무료버전) "));
    EXPECT_EQ(window->frameGeometry().width(), 400);
    EXPECT_EQ(window->centralWidget()->height(), 496);
    // A fixed size: equal minimum and maximum, no maximize button, but the minimize button kept.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    auto* pages = find<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    EXPECT_EQ(pages->tabText(0), QStringLiteral("수수료, 손익"));
    // The other two pages exist, but their tabs are hidden.
    EXPECT_FALSE(pages->isTabVisible(1));
    EXPECT_FALSE(pages->isTabVisible(2));

    QStringList bar;
    // Only visible menu bar entries are collected, so the hidden File menu stays out of the list.
    for (QAction* a : window->menuBar()->actions())
        if (a->isVisible()) bar << a->text();
    EXPECT_EQ(bar, QStringList({"계산하기", "옵션", "사용법(따라하기)", "사용지원"}));

    // Panel7 and Panel38 start hidden; other tests open them with SpeedButton5 and SpeedButton17.
    for (const char* name : {"Panel7", "Panel38", "Memo2", "Edit6", "SpeedButton7"})
        EXPECT_FALSE(find(name)->isVisible()) << name;
    EXPECT_FALSE(find("Label43")->isEnabled());
    EXPECT_TRUE(text("Label43").startsWith(QStringLiteral("제작.배포:  ")));
    EXPECT_EQ(find("SpeedButton9")->toolTip(), QStringLiteral("새 파일"));
    EXPECT_EQ(find("SpeedButton5")->toolTip(), QStringLiteral("수수료율 설정"));
    EXPECT_EQ(find("RxSpeedButton14")->toolTip(), QStringLiteral("홈페이지"));
    // Default options: r3 and r4 are the minimum rule's threshold and minimum, and the rule starts
    // off.
    EXPECT_EQ(text("r1"), QStringLiteral("0.029"));
    EXPECT_EQ(text("r2"), QStringLiteral("0.3"));
    EXPECT_EQ(text("r3"), QStringLiteral("200000"));
    EXPECT_EQ(text("r4"), QStringLiteral("500"));
    EXPECT_FALSE(find<QCheckBox>("CheckBox1")->isChecked());
}

TEST_F(MainWindowTest, NoKeyWheelOrClickBringsAHiddenPageIntoView) {
    auto* pages = find<QTabWidget>("PageControl1");
    QTabBar* bar = pages->tabBar();
    // Each path is tried from the first page, whatever the one before did.
    const auto onFirstPage = [&](const char* how) {
        EXPECT_EQ(pages->currentIndex(), 0) << how;
        EXPECT_TRUE(find("TabSheet1")->isAncestorOf(QApplication::focusWidget())) << how;
        // Going back to page 0 lets the next path start there even after a failed check.
        pages->setCurrentIndex(0);
    };

    // Every field of the first page is tried as the starting point of each key.
    const QStringList fieldsOfThePage =
        QStringList{"s1", "s2", "Edit5", "s3"} + field_lists::qNames(field_lists::kFirstResults);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* how;
    } keys[] = {
        {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Tab"},
        {Qt::Key_PageDown, Qt::ControlModifier, "Ctrl+PageDown"},
        {Qt::Key_PageUp, Qt::ControlModifier, "Ctrl+PageUp"},
    };
    for (const QString& name : fieldsOfThePage) {
        SCOPED_TRACE(name.toStdString());
        QWidget* field = find(name.toLatin1().constData());
        for (const auto& k : keys) {
            field->setFocus();
            // Lets the focus change settle before the key goes to whatever holds focus now.
            QApplication::processEvents();
            // Sent to the focus widget rather than the field, since a spin box's focus sits on its
            // inner editor.
            QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
            onFirstPage(k.how);
        }
    }

    // The wheel turns down and up twice each over the tab bar's centre.
    for (const int delta : {-120, 120, -120, 120}) {
        find("s2")->setFocus();
        const QPointF at = bar->rect().center();
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        onFirstPage("wheel");
    }
    // Clicks and double-clicks every 20 pixels across the whole tab bar, so the area of any hidden
    // tab is hit.
    for (int x = 2; x < bar->width(); x += 20) {
        find("s2")->setFocus();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
        QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
        onFirstPage("click");
    }

    // The program itself may still bring a page forward.
    pages->setCurrentIndex(2);
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet3"));
    pages->setCurrentIndex(0);
}

TEST_F(MainWindowTest, TabVisitsTheFirstPageInItsOrderFromTheQuantity) {
    QStringList seen;
    // Thirteen presses record each field once, from s1 through Edit5.
    for (int i = 0; i < 13; ++i) {
        seen << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // A spin box's focus sits on its inner editor: name the field instead.
    EXPECT_EQ(seen, QStringList({"s1", "s2", "s3", "e4", "e1", "e2", "e3", "e5", "e6", "s4", "s5",
                                 "e7", "Edit5"}));
}

TEST_F(MainWindowTest, EnterCalculatesFromAnyFieldAndFromTheOptionsPanel) {
    type("s1", QStringLiteral("100"));
    type("s2", QStringLiteral("10000"));
    type("s3", QStringLiteral("11000"));
    // Counts the triggers of the action that Enter must reach, whichever field sends it.
    QSignalSpy calc(find<QAction>("N15"), &QAction::triggered);
    for (const char* field : {"s1", "s2", "e4", "Edit5"}) {
        find(field)->setFocus();
        pressEnter();
    }
    // One trigger per field.
    EXPECT_EQ(calc.count(), 4);
    EXPECT_EQ(text("s2"), QStringLiteral("10000"));  // the field never sees the key
    click("SpeedButton5");
    for (const char* field : {"r1", "CheckBox1", "r4"}) {
        find(field)->setFocus();
        pressEnter();
    }
    QTest::keyClick(find("Memo1"), Qt::Key_Enter);
    // Four triggers from the first page, three from the options panel and one from Memo1 make
    // eight.
    EXPECT_EQ(calc.count(), 8);
    EXPECT_EQ(text("e6"), QStringLiteral("96,091"));
    // No service call was made, so no message or error interrupted the runs.
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(MainWindowTest, HiddenFileMenuShortcutsReachTheWindow) {
    // Spies on the four hidden File menu actions that Ctrl+N, Ctrl+O, Ctrl+S and Ctrl+Del must
    // trigger.
    QSignalSpy newCommand(window->N9, &QAction::triggered);
    QSignalSpy open(window->N10, &QAction::triggered);
    QSignalSpy save(window->N12, &QAction::triggered);
    QSignalSpy remove(window->N35, &QAction::triggered);
    type("s1", QStringLiteral("12"));
    // Every shortcut goes to the field holding focus, so it must reach the window from inside a
    // field.
    QWidget* field = QApplication::focusWidget();
    QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(text("s1"), QString());  // the new command emptied it
    type("s1", QStringLiteral("12"));
    QTest::keyClick(field, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(newCommand.count(), 1);
    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(save.count(), 1);
    EXPECT_EQ(remove.count(), 1);
    EXPECT_EQ(text("s1"), QStringLiteral("12"));  // Ctrl+Del was taken by the menu
}

TEST_F(MainWindowTest, CloseCommandClosesTheWindow) {
    // Ctrl+Esc sent to the window itself closes it.
    QTest::keyClick(window.get(), Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, QtsOwnTextsFollowTheLanguage) {
    auto* app = qobject_cast<platform::Application*>(qApp);
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->loadQtTranslation(QLocale(QLocale::Korean, QLocale::SouthKorea)))
        << "Qt's Korean translation is missing: install qt6-translations-l10n";
    // Restores the C locale's translation when the test ends, even after a failed expectation, so
    // later tests see Qt's English texts.
    struct English {
        platform::Application* app;
        ~English() { app->loadQtTranslation(QLocale::c()); }
    } english{app};

    for (const char* name : {"s1", "e1"}) {
        SCOPED_TRACE(name);
        // The menu may run a loop of its own: read and close it from there.
        QStringList shown;
        // Polls every 10 ms from within the event loop, since the menu may block in a loop of its
        // own until it closes.
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    if (!a->isSeparator()) shown << a->text().section(u'\t', 0, 0);
                menu->close();
            }
        });
        reader.start(10);
        QWidget* field = find(name);
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QApplication::sendEvent(field, &event);
        // Spins events until the timer has read a menu.
        QTRY_VERIFY(!shown.isEmpty());
        EXPECT_TRUE(shown.contains(QStringLiteral("복사(&C)"))) << shown.join(u'|').toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("&Copy")));
    }
}

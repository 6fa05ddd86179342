// The window on a desktop with a window manager, which frames it with a caption and borders
// and hands the activation back and forth: its size and place inside the frame, where the focus
// goes after the options panel, and the menu bar worked from the keyboard.
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <functional>

#include "tests/calculator/window_fixture.h"
#include "tests/support/box_answer.h"
#include "tests/support/window_manager.h"

namespace {

// The settings file's place and size, as the close writes them.
QRect placeIn(const QByteArray& file) {
    int left = 0, top = 0, width = 0, height = 0;
    for (const QByteArray& line : file.split('\n')) {
        const QList<QByteArray> pair = line.trimmed().split('=');
        if (pair.size() != 2) continue;
        for (auto [key, value] : {std::pair{"left", &left}, std::pair{"top", &top},
                                  std::pair{"width", &width}, std::pair{"height", &height}})
            if (pair[0] == key) *value = pair[1].toInt();
    }
    return {left, top, width, height};
}

}  // namespace

class FramedWindowTest : public WindowTest {
protected:
    void SetUp() override {
        // A bare X server frames nothing: these tests would pass there without their point.
        ASSERT_EQ(window_manager::name(), QStringLiteral("Openbox"));
        WindowTest::SetUp();
        if (!HasFatalFailure()) waitForFrame();
    }

    void waitForFrame() {
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QMargins frame = window_manager::frameOf(*window);
            return frame.top() > 0 &&
                   window->frameGeometry().size() - window->size() ==
                       QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
        }));
    }
    // The window's frame on the screen once it has settled where it is expected.
    QRect frameOnScreen(const QRect& expected) const {
        (void)QTest::qWaitFor([&] { return window_manager::frameOnScreen(*window) == expected; });
        return window_manager::frameOnScreen(*window);
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // An item of the menu bar: a command, or the item that opens a menu.
    QAction* barItem(const char* name) const {
        if (auto* menu = window->findChild<QMenu*>(QString::fromLatin1(name)))
            return menu->menuAction();
        return find<QAction>(name);
    }
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }
};

TEST_F(FramedWindowTest, TheFrameGoesRoundTheClientAreaAndTheCloseWritesItsOuterSize) {
    const QMargins frame = window_manager::frameOf(*window);
    ASSERT_GT(frame.top(), frame.bottom()) << "a caption";
    // Inside the frame: the menu bar and the client area of 496.
    const int designHeight = window->menuBar()->height() + 496 + frame.top() + frame.bottom();
    const struct {
        const char* settings;  // nullptr: no settings file
        QRect frame;
    } rows[] = {
        {nullptr, QRect(520, 166, 400, designHeight)},
        {"[c1]\r\nleft=30\r\ntop=50\r\n", QRect(30, 50, 400, designHeight)},
        {"[c1]\r\nleft=100\r\ntop=60\r\nwidth=500\r\nheight=600\r\n", QRect(100, 60, 500, 600)},
        // The width rule holds with the frame.
        {"[c1]\r\nleft=100\r\ntop=60\r\nwidth=300\r\nheight=600\r\n", QRect(100, 60, 400, 600)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.settings ? row.settings : "no settings file");
        window.reset();
        if (row.settings)
            programFolder.write("cal.ini", row.settings);
        else
            QFile::remove(programFolder.path("cal.ini"));
        openWindow();
        waitForFrame();
        EXPECT_EQ(frameOnScreen(row.frame), row.frame);
        if (!row.settings) {
            EXPECT_EQ(window->centralWidget()->height(), 496);
        }

        // Each later start shows the window the close wrote: it neither grows nor shrinks.
        for (int start = 0; start < 2; ++start) {
            window->close();
            EXPECT_EQ(placeIn(programFolder.read("cal.ini")), row.frame);
            window.reset();
            openWindow();
            waitForFrame();
            EXPECT_EQ(frameOnScreen(row.frame), row.frame);
        }
    }
}

// However the options panel was opened, its OK gives the focus back to the field that had it,
// and that field was left as the panel opened.
TEST_F(FramedWindowTest, TheOptionsPanelGivesTheFocusBackToTheFieldThatHadIt) {
    services.realBoxes = true;
    QMenuBar* bar = window->menuBar();
    const auto clickBar = [&](const char* item) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(barItem(item)).center());
    };
    const auto choose = [](QAction* item) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"toolbar button", [&] { QTest::mouseClick(find("SpeedButton5"), Qt::LeftButton); }},
        {"menu bar by mouse", [&] { clickBar("N16"); }},
        {"toolbar menu",
         [&] {
             // As the menu takes the keyboard, a busy X server can let the window manager see
             // the window deactivated for a moment, which closes the menu at once: the user
             // right-clicks again.
             ASSERT_TRUE(QTest::qWaitFor([&] { return openToolbarMenu(); }));
             choose(window->N7);
         }},
        {"usage guide",
         [&] {
             testing_support::BoxAnswer answer(QStringLiteral("OK"));
             clickBar("N17");
             ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
             choose(find<QAction>("N18"));
             ASSERT_TRUE(QTest::qWaitFor([&] { return answer.seen().shown; }));
             // The window manager hands the activation back to the window.
             ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
             ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find("r1"); }));
         }},
        {"menu bar by keyboard",
         [&] {
             QTest::keyClick(focused(), Qt::Key_Alt, Qt::AltModifier);
             ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == bar; }));
             QTest::keyClick(bar, Qt::Key_Right);
             QTest::keyClick(bar, Qt::Key_Return);
         }},
    };
    // What shows that each field was left: the sell price of 0 takes the buy price, the result
    // field groups its digits again.
    const struct {
        const char* field;
        const char* inside;  // what the field shows while the user is in it
        const char* witness;
        const char* left;
    } fields[] = {{"s2", "12000", "s3", "12000"}, {"e4", "3480", "e4", "3,480"}};
    for (const auto& f : fields) {
        for (const auto& [way, open] : ways) {
            SCOPED_TRACE(testing::Message() << f.field << " by " << way);
            // Entered anew from the quantity.
            find("s1")->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find("s1"); }));
            for (auto [name, value] : {std::pair{"s1", "1000"}, {"s2", "12000"}, {"s3", "0"}})
                find<platform::TextSpinBox>(name)->setText(QString::fromLatin1(value));
            window->N6->trigger();
            find(f.field)->setFocus(Qt::OtherFocusReason);
            const QString inside = QString::fromLatin1(f.inside);
            ASSERT_TRUE(QTest::qWaitFor([&] { return text(f.field) == inside; }))
                << text(f.field).toStdString();

            open();
            ASSERT_TRUE(QTest::qWaitFor([&] { return find("Panel7")->isVisible(); }));
            EXPECT_NE(focused(), find(f.field));
            EXPECT_EQ(text(f.witness), QString::fromLatin1(f.left));
            QTest::mouseClick(find("SpeedButton1"), Qt::LeftButton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == find(f.field); }))
                << "the focus is in " << focusedName().toStdString();
            EXPECT_TRUE(QTest::qWaitFor([&] { return text(f.field) == inside; }))
                << text(f.field).toStdString();
        }
    }
}

// The item the keyboard is on is drawn as it is while its menu is open, whichever way the
// keyboard came to the menu bar, and a field gets its keys again once the bar lets go.
TEST_F(FramedWindowTest, TheMenuBarShowsTheItemTheKeyboardIsOn) {
    QMenuBar* bar = window->menuBar();
    const auto item = [&](const char* name) { return bar->actionGeometry(barItem(name)); };
    const auto pixels = [&](const QRect& part) {
        return window->screen()
            ->grabWindow(window->winId(), bar->x() + part.x(), bar->y() + part.y(), part.width(),
                         part.height())
            .toImage();
    };
    // Waits until the bar shows an item as expected: what it shows then.
    const auto settles = [&](const QRect& part, const std::function<bool(const QImage&)>& is) {
        QImage now;
        (void)QTest::qWaitFor([&] { return is(now = pixels(part)); });
        return now;
    };
    const QRect calculate = item("N15"), options = item("N16"), guide = item("N17");
    find<platform::TextSpinBox>("s1")->setText({});
    find("s1")->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find("s1"); }));
    const QImage calculatePlain = pixels(calculate), optionsPlain = pixels(options),
                 guidePlain = pixels(guide);

    // The look of the guide's item while its menu is open.
    QTest::mouseClick(bar, Qt::LeftButton, {}, guide.center());
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }));
    const QImage guideOpen = settles(guide, [&](const QImage& i) { return i != guidePlain; });
    ASSERT_NE(guideOpen, guidePlain);

    // Esc closes the menu and leaves the keyboard on its item.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == bar; }));
    EXPECT_EQ(settles(guide, [&](const QImage& i) { return i == guideOpen; }), guideOpen);
    QTest::keyClick(bar, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find("s1"); }));
    EXPECT_EQ(settles(guide, [&](const QImage& i) { return i == guidePlain; }), guidePlain);

    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Alt, Qt::AltModifier}, std::pair{Qt::Key_F10, Qt::NoModifier}}) {
        SCOPED_TRACE(key == Qt::Key_Alt ? "Alt" : "F10");
        QTest::keyClick(focused(), key, modifiers);
        ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == bar; }));
        EXPECT_NE(settles(calculate, [&](const QImage& i) { return i != calculatePlain; }),
                  calculatePlain);
        QTest::keyClick(bar, Qt::Key_Right);
        EXPECT_NE(settles(options, [&](const QImage& i) { return i != optionsPlain; }),
                  optionsPlain);
        EXPECT_EQ(settles(calculate, [&](const QImage& i) { return i == calculatePlain; }),
                  calculatePlain);
        QTest::keyClick(bar, Qt::Key_Right);
        EXPECT_EQ(settles(guide, [&](const QImage& i) { return i == guideOpen; }), guideOpen);
        QTest::keyClick(bar, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find("s1"); }));
        EXPECT_EQ(settles(guide, [&](const QImage& i) { return i == guidePlain; }), guidePlain);
    }
    // The field takes the next digit.
    QTest::keyClicks(focused(), QStringLiteral("7"));
    EXPECT_EQ(text("s1"), QStringLiteral("7"));
}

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
    void restart() {
        window.reset();
        services.clear();
        openWindow();
        waitForFrame();
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // Keys as the user presses them: an open menu has the keyboard, else the focused field.
    // Alt is pressed alone.
    void press(std::initializer_list<Qt::Key> keys) const {
        for (const Qt::Key key : keys) {
            QWidget* to = QApplication::activePopupWidget();
            if (!to) to = focused() ? focused() : window.get();
            QTest::keyClick(to, key, key == Qt::Key_Alt ? Qt::AltModifier : Qt::NoModifier);
        }
    }
    // An item of the menu bar: a command, or the item that opens a menu.
    QAction* barItem(const char* name) const {
        if (auto* menu = window->findChild<QMenu*>(QString::fromLatin1(name)))
            return menu->menuAction();
        return find<QAction>(name);
    }
    QRect barItemRect(const char* name) const {
        return window->menuBar()->actionGeometry(barItem(name));
    }
    void clickBar(const char* name) const {
        QTest::mouseClick(window->menuBar(), Qt::LeftButton, {}, barItemRect(name).center());
    }
    // Opens a menu of the bar by a click.
    void clickMenu(const char* name) const {
        clickBar(name);
        ASSERT_TRUE(QTest::qWaitFor([] { return openMenu(); })) << name;
    }
    // What the screen shows of a part of the menu bar.
    QImage barPixels(const QRect& part) const {
        const QMenuBar* bar = window->menuBar();
        return window->screen()
            ->grabWindow(window->winId(), bar->x() + part.x(), bar->y() + part.y(), part.width(),
                         part.height())
            .toImage();
    }
    // Waits until the bar shows a part as expected: what it shows then.
    QImage settles(const QRect& part, const std::function<bool(const QImage&)>& is) const {
        QImage now;
        (void)QTest::qWaitFor([&] { return is(now = barPixels(part)); });
        return now;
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
    const auto choose = [](QAction* item) {
        QMenu* menu = openMenu();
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
             clickMenu("N17");
             choose(find<QAction>("N18"));
             ASSERT_TRUE(QTest::qWaitFor([&] { return answer.seen().shown; }));
             // The window manager hands the activation back to the window.
             ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
             ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find("r1"); }));
         }},
        {"menu bar by keyboard",
         [&] {
             press({Qt::Key_Alt, Qt::Key_Right, Qt::Key_Return});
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
// keyboard came to the menu bar, and plain again once the keys go back to the field, which had
// the focus throughout.
TEST_F(FramedWindowTest, TheMenuBarShowsTheItemTheKeyboardIsOn) {
    const QRect calculate = barItemRect("N15"), options = barItemRect("N16"),
                guide = barItemRect("N17");
    setTexts({{"s1", ""}});
    find("s1")->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find("s1"); }));
    const QImage calculatePlain = barPixels(calculate), optionsPlain = barPixels(options),
                 guidePlain = barPixels(guide);
    const auto plain = [](const QImage& look) {
        return [look](const QImage& now) { return now == look; };
    };
    const auto notPlain = [](const QImage& look) {
        return [look](const QImage& now) { return now != look; };
    };

    // The look of the guide's item while its menu is open.
    clickMenu("N17");
    const QImage guideOpen = settles(guide, notPlain(guidePlain));
    ASSERT_NE(guideOpen, guidePlain);

    // Esc closes the menu and leaves the keyboard on its item.
    press({Qt::Key_Escape});
    ASSERT_TRUE(QTest::qWaitFor([] { return !openMenu(); }));
    EXPECT_EQ(settles(guide, plain(guideOpen)), guideOpen);
    press({Qt::Key_Escape});
    EXPECT_EQ(settles(guide, plain(guidePlain)), guidePlain);

    for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_F10}) {
        SCOPED_TRACE(key == Qt::Key_Alt ? "Alt" : "F10");
        press({key});
        EXPECT_NE(settles(calculate, notPlain(calculatePlain)), calculatePlain);
        press({Qt::Key_Right});
        EXPECT_NE(settles(options, notPlain(optionsPlain)), optionsPlain);
        EXPECT_EQ(settles(calculate, plain(calculatePlain)), calculatePlain);
        press({Qt::Key_Right});
        EXPECT_EQ(settles(guide, plain(guideOpen)), guideOpen);
        press({Qt::Key_Escape});
        EXPECT_EQ(settles(guide, plain(guidePlain)), guidePlain);
    }
    EXPECT_EQ(focused(), find("s1"));
    QTest::keyClicks(focused(), QStringLiteral("7"));
    EXPECT_EQ(text("s1"), QStringLiteral("7"));
}

// While the bar shows an item highlighted the keys go to that item, however the keyboard came
// there: Return and Space run it or open its menu, Down opens its menu or does nothing. The
// fields keep what they hold.
TEST_F(FramedWindowTest, TheKeysGoToTheItemTheBarShows) {
    services.realBoxes = true;
    const struct {
        const char* way;
        std::function<void()> onto;
        const char* item;
    } ways[] = {
        {"a menu opened by a click, then Left",
         [&] {
             clickMenu("N17");
             press({Qt::Key_Left});
         },
         "N16"},
        {"a menu opened by a click, then Right round the end",
         [&] {
             clickMenu("N21");
             press({Qt::Key_Right});
         },
         "N15"},
        {"a menu opened by a click, then the mouse onto an item without one",
         [&] {
             clickMenu("N17");
             // The pointer moves: it may still stand where the last row left it.
             QTest::mouseMove(window->menuBar(), barItemRect("N17").center());
             QTest::mouseMove(window->menuBar(), barItemRect("N16").center());
             ASSERT_TRUE(QTest::qWaitFor([] { return !openMenu(); }));
         },
         "N16"},
        {"Alt, then Right",
         [&] {
             press({Qt::Key_Alt, Qt::Key_Right});
         },
         "N16"},
        {"F10, then Right",
         [&] {
             press({Qt::Key_F10, Qt::Key_Right});
         },
         "N16"},
        {"Alt, then Right twice",
         [&] {
             press({Qt::Key_Alt, Qt::Key_Right, Qt::Key_Right});
         },
         "N17"},
    };
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}, {"Down", Qt::Key_Down}};
    const char* inputs[] = {"s1", "s2", "s3"};
    for (const auto& way : ways) {
        for (const auto& [keyName, key] : keys) {
            SCOPED_TRACE(testing::Message() << way.way << ", " << keyName);
            restart();
            setTexts({{"s1", "100"}, {"s2", "5000"}, {"s3", "5000"}});
            find("s1")->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find("s1"); }));
            QStringList before;
            for (const char* input : inputs) before << text(input);
            const QString total = text("s4");
            testing_support::BoxAnswer noBox(QStringLiteral("OK"));

            way.onto();
            press({key});
            const QString item = QString::fromLatin1(way.item);
            if (item == QStringLiteral("N17")) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return openMenu() == find<QMenu>("N17"); }));
            } else if (key == Qt::Key_Down) {
                EXPECT_FALSE(find("Panel7")->isVisible());
                EXPECT_EQ(text("s4"), total);
            } else if (item == QStringLiteral("N16")) {
                EXPECT_TRUE(find("Panel7")->isVisible());
            } else {
                EXPECT_EQ(text("s4"), QStringLiteral("500,000"));
            }
            EXPECT_FALSE(noBox.seen().shown) << noBox.seen().text.toStdString();
            QStringList after;
            for (const char* input : inputs) after << text(input);
            EXPECT_EQ(after, before);
        }
    }
}

// Through the menu bar's keyboard mode and whatever command it runs, the field the user is in
// keeps the focus, its text, its selection and its cursor, and neither its exit nor its enter
// runs: the next key typed lands as it would have before.
TEST_F(FramedWindowTest, TheFieldComesThroughTheMenuBarAsItWas) {
    services.realBoxes = true;
    // The calculate command stops at its box: the quantity is 0.
    const auto answered = [&](const std::function<void()>& command) {
        testing_support::BoxAnswer answer(QStringLiteral("OK"));
        command();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.seen().shown; }));
        ASSERT_EQ(answer.seen().text, QStringLiteral("수량이 기록되지 않았습니다."));
        // The window manager hands the activation back.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    };
    const auto recorded = [&](const char* kind) {
        ASSERT_EQ(services.texts(QString::fromLatin1(kind)).size(), 1) << kind;
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Alt Esc",
         [&] {
             press({Qt::Key_Alt, Qt::Key_Escape});
         }},
        {"F10 Esc",
         [&] {
             press({Qt::Key_F10, Qt::Key_Escape});
         }},
        {"Alt Alt",
         [&] {
             press({Qt::Key_Alt, Qt::Key_Alt});
         }},
        {"F10 F10",
         [&] {
             press({Qt::Key_F10, Qt::Key_F10});
         }},
        {"Esc Esc out of a menu",
         [&] {
             clickMenu("N17");
             press({Qt::Key_Escape, Qt::Key_Escape});
         }},
        {"Alt while a menu is open",
         [&] {
             clickMenu("N17");
             press({Qt::Key_Alt});
         }},
        {"Alt Return, its box answered",
         [&] { answered([&] {
                   press({Qt::Key_Alt, Qt::Key_Return});
               }); }},
        {"Right out of a menu onto the calculate command, Return, its box answered",
         [&] {
             answered([&] {
                 clickMenu("N21");
                 press({Qt::Key_Right, Qt::Key_Return});
             });
         }},
        {"F10, a toolbar button clicked, its box answered",
         [&] {
             answered([&] {
                 press({Qt::Key_F10});
                 QTest::mouseClick(find("SpeedButton4"), Qt::LeftButton);
             });
         }},
        {"F10, the KV picture clicked",
         [&] {
             press({Qt::Key_F10});
             QTest::mouseClick(find("Image1"), Qt::LeftButton);
             recorded("about");
         }},
        {"\"온라인 상담\" by keyboard",
         [&] {
             press({Qt::Key_Alt, Qt::Key_Left, Qt::Key_Down, Qt::Key_Return});
             recorded("url");
         }},
        {"\"제품정보\" by keyboard",
         [&] {
             press({Qt::Key_Alt, Qt::Key_Left, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
             recorded("about");
         }},
    };
    // What the user is in: the focus, the text, the selection and the cursor.
    const auto where = [&] {
        QWidget* field = focused();
        auto* editor = qobject_cast<QLineEdit*>(field);
        if (!editor && field) editor = field->findChild<QLineEdit*>();
        if (!editor) return QStringLiteral("no field");
        return QStringLiteral("%1 \"%2\", \"%3\" selected from %4, the cursor at %5")
            .arg(field->objectName(), editor->text(), editor->selectedText())
            .arg(editor->selectionStart())
            .arg(editor->cursorPosition());
    };
    const struct {
        const char* field;
        int cursor;         // -1: the whole text selected, as the field is entered
        const char* typed;  // what the field shows once a 7 is typed
    } fields[] = {
        {"s1", -1, "7"},
        {"s2", 2, "127000"},
        // Read-only, without its separators while the user is in it.
        {"e4", 1, "3480"},
    };
    for (const auto& f : fields) {
        restart();
        setTexts({{"s1", "1000"}, {"s2", "12000"}, {"s3", "0"}});
        window->N6->trigger();
        setTexts({{"s1", "0"}});
        for (const auto& [way, take] : ways) {
            SCOPED_TRACE(testing::Message() << f.field << ", " << way);
            find(f.field)->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find(f.field); }));
            QLineEdit* editor = qobject_cast<QLineEdit*>(focused());
            if (!editor) editor = focused()->findChild<QLineEdit*>();
            if (f.cursor >= 0)
                editor->setCursorPosition(f.cursor);
            else
                editor->selectAll();
            const QString was = where();
            const QMap<QString, QString> shows = shown();
            services.clear();

            take();
            EXPECT_FALSE(openMenu());
            EXPECT_TRUE(QTest::qWaitFor([&] { return where() == was; }))
                << where().toStdString() << "\nnot\n"
                << was.toStdString();
            EXPECT_EQ(shown(), shows);
            QTest::keyClicks(focused(), QStringLiteral("7"));
            EXPECT_EQ(text(f.field), QString::fromLatin1(f.typed));
            setTexts({{"s1", "0"}, {"s2", "12000"}});
        }
    }
}

// A guide step chosen by keyboard does what it does when chosen by the mouse: the field the
// user was in is left, and the step's field is entered with its text selected.
TEST_F(FramedWindowTest, AGuideStepChosenByKeyboardEntersItsField) {
    services.realBoxes = true;
    setTexts({{"s1", "100"}, {"s2", "12000"}, {"s3", "0"}});
    find("s2")->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find("s2"); }));
    {
        testing_support::BoxAnswer answer(QStringLiteral("OK"));
        // The guide's menu opens on its preparation step; the quantity's step is next.
        press({Qt::Key_Alt, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down,
               Qt::Key_Return});
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.seen().shown; }));
        EXPECT_EQ(answer.seen().text, QStringLiteral("매수할 주식의 수량을 기록하세요."));
    }
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find("s1"); }))
        << focusedName().toStdString();
    EXPECT_EQ(text("s3"), QStringLiteral("12000"));  // the buy price was left
    QTest::keyClicks(focused(), QStringLiteral("7"));
    EXPECT_EQ(text("s1"), QStringLiteral("7"));
}

// The number pad acts on the field the user is in while the bar has the keyboard, and its click
// takes the keyboard from the bar.
TEST_F(FramedWindowTest, ThePadActsOnTheFieldWhileTheBarHasTheKeyboard) {
    setTexts({{"s2", "5000"}});
    find("s2")->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused() == find("s2"); }));
    QTest::mouseClick(find("SpeedButton17"), Qt::LeftButton);
    ASSERT_TRUE(find("Panel38")->isVisible());
    const QRect calculate = barItemRect("N15");
    const QImage plain = barPixels(calculate);

    press({Qt::Key_F10});
    ASSERT_NE(settles(calculate, [&](const QImage& now) { return now != plain; }), plain);
    QTest::mouseClick(find("SpeedButton14"), Qt::LeftButton);
    EXPECT_EQ(text("s2"), QStringLiteral("5001"));
    EXPECT_EQ(settles(calculate, [&](const QImage& now) { return now == plain; }), plain);
    // The keys go to the field again.
    press({Qt::Key_End});
    QTest::keyClicks(focused(), QStringLiteral("7"));
    EXPECT_EQ(text("s2"), QStringLiteral("50017"));
}

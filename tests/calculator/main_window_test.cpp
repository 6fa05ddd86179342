#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>
#include <clocale>
#include <functional>

#include "calculator/fields.h"
#include "platform/application.h"
#include "tests/calculator/calculate_messages.h"
#include "tests/calculator/window_fixture.h"
#include "tests/support/c_locale.h"

namespace {

using namespace calculate_messages;

enum class Trigger { Enter, Toolbar, ContextMenu };

}  // namespace

class MainWindowTest : public WindowTest {
protected:
    void setOptions(const char* r1, const char* r2, bool rule, const char* r3, const char* r4) {
        click("SpeedButton5");
        type("r1", QString::fromLatin1(r1));
        type("r2", QString::fromLatin1(r2));
        find<QCheckBox>("CheckBox1")->setChecked(rule);
        type("r3", QString::fromLatin1(r3));
        type("r4", QString::fromLatin1(r4));
        click("SpeedButton1");
    }

    void calculate(Trigger how) {
        switch (how) {
            case Trigger::Enter:
                find("s3")->setFocus();
                pressEnter();
                break;
            case Trigger::Toolbar:
                click("SpeedButton4");
                break;
            case Trigger::ContextMenu: {
                QMenu* popup = openToolbarMenu();
                ASSERT_NE(popup, nullptr);
                QTest::mouseClick(popup, Qt::LeftButton, {},
                                  popup->actionGeometry(window->N6).center());
                break;
            }
        }
        QApplication::processEvents();
    }

    // A right click on the toolbar, as the window system reports it.
    QMenu* openToolbarMenu() {
        QWidget* toolbar = find("Panel3");
        const QPoint at(250, 40);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, toolbar->mapToGlobal(at));
        QApplication::sendEvent(toolbar, &event);
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    QStringList results() const {
        QStringList out;
        for (const auto& field : fields::firstPage.results) out << text(field.name);
        return out;
    }

    void workedExamples();
};

TEST_F(MainWindowTest, FrameShowsTheDesignedWindow) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KV 주식계산기(무료버전) "));
    EXPECT_EQ(window->frameGeometry().width(), 400);
    EXPECT_EQ(window->centralWidget()->height(), 496);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);

    auto* pages = find<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    EXPECT_EQ(pages->tabText(0), QStringLiteral("수수료, 손익"));
    EXPECT_FALSE(pages->isTabVisible(1));
    EXPECT_FALSE(pages->isTabVisible(2));

    QStringList bar;
    for (QAction* a : window->menuBar()->actions())
        if (a->isVisible()) bar << a->text();
    EXPECT_EQ(bar, QStringList({"계산하기", "옵션", "사용법(따라하기)", "사용지원"}));

    for (const char* name : {"Panel7", "Panel38", "Memo2", "Edit6", "SpeedButton7"})
        EXPECT_FALSE(find(name)->isVisible()) << name;
    EXPECT_FALSE(find("Label43")->isEnabled());
    EXPECT_TRUE(text("Label43").startsWith(QStringLiteral("제작.배포:  ")));
    EXPECT_EQ(find("SpeedButton9")->toolTip(), QStringLiteral("새 파일"));
    EXPECT_EQ(find("SpeedButton5")->toolTip(), QStringLiteral("수수료율 설정"));
    EXPECT_EQ(find("RxSpeedButton14")->toolTip(), QStringLiteral("홈페이지"));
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
        pages->setCurrentIndex(0);
    };

    QStringList fieldsOfThePage{"Edit5"};
    for (const auto& f : fields::firstPage.inputs) fieldsOfThePage << f.name;
    for (const auto& f : fields::firstPage.results) fieldsOfThePage << f.name;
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
            QApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
            onFirstPage(k.how);
        }
    }

    for (const int delta : {-120, 120, -120, 120}) {
        find("s2")->setFocus();
        const QPointF at = bar->rect().center();
        QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        onFirstPage("wheel");
    }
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
    for (int i = 0; i < 13; ++i) {
        seen << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // A spin box's focus sits on its inner editor: name the field instead.
    EXPECT_EQ(seen, QStringList({"s1", "s2", "s3", "e4", "e1", "e2", "e3", "e5", "e6", "s4", "s5", "e7", "Edit5"}));
}

// The worked examples of the first page, each typed into the window and calculated.
void MainWindowTest::workedExamples() {
    struct Case {
        bool rule;
        const char* r1;
        const char* r2;
        const char *q, *b, *s;
        QStringList shown;
        Trigger how;
    } cases[] = {
        {false, "0.029", "0.3", "100", "10000", "11000",
         {"1,000,000", "1,100,000", "290", "319", "3,300", "3,909", "0", "96,091", "100,000"}, Trigger::Enter},
        {true, "0.029", "0.3", "10", "10000", "11000",
         {"100,000", "110,000", "500", "500", "330", "1,330", "0", "8,670", "10,000"}, Trigger::Toolbar},
        {true, "0.029", "0.3", "20", "10000", "11000",
         {"200,000", "220,000", "58", "64", "660", "782", "0", "19,218", "20,000"}, Trigger::ContextMenu},
        {false, "0.029", "0.3", "10", "10000", "9500",
         {"100,000", "95,000", "29", "28", "285", "342", "5,342", "0", "0"}, Trigger::Enter},
        {false, "0.029", "0.3", "7", "14500", "13000",
         {"101,500", "91,000", "29", "26", "273", "329", "10,829", "0", "0"}, Trigger::Toolbar},
        {true, "0.029", "0.3", "10", "10000", "0",
         {"100,000", "0", "500", "500", "0", "1,000", "101,000", "0", "0"}, Trigger::ContextMenu},
        {false, "0", "0", "10", "10000", "10000",
         {"100,000", "100,000", "0", "0", "0", "0", "0", "0", "0"}, Trigger::Enter},
        {false, "0.0295", "0.3", "100", "10000", "11000",  // typed digits all count
         {"1,000,000", "1,100,000", "295", "325", "3,300", "3,920", "0", "96,081", "100,000"}, Trigger::Enter},
        {false, "0.029", "0.3", "-10", "10000", "11000",  // a negative quantity passes
         {"-100,000", "-110,000", "-29", "-32", "-330", "-391", "9,609", "0", "0"}, Trigger::Toolbar},
        {true, "0.029", "0.3", "1.5x", "10000", "11000", {}, Trigger::Enter},  // no number: refused
        {true, "", "", "10", "10000", "11000",  // emptied rates read as 0; the rule still applies
         {"100,000", "110,000", "500", "500", "0", "1,000", "0", "9,000", "10,000"}, Trigger::Enter},
        {true, "0.029", "0.3", "10", "10000", "11000",  // a threshold with a separator reads as 0
         {"100,000", "110,000", "29", "32", "330", "391", "0", "9,609", "10,000"}, Trigger::Enter},
        {false, "1e-30", "0.3", "100", "10000", "11000",  // commissions far below a won
         {"1,000,000", "1,100,000", "0", "0", "3,300", "3,300", "0", "96,700", "100,000"}, Trigger::Toolbar},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index);
        setOptions(c.r1, c.r2, c.rule, index == 11 ? "200000.5" : "200000", "500");
        type("s1", QString::fromLatin1(c.q));
        type("s2", QString::fromLatin1(c.b));
        type("s3", QString::fromLatin1(c.s));
        services.clear();
        const QStringList before = results();
        calculate(c.how);
        if (c.shown.isEmpty()) {
            EXPECT_EQ(services.texts("message"), QStringList{kNoQuantity});
            EXPECT_EQ(results(), before);
        } else {
            EXPECT_TRUE(services.calls.empty());
            EXPECT_EQ(results(), c.shown);
        }
        ++index;
    }
}

TEST_F(MainWindowTest, WorkedExamples) {
    workedExamples();
}

// The C library reads "0.029" as 0 and writes 1e-26 as "0,000..." under a locale with a decimal
// comma; the window's numbers never go through it.
TEST_F(MainWindowTest, WorkedExamplesUnderADecimalCommaCLibrary) {
    const testing_support::ProcessLocale comma(LC_NUMERIC, testing_support::kGermanLocale);
    ASSERT_TRUE(comma.inEffect()) << "no German locale: is it compiled into LOCPATH?";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    workedExamples();
}

TEST_F(MainWindowTest, RefusalsWriteNothing) {
    type("s1", QStringLiteral("100"));
    type("s2", QStringLiteral("10000"));
    type("s3", QStringLiteral("11000"));
    click("SpeedButton4");
    const QStringList firstRun = results();
    const QString stamp = text("Edit6");
    services.clock = services.clock.addDays(1);

    type("s1", QStringLiteral("0"));
    click("SpeedButton4");
    type("s1", QStringLiteral("5"));
    type("s2", QString());
    click("SpeedButton4");
    EXPECT_EQ(services.texts("message"), QStringList({kNoQuantity, kNoBuyPrice}));
    EXPECT_EQ(results(), firstRun);
    EXPECT_EQ(text("Edit6"), stamp);
    EXPECT_FALSE(find("Panel24")->isVisible());
}

TEST_F(MainWindowTest, StampsTheTimeOfOneClockReading) {
    find("Panel24")->show();
    services.clock = QDateTime(QDate(2024, 3, 5), QTime(9, 7, 59));
    type("s1", QStringLiteral("1"));
    type("s2", QStringLiteral("1000"));
    click("SpeedButton4");
    EXPECT_EQ(text("Edit6"), QStringLiteral("2024년 3월 5일  9시 7분 "));
    services.clock = QDateTime(QDate(2026, 12, 31), QTime(23, 0));
    click("SpeedButton4");
    EXPECT_EQ(text("Edit6"), QStringLiteral("2026년 12월 31일  23시 0분 "));
    EXPECT_TRUE(find("Panel24")->isHidden());
}

TEST_F(MainWindowTest, AFaultInTheFirstPageShowsItsMessageAndKeepsLaterFields) {
    type("s1", QStringLiteral("10"));
    type("s2", QStringLiteral("10000"));
    type("s3", QStringLiteral("11000"));
    click("SpeedButton4");
    const QStringList before = results();
    setOptions("1e400", "0.3", false, "200000", "500");
    type("s1", QStringLiteral("20"));
    click("SpeedButton4");
    EXPECT_EQ(services.texts("message"), QStringList{kFixInput});
    EXPECT_EQ(text("s4"), QStringLiteral("200,000"));
    EXPECT_EQ(text("s5"), QStringLiteral("220,000"));
    EXPECT_EQ(results().mid(2), before.mid(2));  // nothing past the fault, never "inf"
    // The hidden pages' stop-losses sell with the same rate; there the fault ends the command.
    EXPECT_EQ(services.texts("error"), QStringList{QStringLiteral("Invalid floating point operation")});
}

TEST_F(MainWindowTest, LargeTradesShowWholeTotals) {
    type("s1", QStringLiteral("1000"));
    type("s2", QStringLiteral("3000000"));
    type("s3", QStringLiteral("3000000"));
    click("SpeedButton4");
    EXPECT_EQ(results(), QStringList({"3,000,000,000", "3,000,000,000", "870,000", "870,000",
                                      "9,000,000", "10,740,000", "10,740,000", "0", "0"}));
}

TEST_F(MainWindowTest, WideAmountsShowTheirBeginning) {
    type("s1", QStringLiteral("2147483647"));
    type("s2", QStringLiteral("1"));
    type("s3", QStringLiteral("2147483647"));
    find<platform::SpinEdit>("W2")->setText(QStringLiteral("2147483647"));  // a loss below 0
    find("s1")->setFocus();
    click("SpeedButton4");
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {
        {"s5", "4,611,686,014,132,420,609"},
        {"e7", "4,611,686,011,984,936,962"},
        {"X2", "-4,596,513,564,997,818,368"},  // on a hidden page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* field = find<QLineEdit>(c.name);
        ASSERT_EQ(field->text(), QString::fromLatin1(c.shown));
        ASSERT_GT(field->fontMetrics().horizontalAdvance(field->text()), field->width());
        field->grab();  // lays the text out as it would be painted
        const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_LT(cursor.center().x(), field->width() / 4)
            << "the end of the text is in view, not its beginning";
        field->selectAll();
        field->copy();
        EXPECT_EQ(QApplication::clipboard()->text(), field->text());
    }
}

TEST_F(MainWindowTest, ExactHalvesOfLargeAmountsRoundAwayFromZero) {
    struct Case {
        const char *r1, *q, *b, *s;
        const char *e1, *e2;
    } cases[] = {
        {"6400050", "1", "1999999997", "1999999997", "128,000,999,807,999", "128,000,999,807,999"},
        {"64000050", "1", "1999999997", "1999999997", "1,280,000,998,079,999",
         "1,280,000,998,079,999"},
        {"50", "100001", "1999999997", "0", "100,000,999,849,999", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r1);
        setOptions(c.r1, "0", false, "200000", "500");
        type("s1", QString::fromLatin1(c.q));
        type("s2", QString::fromLatin1(c.b));
        type("s3", QString::fromLatin1(c.s));
        calculate(Trigger::Toolbar);
        EXPECT_EQ(text("e1"), QString::fromLatin1(c.e1));
        EXPECT_EQ(text("e2"), QString::fromLatin1(c.e2));
    }
}

TEST_F(MainWindowTest, EnterCalculatesFromAnyFieldAndFromTheOptionsPanel) {
    type("s1", QStringLiteral("100"));
    type("s2", QStringLiteral("10000"));
    type("s3", QStringLiteral("11000"));
    QSignalSpy calc(find<QAction>("N15"), &QAction::triggered);
    for (const char* field : {"s1", "s2", "e4", "Edit5"}) {
        find(field)->setFocus();
        pressEnter();
    }
    EXPECT_EQ(calc.count(), 4);
    EXPECT_EQ(text("s2"), QStringLiteral("10000"));  // the field never sees the key
    click("SpeedButton5");
    for (const char* field : {"r1", "CheckBox1", "r4"}) {
        find(field)->setFocus();
        pressEnter();
    }
    QTest::keyClick(find("Memo1"), Qt::Key_Enter);
    EXPECT_EQ(calc.count(), 8);
    EXPECT_EQ(text("e6"), QStringLiteral("96,091"));
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(MainWindowTest, HiddenFileMenuShortcutsReachTheWindow) {
    QSignalSpy newCommand(window->N9, &QAction::triggered);
    QSignalSpy open(window->N10, &QAction::triggered);
    QSignalSpy save(window->N12, &QAction::triggered);
    QSignalSpy remove(window->N35, &QAction::triggered);
    type("s1", QStringLiteral("12"));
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
    QTest::keyClick(window.get(), Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, OptionsPanelOpensFromThreePlacesAndCloses) {
    const auto openedBy = [&](const std::function<void()>& open) {
        click("SpeedButton1");
        EXPECT_TRUE(find("PageControl1")->isVisible());
        open();
        QApplication::processEvents();
        EXPECT_TRUE(find("Panel7")->isVisible());
        EXPECT_FALSE(find("PageControl1")->isVisible());
        EXPECT_EQ(find("Panel7")->geometry(), QRect(0, 43, find("ClientArea")->width(), 453));
    };
    openedBy([&] { click("SpeedButton5"); });
    openedBy([&] { find<QAction>("N16")->trigger(); });
    openedBy([&] {
        QMenu* popup = openToolbarMenu();
        ASSERT_NE(popup, nullptr);
        QStringList shown;
        for (QAction* a : popup->actions())
            if (a->isVisible()) shown << a->text();
        EXPECT_EQ(shown, QStringList({"계산", "수수료율 설정"}));
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(window->N7).center());
    });
    // A half-typed rate closes without a word.
    type("r1", QStringLiteral("0."));
    click("SpeedButton1");
    EXPECT_FALSE(find("Panel7")->isVisible());
    EXPECT_EQ(text("r1"), QStringLiteral("0."));
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(MainWindowTest, OpeningTheOptionsGivesTheFocusToTheWindow) {
    auto* buyPrice = find<platform::SpinEdit>("s2");
    QSignalSpy exited(buyPrice, &platform::SpinEdit::exited);
    buyPrice->setFocus();
    QApplication::processEvents();
    click("SpeedButton5");
    QApplication::processEvents();
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), window.get());
}

TEST_F(MainWindowTest, ClosingTheOptionsGivesTheFocusBackToTheFieldThatHadIt) {
    type("s1", QStringLiteral("100"));
    const struct {
        const char* before;  // nullptr: the focus is on no field of the page
        const char* after;
        std::function<void()> whileOpen;
    } cases[] = {
        {"s2", "s2", [] {}},
        {"e4", "e4", [&] { type("r1", QStringLiteral("0.05")); }},
        // Enter from an option field calculates; the panel stays open.
        {"s3", "s3",
         [&] {
             type("r2", QStringLiteral("0.3"));
             pressEnter();
         }},
        // So does the toolbar, and opening the panel again changes nothing.
        {"s2", "s2",
         [&] {
             click("SpeedButton4");
             click("SpeedButton5");
         }},
        {nullptr, "s1", [&] { find("r3")->setFocus(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before ? c.before : "none");
        if (c.before)
            find(c.before)->setFocus();
        else
            window->setFocus();
        QApplication::processEvents();
        click("SpeedButton5");
        c.whileOpen();
        EXPECT_TRUE(find("Panel7")->isVisible());
        click("SpeedButton1");
        QApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromLatin1(c.after));
    }
    // The next digits typed replace what the field shows.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(text("s1"), QStringLiteral("7"));
}

TEST_F(MainWindowTest, MinimumCommissionExplanation) {
    click("SpeedButton5");
    click("SpeedButton6");
    const QStringList shown = services.texts("message");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("최저 수수료제란 고객의")));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("목적으로  이러한")));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("있으므로   매매에")));
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("확인하는 것이 좋습니다.")));
}

TEST_F(MainWindowTest, QtsOwnTextsFollowTheLanguage) {
    auto* app = qobject_cast<platform::Application*>(qApp);
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->loadQtTranslation(QLocale(QLocale::Korean, QLocale::SouthKorea)))
        << "Qt's Korean translation is missing: install qt6-translations-l10n";
    struct English {
        platform::Application* app;
        ~English() { app->loadQtTranslation(QLocale::c()); }
    } english{app};

    for (const char* name : {"s1", "e1"}) {
        SCOPED_TRACE(name);
        // The menu may run a loop of its own: read and close it from there.
        QStringList shown;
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
        QTRY_VERIFY(!shown.isEmpty());
        EXPECT_TRUE(shown.contains(QStringLiteral("복사(&C)"))) << shown.join(u'|').toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("&Copy")));
    }
}

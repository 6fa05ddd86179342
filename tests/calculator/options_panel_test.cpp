// The options panel: opened in place of the page control, closed by its OK button, and where
// the focus goes.
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <functional>

#include "tests/calculator/window_fixture.h"

// Adds nothing to WindowTest; the tests use its helpers directly.
class OptionsPanelTest : public WindowTest {};

// Each opener starts with the panel closed by SpeedButton1, so the page control shows again before
// the panel replaces it.
TEST_F(OptionsPanelTest, OptionsPanelOpensFromThreePlacesAndCloses) {
    const auto openedBy = [&](const std::function<void()>& open) {
        click("SpeedButton1");
        EXPECT_TRUE(find("PageControl1")->isVisible());
        open();
        // Lets queued visibility and layout changes settle before the checks.
        QApplication::processEvents();
        EXPECT_TRUE(find("Panel7")->isVisible());
        EXPECT_FALSE(find("PageControl1")->isVisible());
        // The panel spans the full client width, 43 pixels down and 453 high.
        EXPECT_EQ(find("Panel7")->geometry(), QRect(0, 43, find("ClientArea")->width(), 453));
    };
    openedBy([&] { click("SpeedButton5"); });
    openedBy([&] { find<QAction>("N16")->trigger(); });
    openedBy([&] {
        QMenu* popup = openToolbarMenu();
        // An ASSERT inside the lambda returns only from the lambda, so openedBy's checks still run
        // and report the failure.
        ASSERT_NE(popup, nullptr);
        QStringList shown;
        for (QAction* a : popup->actions())
            if (a->isVisible()) shown << a->text();
        EXPECT_EQ(shown, QStringList({"계산", "수수료율 설정"}));
        // Clicks the centre of the N7 entry in the popup.
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(window->N7).center());
    });
    // A half-typed rate closes without a word.
    type("r1", QStringLiteral("0."));
    click("SpeedButton1");
    EXPECT_FALSE(find("Panel7")->isVisible());
    EXPECT_EQ(text("r1"), QStringLiteral("0."));
    EXPECT_TRUE(services.calls.empty());
}

// Opening the panel fires `exited` once on the field that had focus and moves focus to the window
// itself.
TEST_F(OptionsPanelTest, OpeningTheOptionsGivesTheFocusToTheWindow) {
    auto* buyPrice = find<platform::SpinEdit>("s2");
    QSignalSpy exited(buyPrice, &platform::SpinEdit::exited);
    buyPrice->setFocus();
    QApplication::processEvents();
    click("SpeedButton5");
    QApplication::processEvents();
    EXPECT_EQ(exited.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), window.get());
}

// The panel remembers which field had focus and restores it on close. If no page field had focus,
// s1 gets it, even when an option field such as r3 was focused while the panel was open.
TEST_F(OptionsPanelTest, ClosingTheOptionsGivesTheFocusBackToTheFieldThatHadIt) {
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
        // Labels each case by the field focused before opening, or "none".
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

// SpeedButton6 shows exactly one message. The checks include runs of two and three spaces inside
// it, so its spacing must stay as it is.
TEST_F(OptionsPanelTest, MinimumCommissionExplanation) {
    click("SpeedButton5");
    click("SpeedButton6");
    const QStringList shown = services.texts("message");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("최저 수수료제란 고객의")));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("목적으로  이러한")));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("있으므로   매매에")));
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("확인하는 것이 좋습니다.")));
}

/*
 * Checks the support commands: the home and consultation addresses, and the toolbar buttons, menu
 * items and picture that open them or the about box through the recording services. It also checks
 * that none of them changes a shown value, the options panel or the focus. SupportLinksTest::fire
 * triggers a QAction or clicks a widget found by object name, then lets events run, so each case
 * reaches its handler as a user's choice would.
 */
#include "calculator/support_links.h"

#include <QAction>
#include <QUrl>

#include "tests/calculator/window_fixture.h"

namespace {

using Call = testing_support::RecordingServices::Call;

// Both addresses as QString, for comparing with the recorded calls and with the maker line's text.
const QString kHome = QString::fromLatin1(kHomePage);
const QString kConsultation = QString::fromLatin1(kConsultationPage);

}  // namespace

class SupportLinksTest : public WindowTest {
protected:
    // A click as the user makes it: on a toolbar control, or choosing a menu item.
    void fire(const char* trigger) {
        QObject* target = window->findChild<QObject*>(QString::fromLatin1(trigger));
        ASSERT_NE(target, nullptr) << trigger;
        // A QAction is triggered rather than clicked, since it is no widget that could take a
        // mouse click.
        if (auto* action = qobject_cast<QAction*>(target))
            action->trigger();
        else
            QTest::mouseClick(static_cast<QWidget*>(target), Qt::LeftButton);
        // Lets anything the click queued run before the caller checks the calls.
        QApplication::processEvents();
    }
};

TEST_F(SupportLinksTest, AddressesAreTheMakersPages) {
    // StrictMode makes an address with characters that would need correcting come out invalid.
    const QUrl home(kHome, QUrl::StrictMode), consultation(kConsultation, QUrl::StrictMode);
    for (const QUrl& page : {home, consultation}) {
        EXPECT_TRUE(page.isValid());
        EXPECT_EQ(page.scheme(), QStringLiteral("https"));
        EXPECT_TRUE(page.host().endsWith(QStringLiteral(".example")));  // reserved for examples
    }
    EXPECT_EQ(home.path(), QStringLiteral("/"));
    EXPECT_EQ(consultation.path(), QStringLiteral("/kestavo/word_bbs/qna_write.php"));
    EXPECT_NE(consultation.host(), home.host());
    // Label43 shows the home address after a fixed prefix, so the maker line follows kHomePage.
    EXPECT_EQ(text("Label43"), QStringLiteral("제작.배포:  ") + kHome);
}

// Each of the six triggers makes exactly one call: three open the home page, one opens the
// consultation page, and two open the about box with its fixed text and the home address.
TEST_F(SupportLinksTest, EachCommandOpensItsPageOrTheAboutBoxAndChangesNothing) {
    const Call home{QStringLiteral("url"), kHome};
    const Call about{QStringLiteral("about"),
                     QStringLiteral("제품정보|KV 주식계산기|1.05|") + kHome};
    const struct {
        const char* trigger;
        Call opens;
    } cases[] = {
        {"RxSpeedButton14", home},
        {"N24", home},
        {"N34", home},
        {"N23", {QStringLiteral("url"), kConsultation}},
        {"Image1", about},
        {"N36", about},
    };
    // A calculation runs first, so the comparison of shown values covers results and not only
    // empty fields.
    type("s1", QStringLiteral("100"));
    type("s2", QStringLiteral("10000"));
    type("s3", QStringLiteral("11000"));
    click("SpeedButton4");
    // In the second round SpeedButton5 opens Panel7 and the focus goes to r2 on it. Every command
    // must leave the panel visible and the focus where it was.
    for (const bool panelOpen : {false, true}) {
        if (panelOpen) click("SpeedButton5");
        find(panelOpen ? "r2" : "s2")->setFocus();
        QApplication::processEvents();
        QWidget* const focus = QApplication::focusWidget();
        const QMap<QString, QString> before = shown();
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, panel %2")
                             .arg(QString::fromLatin1(c.trigger))
                             .arg(panelOpen ? QStringLiteral("open") : QStringLiteral("shut"))
                             .toStdString());
            // Clears the calls before each trigger so each case sees only its own.
            services.clear();
            fire(c.trigger);
            EXPECT_EQ(services.calls, std::vector<Call>{c.opens});
            EXPECT_EQ(shown(), before);
            EXPECT_EQ(find("Panel7")->isVisible(), panelOpen);
            EXPECT_EQ(QApplication::focusWidget(), focus);
        }
    }
}

// Label43 is disabled, so a click on it records no call.
TEST_F(SupportLinksTest, MakerLineTakesNoClicks) {
    auto* makerLine = find("Label43");
    EXPECT_FALSE(makerLine->isEnabled());
    QTest::mouseClick(makerLine, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(services.calls.empty());
}

// Only the home button shows a pointing hand and a tip; the picture keeps the arrow cursor and has
// no tip.
TEST_F(SupportLinksTest, ToolbarCursorsAndTooltips) {
    EXPECT_EQ(find("RxSpeedButton14")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(find("RxSpeedButton14")->toolTip(), QStringLiteral("홈페이지"));
    EXPECT_EQ(find("Image1")->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(find("Image1")->toolTip(), QString());
}

// The program's picture is a picture, not a button: hovering or pressing it draws nothing, and a
// click opens the about box once it is released.
TEST_F(SupportLinksTest, ThePictureLooksTheSameHoveredOrPressed) {
    QWidget* picture = find("Image1");
    const QPoint centre = picture->rect().center();
    // Moving the mouse to a corner first makes the first grab show the picture unhovered.
    QTest::mouseMove(window.get(), QPoint(5, window->height() - 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picture->underMouse(); }));
    const QImage still = picture->grab().toImage();
    QTest::mouseMove(picture, centre);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture->underMouse(); }));
    EXPECT_EQ(picture->grab().toImage(), still);
    // Pressing alone opens nothing and changes no pixel; the about box comes once, on release.
    QTest::mousePress(picture, Qt::LeftButton, {}, centre);
    EXPECT_EQ(picture->grab().toImage(), still);
    EXPECT_TRUE(services.calls.empty());
    QTest::mouseRelease(picture, Qt::LeftButton, {}, centre);
    EXPECT_EQ(services.texts("about").size(), 1);
}

/*
 * Tests the about box through the real modal dialog, plus the parsing of available memory from a
 * kernel report. While showAboutBox or qtServices().about blocks in the box's event loop, a
 * WhenBoxShows timer finds the active modal dialog, runs the test's action on it once, and rejects
 * the box if the action left it open, so the call always returns. The action copies everything it
 * wants to check into local variables, and the expectations run only after the call has returned.
 * The second test opens a fresh box for each closing key and checks that no box stays among the
 * top-level windows.
 */
#include "platform/about_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/services.h"
#include "tests/support/qt_print.h"
#include "tests/support/recording_services.h"

using namespace platform;

namespace {

// Shared by every test here; the expectations below show which field ends up in which label.
const AboutSettings kSettings{QStringLiteral("제품정보"), QStringLiteral("KV 주식계산기"),
                              QStringLiteral("1.05"),
                              QStringLiteral("https://www.kv-cal.example/")};

// Acts on the modal box as soon as it shows. The action records what it sees and closes the
// box; assertions wait until the box's exec() has returned.
class WhenBoxShows {
public:
    explicit WhenBoxShows(std::function<void(QDialog*)> act) {
        // The box only appears inside the call that follows the driver's construction, so the
        // driver polls for it every 10 ms rather than acting at once.
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, act = std::move(act)] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Ticks that come before the box is visible do nothing and leave the timer running.
            if (!box || !box->isVisible()) return;
            // Stopped before the action runs, so that no tick during the action's own event
            // handling (clicks, key presses) starts the action a second time.
            timer_.stop();
            act(box);
            // Whatever the action did, the box must not outlive it.
            if (box->isVisible()) {
                // Tells the test that the action's own way of closing failed, while reject() still
                // lets the blocked call return.
                leftOpen = true;
                box->reject();
            }
        });
        timer_.start();
    }
    bool leftOpen = false;

private:
    // Owned by the driver, so it stops when the driver goes out of scope at the end of the test.
    QTimer timer_;
};

QString labelText(QDialog* box, const char* name) {
    auto* l = box->findChild<QLabel*>(QString::fromLatin1(name));
    // A missing label yields a marker that names it, so a failed expectation shows which label was
    // absent instead of an empty string.
    return l ? l->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

// A key as the user presses it: to the widget that has the focus inside the box.
void press(QDialog* box, Qt::Key key) {
    QWidget* target = QApplication::focusWidget();
    // Falls back to the box itself when nothing inside the box has the focus.
    if (!target || target->window() != box) target = box;
    QTest::keyClick(target, key);
}

}  // namespace

TEST(AboutBox, ShowsItsSettingsAndOpensTheLinkThroughTheServices) {
    // Everything is copied while the box is open, because the box is freed once it closes.
    struct Seen {
        QString title, name, version, link, memory, platform, defaultButton;
        QFont nameFont, linkFont;
        QColor linkColour;
        bool fixedSize = false, buttonIcons = false;
        QPoint centre, screenCentre;
        bool openAfterLink = false;
        QStringList urlsWhileOpen;
    } seen;
    testing_support::RecordingServices links;
    WhenBoxShows driver([&](QDialog* box) {
        seen.title = box->windowTitle();
        seen.name = labelText(box, "appName");
        seen.version = labelText(box, "version");
        seen.link = labelText(box, "jump");
        seen.memory = labelText(box, "memory");
        seen.platform = labelText(box, "platform");
        if (auto* name = box->findChild<QLabel*>(QStringLiteral("appName")))
            seen.nameFont = name->font();
        // Equal minimum and maximum sizes mean that the user cannot resize the box.
        seen.fixedSize = box->minimumSize() == box->maximumSize();
        seen.centre = box->geometry().center();
        seen.screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        for (auto* b : box->findChildren<QPushButton*>()) {
            if (b->isDefault()) seen.defaultButton = b->text();
            seen.buttonIcons = seen.buttonIcons || !b->icon().isNull();
        }
        if (auto* link = box->findChild<QLabel*>(QStringLiteral("jump"))) {
            seen.linkFont = link->font();
            seen.linkColour = link->palette().color(QPalette::WindowText);
            // Clicked while the box is still open, so the recorded URL and the visibility check
            // below show that the link opens without closing the box.
            QTest::mouseClick(link, Qt::LeftButton);
        }
        seen.urlsWhileOpen = links.texts(QStringLiteral("url"));
        seen.openAfterLink = box->isVisible();
        // The OK button is found by its object name "ok"; if it is not found, the driver rejects
        // the box and sets leftOpen.
        if (auto* ok = box->findChild<QPushButton*>(QStringLiteral("ok"))) ok->click();
    });
    // Blocks until the box closes; only then are the values in seen complete.
    showAboutBox(kSettings, links);

    EXPECT_FALSE(driver.leftOpen) << "OK did not close the box";
    EXPECT_EQ(seen.title, QStringLiteral("제품정보"));
    EXPECT_EQ(seen.name, QStringLiteral("KV 주식계산기"));
    EXPECT_EQ(seen.nameFont.pointSize(), 22);
    EXPECT_TRUE(seen.nameFont.bold());
    EXPECT_EQ(seen.version, QStringLiteral("1.05"));
    EXPECT_EQ(seen.link, QStringLiteral("https://www.kv-cal.example/"));
    EXPECT_TRUE(seen.linkFont.underline());
    EXPECT_EQ(seen.linkColour, QColor(Qt::blue));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^사용 가능한 메모리: \\d{1,3}(,\\d{3})* KB$"))
                    .match(seen.memory)
                    .hasMatch())
        << seen.memory.toStdString();
    EXPECT_EQ(seen.platform, QStringLiteral("플랫폼: ") + QSysInfo::prettyProductName() +
                                 QStringLiteral(", ") + QSysInfo::currentCpuArchitecture());
    EXPECT_EQ(seen.defaultButton, QStringLiteral("OK"));
    EXPECT_FALSE(seen.buttonIcons);
    EXPECT_TRUE(seen.fixedSize);
    // A tolerance of 2 pixels allows for rounding when the box or the screen has an odd size.
    EXPECT_LE((seen.centre - seen.screenCentre).manhattanLength(), 2);
    // The link opened through the services while the box stayed open.
    EXPECT_EQ(seen.urlsWhileOpen, QStringList{QStringLiteral("https://www.kv-cal.example/")});
    EXPECT_TRUE(seen.openAfterLink);
    // Exactly one call reached the services over the whole test, namely the link's.
    EXPECT_EQ(links.calls.size(), 1u);
}

TEST(AboutBox, EnterAndEscapeCloseANewBoxEachTime) {
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
    for (Qt::Key key : keys) {
        // Labels any failure with the key that was pressed in that round.
        SCOPED_TRACE(key);
        QDialog* shown = nullptr;
        WhenBoxShows driver([&](QDialog* box) {
            shown = box;
            press(box, key);
        });
        // Goes through the services' about() rather than showAboutBox, and uses a new box for each
        // key.
        qtServices().about(kSettings);
        EXPECT_FALSE(driver.leftOpen) << "the key did not close the box";
        EXPECT_NE(shown, nullptr);
        // Freed once closed: no box lingers among the windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_NE(w->objectName(), QStringLiteral("AboutBox"));
    }
}

TEST(AboutBox, AvailableMemoryFromTheKernelsReport) {
    // Only the MemAvailable line counts; MemFree and the other lines are ignored.
    const QByteArray report =
        "MemTotal:       16314720 kB\nMemFree:         1234567 kB\n"
        "MemAvailable:    9876543 kB\nBuffers:          123456 kB\n";
    EXPECT_EQ(availableMemoryKb(report), 9876543);
    // Any text that lacks a MemAvailable line, has a value that is not a number, gives a unit
    // other than kB, or is empty yields no value at all.
    EXPECT_EQ(availableMemoryKb("MemTotal: 100 kB\nMemFree: 50 kB\n"), std::nullopt);
    EXPECT_EQ(availableMemoryKb("MemAvailable: lots kB\n"), std::nullopt);
    EXPECT_EQ(availableMemoryKb("MemAvailable: 12 MB\n"), std::nullopt);
    EXPECT_EQ(availableMemoryKb(""), std::nullopt);
    // This machine's own report has it.
    EXPECT_TRUE(systemInformation().value(0).startsWith(QStringLiteral("사용 가능한 메모리: ")));
}

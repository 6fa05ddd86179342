#include "platform/application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "platform/error.h"
#include "tests/support/qt_print.h"
#include "tests/support/recording_services.h"

using namespace platform;

namespace {

// An object whose own event handler fails, as a careless override would. (A key or mouse
// event would do as well, but Qt's widgets are built without unwinding cleanups, so the
// guard pointer Qt holds while it delivers those would leak.)
class FailingObject : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw Error(QStringLiteral("event failed"));
        return QObject::event(e);
    }
};

// Routes the last guard's error box to recording services for the length of a test.
class LastGuardTest : public ::testing::Test {
protected:
    void SetUp() override { setErrorServices(&services); }
    void TearDown() override { setErrorServices(&before); }

    Services& before = errorServices();
    testing_support::RecordingServices services;
};

}  // namespace

TEST_F(LastGuardTest, AnExceptionThatEscapesAnEventShowsTheErrorBoxAndTheProgramGoesOn) {
    FailingObject object;
    QCoreApplication::postEvent(&object, new QEvent(QEvent::User));
    QTimer::singleShot(0, [] { throw std::runtime_error("timer failed"); });
    QTRY_COMPARE(services.texts("error").size(), 2);
    QEvent again(QEvent::User);  // events are still delivered
    QCoreApplication::sendEvent(&object, &again);
    EXPECT_EQ(services.texts("error"),
              QStringList({"event failed", "timer failed", "event failed"}));
}

TEST_F(LastGuardTest, GuardedShowsWhatEscapesItsBlock) {
    guarded([] { throw Error(QStringLiteral("'x' is not a valid integer value")); });
    int ran = 0;
    guarded([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(services.texts("error"), QStringList{"'x' is not a valid integer value"});
}

TEST(QtTranslation, FollowsTheLocaleAndFallsBackToEnglish) {
    auto* app = qobject_cast<Application*>(qApp);
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->loadQtTranslation(QLocale(QLocale::Korean, QLocale::SouthKorea)))
        << "Qt's Korean translation is missing: install qt6-translations-l10n";
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("복사(&C)"));
    EXPECT_FALSE(app->loadQtTranslation(QLocale::c()));
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
}

TEST(ExitWithoutTeardown, EndsTheProcessWithItsCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto* app = qobject_cast<Application*>(qApp);
    ASSERT_NE(app, nullptr);
    EXPECT_EXIT(app->exitWithoutTeardown(3), testing::ExitedWithCode(3), "");
}

TEST(ExitWithoutTeardown, TakesTheLongWayWhileTheProgramOwnsTheClipboard) {
    auto* app = qobject_cast<Application*>(qApp);
    ASSERT_NE(app, nullptr);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("1,234"));
    QTRY_VERIFY(clipboard->ownsClipboard());
    app->exitWithoutTeardown(3);  // returns: Qt still has the clipboard to hand over
    clipboard->clear();
}

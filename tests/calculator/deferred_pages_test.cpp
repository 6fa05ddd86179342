// The program's window makes the two hidden pages' controls once its first frame is shown.
#include <QAction>
#include <QLineEdit>

#include "platform/spin_edit.h"
#include "tests/calculator/window_fixture.h"

namespace {

class DeferredPagesTest : public WindowTest {
protected:
    // Built with the default, which leaves the hidden pages' controls to be made later; compare
    // the window built with HiddenPages::Now.
    std::unique_ptr<Tf_cal> later() { return std::make_unique<Tf_cal>(services); }

    QString textOf(const Tf_cal& w, const char* name) const {
        const QObject* o = w.findChild<QObject*>(QString::fromLatin1(name));
        // Answers "<missing>" for an absent object, so a field not yet made fails a comparison
        // instead of dereferencing null.
        return o ? o->property("text").toString() : QStringLiteral("<missing>");
    }
};

}  // namespace

TEST_F(DeferredPagesTest, AfterTheFirstFrameTheWindowHoldsWhatAWindowMadeAtOnceHolds) {
    programFolder.write("cal.ini", "[c1]\r\nr5=33\r\nr13=7\r\n");
    const auto atOnce = std::make_unique<Tf_cal>(services, nullptr, Tf_cal::HiddenPages::Now);
    const auto deferred = later();
    // Before the first frame, the hidden page's W1 does not exist.
    EXPECT_EQ(deferred->findChild<QWidget*>(QStringLiteral("W1")), nullptr);
    deferred->show();
    // Keeps running the event loop until W1 appears or the wait times out.
    QTRY_VERIFY(deferred->findChild<QWidget*>(QStringLiteral("W1")) != nullptr);
    EXPECT_EQ(window_state::shown(*deferred, window_state::Look::Whole),
              window_state::shown(*atOnce, window_state::Look::Whole));
    // The values read from cal.ini reach the deferred controls too.
    EXPECT_EQ(textOf(*deferred, "r5"), QStringLiteral("33"));
    EXPECT_EQ(textOf(*deferred, "r13"), QStringLiteral("7"));
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(DeferredPagesTest, ACommandBeforeTheFirstFrameMakesThemFirst) {
    const auto deferred = later();
    deferred->findChild<platform::SpinEdit*>(QStringLiteral("s1"))->setText(QStringLiteral("10"));
    deferred->findChild<platform::SpinEdit*>(QStringLiteral("s2"))
        ->setText(QStringLiteral("52340"));
    // Triggering N15 before any frame forces the hidden pages into being, so their stop-losses can
    // be filled.
    deferred->findChild<QAction*>(QStringLiteral("N15"))->trigger();
    // The day-trade page's stop-losses follow the buy price alone.
    EXPECT_EQ(textOf(*deferred, "Y8"), QStringLiteral("51,290"));
    EXPECT_EQ(textOf(*deferred, "Y9"), QStringLiteral("50,770"));
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(DeferredPagesTest, ClosingBeforeTheFirstFrameWritesEveryOption) {
    programFolder.write("cal.ini", "[c1]\r\nr13=7\r\n");
    later()->close();
    const QByteArray written = programFolder.read("cal.ini");
    // r5 was not in the file, yet it is written with the window's value, and r13 keeps the file's
    // 7.
    EXPECT_TRUE(written.contains("r5=25\r\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("r13=7\r\n")) << written.toStdString();
}

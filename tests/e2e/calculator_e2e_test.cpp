#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/e2e/desktop.h"
#include "tests/support/qt_print.h"

using namespace desktop;

namespace {

const QString kMainTitle = QStringLiteral("^KV 주식계산기\\(무료버전\\) $");
const QString kBoxTitle = QStringLiteral("^KV 주식계산기$");

// The real program, started from a program folder of its own.
class Calculator : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        program = folder.filePath(QStringLiteral("kv_cal"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(KV_CAL_BINARY), program));
        QFile::setPermissions(program, QFile::permissions(QStringLiteral(KV_CAL_BINARY)));
        process.setWorkingDirectory(folder.path());
        process.setProcessEnvironment(pinnedEnvironment());
        process.start(program, {});
        ASSERT_TRUE(process.waitForStarted(10000));
        window = waitForWindow(kMainTitle);
        ASSERT_FALSE(window.isEmpty()) << "the calculator window did not show";
    }
    void TearDown() override {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QTemporaryDir folder;
    QString program;
    QProcess process;
    QString window;
};

}  // namespace

TEST_F(Calculator, CalculatesRefusesAndClosesAsAUserSeesIt) {
    EXPECT_EQ(windowSize(window).section(QLatin1Char('x'), 0, 0), QStringLiteral("400"));

    // Nothing entered: Enter asks for the quantity in a box of its own.
    pressKeys(window, {"Return"});
    const QString box = waitForWindow(kBoxTitle, 10s);
    ASSERT_FALSE(box.isEmpty()) << "no message box";
    pressKeys(box, {"Return"});
    EXPECT_TRUE(QTest::qWaitFor([] { return !hasWindow(kBoxTitle); }, 10000));

    // A whole trade: the calculation runs without a word, and the buy total shows in its field
    // seven fields on, copied from there. A box in between would have taken those keys.
    pressKeys(window, {"1", "0", "0", "Tab", "1", "0", "0", "0", "0", "Tab", "1", "1", "0", "0",
                       "0", "Return"});
    EXPECT_EQ(
        copiedBy(window, {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a", "ctrl+c"}),
        QStringLiteral("1,000,000"));
    EXPECT_FALSE(hasWindow(kBoxTitle));

    // Ctrl+Esc closes the window, which ends the program.
    pressKeys(window, {"ctrl+Escape"});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

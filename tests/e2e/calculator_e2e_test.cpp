#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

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
    QThread::msleep(300);
    EXPECT_FALSE(hasWindow(kBoxTitle));

    // A whole trade: the calculation runs without a word.
    pressKeys(window, {"1", "0", "0", "Tab", "1", "0", "0", "0", "0", "Tab", "1", "1", "0", "0", "0",
                       "Return"});
    QThread::msleep(500);
    EXPECT_FALSE(hasWindow(kBoxTitle));

    // Ctrl+Esc closes the window, which ends the program.
    pressKeys(window, {"ctrl+Escape"});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(Calculator, ARateBeyondADoubleStepsWithoutEndingTheProgram) {
    // The client area starts below the menu bar; the window's height tells how tall it is.
    const int menuBar = windowSize(window).section(QLatin1Char('x'), 1, 1).toInt() - 496;
    click(window, 139 + 44, menuBar + 4 + 16);        // "옵션 설정" on the toolbar
    click(window, 109 + 30, menuBar + 43 + 52 + 10);  // the commission rate r1
    pressKeys(window, {"ctrl+a", "1", "e", "4", "0", "0", "Up", "Down", "Up"});

    // Still there: Enter calculates and asks for the quantity.
    pressKeys(window, {"Return"});
    const QString box = waitForWindow(kBoxTitle, 10s);
    ASSERT_FALSE(box.isEmpty()) << "no message box: the program ended";
    pressKeys(box, {"Return"});
    pressKeys(window, {"ctrl+Escape"});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

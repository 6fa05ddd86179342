/*
 * These helpers drive the X display the test runs on, through the xdotool command and through Qt's
 * screen and clipboard. Every xdotool call goes through xdotool(), which runs it in the pinned
 * environment and turns a timeout or a nonzero exit into an empty string. Callers therefore read
 * empty as not found or failed. A window id comes back from waitForWindow as decimal text and is
 * handed on as is to pressKeys, click, windowSize, grab and copiedBy.
 */
#include "tests/e2e/desktop.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QThread>

namespace desktop {

// Starts from the test's own environment so the display settings pass through, then drops every
// LC_ variable and LANGUAGE so that none can override the pinned LC_ALL.
QProcessEnvironment pinnedEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name.startsWith(QLatin1String("LC_"))) environment.remove(name);
    environment.remove(QStringLiteral("LANGUAGE"));
    // A locale every machine has: with one that is not installed, X11 window titles are
    // written in a form xdotool cannot match.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

QString xdotool(const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(pinnedEnvironment());
    p.start(QStringLiteral("xdotool"), args);
    // Waits at most 10 s; a command still running then, or one exiting nonzero, yields an empty
    // string.
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

bool hasWindow(const QString& titlePattern) {
    return !xdotool({"search", "--onlyvisible", "--name", titlePattern}).isEmpty();
}

QString waitForWindow(const QString& titlePattern, std::chrono::milliseconds timeout) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeout.count()) {
        const QString found = xdotool({"search", "--onlyvisible", "--name", titlePattern});
        // Search prints one id per line, so only the first match is taken; it polls every 100 ms
        // until the timeout.
        if (!found.isEmpty()) return found.split(QLatin1Char('\n')).first();
        QThread::msleep(100);
    }
    return QString();
}

void pressKeys(const QString& window, const QStringList& keys) {
    // With --sync, the focus has moved before the keys are sent, so they reach this window; the
    // keys go out 60 ms apart.
    xdotool({"windowfocus", "--sync", window});
    xdotool(QStringList{"key", "--delay", "60"} + keys);
}

void click(const QString& window, int x, int y) {
    xdotool({"mousemove", "--window", window, "--sync", QString::number(x), QString::number(y),
             "click", "1"});
}

QString windowSize(const QString& window) {
    const QString info = xdotool({"getwindowgeometry", window});
    // Takes "640x480" out of a "Geometry: 640x480" line; if that line is missing, for example
    // because xdotool failed, the result is empty.
    const auto m = QRegularExpression(QStringLiteral("Geometry: (\\d+x\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1) : QString();
}

QImage grab(const QString& window, const QRect& part) {
    // The id text is read as a decimal number, and text that is empty or not a number becomes
    // window 0.
    return QGuiApplication::primaryScreen()
        ->grabWindow(WId(window.toULongLong()), part.x(), part.y(), part.width(), part.height())
        .toImage();
}

QString copiedBy(const QString& window, const QStringList& keys,
                 std::chrono::milliseconds timeout) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Clearing first keeps text left from an earlier copy from passing as the new one; qWaitFor
    // then keeps processing events while it polls.
    clipboard->clear();
    pressKeys(window, keys);
    QString copied;
    const bool came = QTest::qWaitFor(
        [&] {
            copied = clipboard->text();
            return !copied.isEmpty();
        },
        int(timeout.count()));
    return came ? copied : QString();
}

}  // namespace desktop

#include "tests/e2e/desktop.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace desktop {

QString xdotool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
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
        if (!found.isEmpty()) return found.split(QLatin1Char('\n')).first();
        QThread::msleep(100);
    }
    return QString();
}

void pressKeys(const QString& window, const QStringList& keys) {
    xdotool({"windowfocus", "--sync", window});
    xdotool(QStringList{"key", "--delay", "60"} + keys);
}

void click(const QString& window, int x, int y) {
    xdotool({"mousemove", "--window", window, "--sync", QString::number(x), QString::number(y),
             "click", "1"});
}

QString windowSize(const QString& window) {
    const QString info = xdotool({"getwindowgeometry", window});
    const auto m = QRegularExpression(QStringLiteral("Geometry: (\\d+x\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace desktop

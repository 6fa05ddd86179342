#pragma once

#include <QImage>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <chrono>

// Drives the X display the test runs on as a user would: real key presses and window
// look-ups through xdotool.
namespace desktop {

// The environment the real binaries and xdotool run in, whatever the test runs under:
// the test's own display and one language, so window titles and number formats are the
// same on every machine.
QProcessEnvironment pinnedEnvironment();
// Runs xdotool and returns what it printed; empty on failure.
QString xdotool(const QStringList& args);
// The id of a visible window whose title matches the pattern, waiting up to `timeout`.
QString waitForWindow(const QString& titlePattern,
                      std::chrono::milliseconds timeout = std::chrono::seconds(15));
// Whether a visible window with that title is there now.
bool hasWindow(const QString& titlePattern);
// Gives a window the keyboard focus and types keys (xdotool key names).
void pressKeys(const QString& window, const QStringList& keys);
// Outer size "WxH" of a window.
QString windowSize(const QString& window);
// The pixels of a part of a window, as the screen shows them now.
QImage grab(const QString& window, const QRect& part);
// A left click at a point of a window, relative to its top left corner.
void click(const QString& window, int x, int y);
// What the clipboard holds once the keys pressed in the window copied something, up to
// `timeout`; empty when nothing came.
QString copiedBy(const QString& window, const QStringList& keys,
                 std::chrono::milliseconds timeout = std::chrono::seconds(15));

}  // namespace desktop

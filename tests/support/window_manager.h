#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

// What the X server and the window manager say of the display the test runs on, asked of them
// directly rather than of Qt's idea of them.
namespace window_manager {

// The name the running window manager gives itself ("Openbox"); empty when none runs.
QString name();
// The frame the window manager put round a top-level window: left, top, right, bottom.
QMargins frameOf(const QWidget& window);
// Where the window's own area (inside the frame) stands on the screen.
QRect clientOnScreen(const QWidget& window);
// The window with its frame on the screen.
inline QRect frameOnScreen(const QWidget& window) {
    return clientOnScreen(window).marginsAdded(frameOf(window));
}

}  // namespace window_manager

#include "platform/focus.h"

#include <QFocusEvent>
#include <QWidget>

#include "platform/error.h"

namespace platform {

bool movesFocus(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

void FocusWatch::watch(QWidget* widget, Call enter, Call exit) {
    calls_.insert(widget, {std::move(enter), std::move(exit)});
    widget->installEventFilter(this);
}

bool FocusWatch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
    if (!movesFocus(static_cast<QFocusEvent*>(event)->reason())) return false;
    const auto it = calls_.constFind(watched);
    if (it == calls_.constEnd()) return false;
    const Call& call = type == QEvent::FocusIn ? it->enter : it->exit;
    if (call) silently(call);
    return false;
}

}  // namespace platform

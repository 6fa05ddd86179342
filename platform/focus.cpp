#include "platform/focus.h"

#include <QApplication>
#include <QHash>
#include <QMenuBar>
#include <QWidget>

#include "platform/error.h"

namespace platform {

namespace {

// Follows the focus of the whole application and keeps, per window, the widget the user is in.
class Tracker : public QObject {
public:
    struct Calls {
        FocusWatch::Call enter;
        FocusWatch::Call exit;
    };

    static Tracker* instance(bool create) {
        static QPointer<Tracker> tracker;
        if (!tracker && create && qApp) tracker = new Tracker;
        return tracker;
    }

    void watch(QWidget* field, Calls calls) { calls_.insert(field, std::move(calls)); }
    QWidget* entered(const QWidget* window) const { return entered_.value(window); }
    void forget(QWidget* field) { calls_.remove(field); }

private:
    Tracker() : QObject(qApp) {
        connect(qApp, &QApplication::focusChanged, this, &Tracker::focusChanged);
    }

    void focusChanged(QWidget* old, QWidget* now) {
        if (!now) {
            // The focus cleared inside a window that stays active leaves the field; a window
            // that lost the activation keeps it for its return.
            if (old && old->window()->isActiveWindow()) land(old->window(), nullptr);
            return;
        }
        // The menu bar and menus only borrow the keyboard.
        if (qobject_cast<QMenuBar*>(now) || now->window()->windowType() == Qt::Popup) return;
        land(now->window(), now);
    }

    void land(QWidget* window, QWidget* now) {
        auto it = entered_.find(window);
        if (it == entered_.end()) {
            it = entered_.insert(window, {});
            connect(window, &QObject::destroyed, this, [this, window] { entered_.remove(window); });
        }
        QPointer<QWidget> left = *it;
        if (left == now) return;
        *it = now;
        if (left) call(left, &Calls::exit);
        if (now) call(now, &Calls::enter);
    }

    void call(QWidget* field, FocusWatch::Call Calls::*which) {
        const auto found = calls_.constFind(field);
        if (found == calls_.constEnd()) return;
        // A copy: the call may watch or forget fields.
        const FocusWatch::Call call = (*found).*which;
        if (call) silently(call);
    }

    QHash<const QWidget*, Calls> calls_;
    QHash<const QWidget*, QPointer<QWidget>> entered_;  // by window
};

}  // namespace

FocusWatch::~FocusWatch() {
    if (Tracker* tracker = Tracker::instance(false))
        for (const QPointer<QWidget>& field : watched_)
            if (field) tracker->forget(field);
}

void FocusWatch::watch(QWidget* field, Call enter, Call exit) {
    Tracker* tracker = Tracker::instance(true);
    if (!tracker) return;
    tracker->watch(field, {std::move(enter), std::move(exit)});
    watched_.emplace_back(field);
}

QWidget* userFocus(const QWidget* window) {
    const Tracker* tracker = Tracker::instance(false);
    return tracker ? tracker->entered(window) : nullptr;
}

}  // namespace platform

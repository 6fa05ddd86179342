#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

namespace platform {

// Whether a focus change leaves or enters a field. Deactivating the window, opening a pop-up
// menu or entering the menu bar takes the focus away only for a while: the field is not left.
bool movesFocus(Qt::FocusReason reason);

// Enter and exit calls for widgets that have no such signals, by the rule above. The calls
// must not throw; one that does is swallowed, so nothing ever reaches Qt.
class FocusWatch : public QObject {
public:
    using Call = std::function<void()>;

    explicit FocusWatch(QObject* parent = nullptr) : QObject(parent) {}
    void watch(QWidget* widget, Call enter, Call exit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Calls {
        Call enter;
        Call exit;
    };
    QHash<const QObject*, Calls> calls_;
};

}  // namespace platform

#pragma once

#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace platform {

// Enter and exit calls for fields, as a user means them: a field is entered when the focus
// lands on it from elsewhere in its window, and left when the focus next lands elsewhere in that
// window. A box, another window, a menu or the menu bar that holds the focus for a while leaves
// nothing: when the focus comes back to the same field nothing runs; when it lands on another,
// the field it left runs its exit first, then the new one its enter.
//
// The calls stop when the watch is destroyed. They must not throw; one that does is swallowed.
class FocusWatch {
public:
    using Call = std::function<void()>;

    FocusWatch() = default;
    ~FocusWatch();
    FocusWatch(const FocusWatch&) = delete;
    FocusWatch& operator=(const FocusWatch&) = delete;

    void watch(QWidget* field, Call enter, Call exit);

private:
    std::vector<QPointer<QWidget>> watched_;
};

// The widget the user is in within a window: the focus widget, or, while a box, a menu, the
// menu bar or another window borrows the keyboard, the one it comes back to. Null when none is
// known; only focus moves made after the first watch are known.
QWidget* userFocus(const QWidget* window);

}  // namespace platform

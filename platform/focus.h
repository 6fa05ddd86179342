#pragma once

#include <QPointer>
#include <functional>
#include <vector>

class QMenuBar;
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

// Takes the keyboard to the menu bar's first item as the Alt key does, or back from it.
void toggleMenuBarByKeyboard(QMenuBar& bar);

}  // namespace platform

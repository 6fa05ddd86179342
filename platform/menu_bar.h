#pragma once

class QMenuBar;

namespace platform {

// Draws the item that has the keyboard highlighted, as it is while its menu is open, so that
// a user who reached the menu bar by Alt, F10 or Esc from a menu sees where the keys go.
void showKeyboardItem(QMenuBar& bar);

// Takes the keyboard to the menu bar's first item as the Alt key does, or back from it.
void toggleMenuBarByKeyboard(QMenuBar& bar);

}  // namespace platform

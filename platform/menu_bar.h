#pragma once

class QAction;
class QMenuBar;

namespace platform {

// Works the menu bar from the keyboard as a desktop's menu bar works, without taking the focus
// from the field the user is in, so that field keeps its text, selection and cursor and runs no
// enter or exit handler. Alt or F10 puts the keyboard on the first item, Alt, F10 or Esc takes
// it off again, and Esc out of one of the bar's menus leaves the keyboard on the menu's item.
// While an item is highlighted every key goes to the bar: Left and Right move (from an open
// menu too), Return and Space run the item or open its menu, Up and Down open its menu. A click
// anywhere, or the window losing the activation, ends it. The item the keyboard is on is drawn
// as it is while its menu is open.
void workByKeyboard(QMenuBar& bar);

// The item the keyboard is on; null while the keys go elsewhere.
QAction* keyboardItem(const QMenuBar& bar);

}  // namespace platform

#include "platform/menu_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace platform {

namespace {

// The style's own look of an item whose menu is open, for the item the keyboard is on: the
// menu bar holds the focus exactly while the keyboard is on it.
class KeyboardItemStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget &&
            widget->hasFocus()) {
            QStyleOptionMenuItem open = *item;
            open.state |= State_Sunken;
            QProxyStyle::drawControl(element, &open, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

void showKeyboardItem(QMenuBar& bar) {
    auto* style = new KeyboardItemStyle;
    style->setParent(&bar);
    bar.setStyle(style);
}

void toggleMenuBarByKeyboard(QMenuBar& bar) {
    // The menu bar offers no call for this: it watches its window for a lone Alt key.
    QWidget* window = bar.window();
    for (auto [type, modifiers] : {std::pair{QEvent::ShortcutOverride, Qt::AltModifier},
                                   std::pair{QEvent::KeyPress, Qt::AltModifier},
                                   std::pair{QEvent::KeyRelease, Qt::NoModifier}}) {
        QKeyEvent key(type, Qt::Key_Alt, modifiers);
        QApplication::sendEvent(window, &key);
    }
}

}  // namespace platform

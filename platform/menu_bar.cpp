#include "platform/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/application.h"

namespace platform {

namespace {

bool shown(const QAction* item) { return item->isVisible() && !item->isSeparator(); }

bool onlyAlt(const QKeyEvent& key) {
    return !(key.modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier));
}

// Qt's own keyboard mode of a menu bar gives the bar the focus, which takes it from the field:
// the field would lose its selection and, after a command's box, the focus for good. This one
// leaves the focus where it is and takes the keys instead.
class KeyboardMode : public QObject {
public:
    explicit KeyboardMode(QMenuBar& bar) : QObject(&bar), bar_(bar) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (old != now) guarded([&] { leave(); });
        });
    }
    ~KeyboardMode() override {
        if (qApp) qApp->removeEventFilter(this);
    }

    QAction* item() const { return item_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        bool taken = false;
        guarded([&] { taken = take(watched, event); });
        return taken;
    }

private:
    bool take(QObject* watched, QEvent* event) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                alt_ = false;
                leave();
                return false;
            case QEvent::MouseMove:
                return watched == &bar_ &&
                       hover(static_cast<QMouseEvent*>(event)->position().toPoint());
            case QEvent::WindowDeactivate:
                if (watched == bar_.window()) {
                    alt_ = false;
                    leave();
                }
                return false;
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return key(qobject_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
            default:
                return false;
        }
    }

    bool key(const QWidget* to, QKeyEvent& key) {
        if (!to) return false;
        if (QMenu* menu = openMenu()) {
            if (to == menu) return menuKey(*menu, key);
            // A menu hands the bar the keys it has no use for.
            if (to == &bar_) return keyFromMenu(*menu, key);
            return false;
        }
        if (to->window() != bar_.window()) return false;
        return item_ ? barKey(key) : keyOutside(key);
    }

    // Alt alone or F10 brings the keyboard to the bar.
    bool keyOutside(QKeyEvent& key) {
        const int k = key.key();
        const bool f10 = k == Qt::Key_F10 && key.modifiers() == Qt::NoModifier;
        switch (key.type()) {
            case QEvent::ShortcutOverride:
                // Qt's menu bar watches for a lone Alt to enter its own keyboard mode.
                if (f10) key.accept();
                return k == Qt::Key_Alt || f10;
            case QEvent::KeyPress:
                alt_ = k == Qt::Key_Alt && onlyAlt(key);
                if (f10) moveTo(neighbour(nullptr, 0));
                return f10;
            default:
                if (k != Qt::Key_Alt || !alt_) return false;
                moveTo(neighbour(nullptr, 0));
                return true;
        }
    }

    // Every key goes to the bar while it shows the keyboard's item.
    bool barKey(QKeyEvent& key) {
        const int k = key.key();
        if (key.type() == QEvent::ShortcutOverride) {
            key.accept();
            return true;
        }
        if (key.type() == QEvent::KeyRelease) {
            if (k == Qt::Key_Alt && alt_) leave();
            return true;
        }
        alt_ = k == Qt::Key_Alt && onlyAlt(key);
        switch (k) {
            case Qt::Key_F10:
            case Qt::Key_Escape:
                leave();
                break;
            case Qt::Key_Left:
            case Qt::Key_Backtab:
                moveTo(neighbour(item_, -1));
                break;
            case Qt::Key_Right:
            case Qt::Key_Tab:
                moveTo(neighbour(item_, 1));
                break;
            case Qt::Key_Up:
            case Qt::Key_Down:
                if (item_->menu()) open(item_);
                break;
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                run(item_);
                break;
            default:
                break;
        }
        return true;
    }

    // Esc out of one of the bar's menus leaves the keyboard on its item; Alt or F10 closes it.
    bool menuKey(QMenu& menu, const QKeyEvent& key) {
        if (key.type() != QEvent::KeyPress) return false;
        switch (key.key()) {
            case Qt::Key_Escape: {
                QAction* item = bar_.activeAction();
                menu.hide();
                moveTo(item);
                return true;
            }
            case Qt::Key_Alt:
            case Qt::Key_F10:
                menu.hide();
                alt_ = false;
                return true;
            default:
                return false;
        }
    }

    // Left and Right out of an open menu: the next menu opens, or an item without one takes
    // the keyboard.
    bool keyFromMenu(QMenu& menu, const QKeyEvent& key) {
        const int k = key.key();
        if (key.type() != QEvent::KeyPress || (k != Qt::Key_Left && k != Qt::Key_Right))
            return false;
        QAction* next = neighbour(bar_.activeAction(), k == Qt::Key_Left ? -1 : 1);
        menu.hide();
        if (next && next->menu())
            open(next);
        else
            moveTo(next);
        return true;
    }

    // The mouse moving from an open menu onto an item without one: that item has the keyboard.
    // With the keyboard on the bar, the highlight follows the mouse.
    bool hover(QPoint at) {
        QAction* over = bar_.actionAt(at);
        if (!over || !shown(over)) return false;
        if (QMenu* menu = openMenu()) {
            if (over->menu() || over == bar_.activeAction()) return false;
            menu->hide();
            moveTo(over);
            return true;
        }
        if (item_ && over != item_) moveTo(over);
        return false;
    }

    // Runs the item, or opens its menu with its first entry chosen, as a keyboard opens it.
    void run(QAction* item) {
        if (item->menu()) {
            open(item);
            return;
        }
        leave();
        item->trigger();
    }

    void open(QAction* item) {
        leave();
        bar_.setActiveAction(item);
        QMenu* menu = item->menu();
        if (!menu->isVisible()) return;
        for (QAction* entry : menu->actions())
            if (shown(entry) && entry->isEnabled()) {
                menu->setActiveAction(entry);
                break;
            }
    }

    void moveTo(QAction* item) {
        alt_ = false;
        if (item_ == item) return;
        item_ = item;
        bar_.update();
    }

    void leave() { moveTo(nullptr); }

    // The item `step` places from `from` among those the bar shows, round the ends; the first
    // for no item.
    QAction* neighbour(const QAction* from, int step) const {
        QList<QAction*> items;
        for (QAction* item : bar_.actions())
            if (shown(item)) items.append(item);
        if (items.isEmpty()) return nullptr;
        const qsizetype at = from ? items.indexOf(from) : -1;
        if (at < 0) return items.first();
        return items[(at + step + items.size()) % items.size()];
    }

    QMenu* openMenu() const {
        const QAction* item = bar_.activeAction();
        return item && item->menu() && item->menu()->isVisible() ? item->menu() : nullptr;
    }

    QMenuBar& bar_;
    QPointer<QAction> item_;
    // Alt is down and nothing else has come since: its release brings the keyboard.
    bool alt_ = false;
};

// Draws the keyboard's item as the style draws an item whose menu is open.
class KeyboardItemStyle : public QProxyStyle {
public:
    explicit KeyboardItemStyle(const KeyboardMode& mode) : mode_(mode) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const auto* bar = qobject_cast<const QMenuBar*>(widget);
        if (element == CE_MenuBarItem && item && bar && mode_.item() &&
            item->rect == bar->actionGeometry(mode_.item())) {
            QStyleOptionMenuItem open = *item;
            open.state |= State_Selected | State_Sunken;
            QProxyStyle::drawControl(element, &open, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

private:
    const KeyboardMode& mode_;
};

const KeyboardMode* modeOf(const QMenuBar& bar) {
    for (const QObject* child : bar.children())
        if (const auto* mode = dynamic_cast<const KeyboardMode*>(child)) return mode;
    return nullptr;
}

}  // namespace

void workByKeyboard(QMenuBar& bar) {
    auto* mode = new KeyboardMode(bar);
    auto* style = new KeyboardItemStyle(*mode);
    style->setParent(&bar);
    bar.setStyle(style);
}

QAction* keyboardItem(const QMenuBar& bar) {
    const KeyboardMode* mode = modeOf(bar);
    return mode ? mode->item() : nullptr;
}

}  // namespace platform

/*
 * keepDefaultColour attaches a filter object as a child of the widget. The filter fills one
 * palette role with a colour in every colour group whose brush the palette leaves unset. It does
 * so at once and again on each PaletteChange, so groups set explicitly keep their own colour.
 */
#include "platform/default_colour.h"

#include <QEvent>
#include <QWidget>

#include "platform/application.h"

namespace platform {

namespace {

class DefaultColour : public QObject {
public:
    DefaultColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
        : QObject(&widget), role_(role), colour_(colour) {
        widget.installEventFilter(this);
        apply(widget);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange)
            guarded([&] { apply(static_cast<QWidget&>(*watched)); });
        // Returning false lets the widget handle the palette change itself as well.
        return false;
    }

private:
    void apply(QWidget& widget) const {
        QPalette p = widget.palette();
        bool open = false;
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            // A group whose brush is already set is skipped, so an explicit colour is never
            // overwritten.
            if (p.isBrushSet(group, role_)) continue;
            p.setColor(group, role_, colour_);
            open = true;
        }
        // Once the role is set, the change this causes leaves it as it is.
        if (open) widget.setPalette(p);
    }

    QPalette::ColorRole role_;
    QColor colour_;
};

}  // namespace

void keepDefaultColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    // The filter is a QObject child of the widget and is deleted along with it.
    new DefaultColour(widget, role, colour);
}

}  // namespace platform

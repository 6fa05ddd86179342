#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A decorative rounded rectangle: a one-pixel border, filled with the palette's button colour
// or left open. Painted directly rather than through a style sheet, which would bring Qt's
// style sheet machinery to every window that holds one.
class Shape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(int radius READ radius WRITE setRadius)
    Q_PROPERTY(bool filled READ filled WRITE setFilled)

public:
    explicit Shape(QWidget* parent = nullptr);

    QColor borderColor() const { return border_; }
    void setBorderColor(const QColor& color);
    int radius() const { return radius_; }
    void setRadius(int radius);
    bool filled() const { return filled_; }
    void setFilled(bool filled);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_ = Qt::black;
    int radius_ = 0;
    bool filled_ = false;
};

}  // namespace platform

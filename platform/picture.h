#pragma once

#include <QLabel>

namespace platform {

// A picture that answers a click: no frame, nothing drawn on hover, no focus. A click is a
// press and a release of the left button on the picture.
class Picture : public QLabel {
    Q_OBJECT

public:
    explicit Picture(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace platform

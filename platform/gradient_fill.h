#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

// A banded gradient from left to right, from one colour to another in a number of steps,
// with a lowered one-pixel bevel. Also serves as the container of what is drawn on it.
class GradientFill : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor beginColor READ beginColor WRITE setBeginColor)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor)
    Q_PROPERTY(int colorSteps READ colorSteps WRITE setColorSteps)
    Q_PROPERTY(bool bevel READ bevel WRITE setBevel)

public:
    explicit GradientFill(QWidget* parent = nullptr);

    QColor beginColor() const { return begin_; }
    void setBeginColor(const QColor& c);
    QColor endColor() const { return end_; }
    void setEndColor(const QColor& c);
    int colorSteps() const { return steps_; }
    void setColorSteps(int steps);
    bool bevel() const { return bevel_; }
    void setBevel(bool on);

    // The colour of band `band` of `steps` bands.
    static QColor bandColor(const QColor& from, const QColor& to, int band, int steps);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor begin_ = Qt::white;
    QColor end_ = Qt::white;
    int steps_ = 100;
    bool bevel_ = true;
};

}  // namespace platform

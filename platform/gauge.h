#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>

namespace platform {

// The value rules of a progress gauge, apart from its painting.
class GaugeValue {
public:
    int64_t minValue() const { return min_; }
    int64_t maxValue() const { return max_; }
    int64_t progress() const { return progress_; }
    // A maximum below the minimum is refused with an error; a maximum below the
    // progress lowers the progress.
    void setMaxValue(int64_t value);
    void setMinValue(int64_t value);
    // Held within the bounds.
    void setProgress(int64_t value);
    // (progress - min) * 100 / (max - min), the remainder dropped; 0 for equal bounds.
    int percent() const;

private:
    int64_t min_ = 0;
    int64_t max_ = 100;
    int64_t progress_ = 0;
};

class Gauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind WRITE setKind)
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(qint64 minValue READ minValue WRITE setMinValue)
    Q_PROPERTY(qint64 maxValue READ maxValue WRITE setMaxValue)
    Q_PROPERTY(qint64 progress READ progress WRITE setProgress)

public:
    enum Kind { HorizontalBar, VerticalBar };
    Q_ENUM(Kind)

    explicit Gauge(QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor& color);
    QColor backColor() const { return back_; }
    void setBackColor(const QColor& color);

    qint64 minValue() const { return value_.minValue(); }
    void setMinValue(qint64 value);
    qint64 maxValue() const { return value_.maxValue(); }
    void setMaxValue(qint64 value);
    qint64 progress() const { return value_.progress(); }
    void setProgress(qint64 value);
    void addProgress(qint64 delta) { setProgress(progress() + delta); }
    int percent() const { return value_.percent(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GaugeValue value_;
    Kind kind_ = HorizontalBar;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
};

}  // namespace platform

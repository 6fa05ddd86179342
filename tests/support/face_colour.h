#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

namespace testing_support {

// The colour most of a widget's pixels show as it paints now: a field's face around its text,
// a spin edit's editor, a caption's panel.
inline QColor faceColour(QWidget* w) {
    if (auto* editor = w->findChild<QLineEdit*>()) w = editor;
    const QImage image = w->grab().toImage();
    QHash<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++count[image.pixel(x, y)];
    QRgb most = 0;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() > count.value(most)) most = it.key();
    return QColor(most);
}

}  // namespace testing_support

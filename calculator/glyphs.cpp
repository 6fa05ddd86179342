/*
 * Draws every icon and pad picture with QPainter on a transparent pixmap, so no image file is
 * read. picture() turns on antialiasing and wraps the result in a QIcon, while sharp() leaves
 * antialiasing off and returns the bare QPixmap, which keeps the pad's pixels exact. Each public
 * function passes a lambda with its drawing steps, in pixel coordinates of the given size.
 */
#include "calculator/glyphs.h"

#include <QPainter>
#include <QPixmap>

namespace glyphs {

namespace {

// A transparent picture of `size` pixels drawn by `draw`, antialiased.
template <class Draw>
QIcon picture(int size, Draw draw) {
    QPixmap pm(size, size);
    // A new QPixmap's contents are undefined, so it is filled before anything is drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Ending the painter first makes sure the pixmap is finished before it is copied into the
    // result.
    p.end();
    return QIcon(pm);
}

// A transparent picture of `width` x `height` pixels drawn by `draw`, without antialiasing.
template <class Draw>
QPixmap sharp(int width, int height, Draw draw) {
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    draw(p);
    p.end();
    return pm;
}

// Round caps and joins keep stroke ends and corners soft at small sizes.
QPen pen(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

QIcon program() {
    return picture(40, [](QPainter& p) {
        QLinearGradient g(0, 0, 0, 40);
        g.setColorAt(0, QColor(128, 128, 255));
        g.setColorAt(1, QColor(40, 40, 160));
        p.setBrush(g);
        p.setPen(QPen(QColor(20, 20, 90), 1.5));
        // The 36 px square sits 2 px in from each edge of the 40 px picture.
        p.drawRoundedRect(QRectF(2, 2, 36, 36), 7, 7);
        // "KV" in strokes rather than a font's letters.
        p.setPen(pen(Qt::white, 3));
        // K's upright stroke.
        p.drawLine(QPointF(9, 12), QPointF(9, 28));
        // K's two arms, meeting just right of the upright at the middle height, y 20.
        p.drawPolyline(QPolygonF({{19, 12}, {10, 20}, {19, 28}}));
        // The V, from the top at x 22 and x 31 down to its point at x 26.5.
        p.drawPolyline(QPolygonF({{22, 12}, {26.5, 28}, {31, 12}}));
    });
}

QIcon newFile() {
    return picture(16, [](QPainter& p) {
        // A sheet with its top right corner folded.
        const QPolygonF sheet({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}});
        p.setPen(QPen(QColor(96, 96, 96), 1));
        p.setBrush(Qt::white);
        p.drawPolygon(sheet);
        // The fold: down from the cut corner, then across to the right edge.
        p.drawPolyline(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
    });
}

QIcon calculate() {
    return picture(16, [](QPainter& p) {
        p.setPen(pen(QColor(0, 128, 0), 2.5));
        p.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
    });
}

QIcon options() {
    return picture(16, [](QPainter& p) {
        // Three sliders.
        const qreal knobs[] = {10, 5, 8};
        for (int i = 0; i < 3; ++i) {
            // The three tracks lie at y 3.5, 8 and 12.5.
            const qreal y = 3.5 + i * 4.5;
            p.setPen(pen(QColor(80, 80, 80), 1));
            p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
            p.setPen(QPen(QColor(40, 40, 120), 1));
            p.setBrush(QColor(128, 128, 255));
            // Each knob is 3 x 4 px, centred on its x position in knobs and on its track.
            p.drawRect(QRectF(knobs[i] - 1.5, y - 2, 3, 4));
        }
    });
}

QIcon homePage() {
    return picture(16, [](QPainter& p) {
        p.setPen(pen(QColor(90, 50, 20), 1));
        p.setBrush(QColor(200, 60, 40));
        // The roof; the walls below start at its base, y 8.
        p.drawPolygon(QPolygonF({{1.5, 8}, {8, 1.5}, {14.5, 8}}));
        p.setBrush(QColor(245, 230, 200));
        p.drawRect(QRectF(3.5, 8, 9, 6.5));
        p.setBrush(QColor(120, 80, 40));
        p.drawRect(QRectF(7, 10.5, 2.5, 4));
    });
}

QIcon information() {
    return picture(16, [](QPainter& p) {
        p.setPen(QPen(QColor(20, 60, 140), 1));
        p.setBrush(QColor(50, 110, 210));
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(6.75, 3, 2.5, 2.5));
        // The dot above and this stem form the letter i.
        p.drawRect(QRectF(6.9, 6.5, 2.2, 6.5));
    });
}

QPixmap padCalculator() {
    // A small calculator: body, display and keys.
    return sharp(16, 16, [](QPainter& p) {
        p.setPen(QColor(64, 64, 64));
        p.setBrush(QColor(224, 224, 224));
        // Without antialiasing, an outlined 11 x 15 rectangle covers 12 x 16 pixels, from x 2 to
        // 13 and from y 0 to 15.
        p.drawRect(2, 0, 11, 15);
        p.setBrush(QColor(160, 208, 160));
        p.drawRect(4, 2, 7, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(64, 64, 64));
        // A 3 x 3 grid of 2 px keys on a 3 px pitch: columns at x 4, 7 and 10, rows at y 7, 10 and
        // 13, so the last keys end at 14, inside the body.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) p.drawRect(4 + col * 3, 7 + row * 3, 2, 2);
    });
}

QPixmap padClose() {
    // A black X.
    return sharp(9, 9, [](QPainter& p) {
        p.setPen(QPen(Qt::black, 2));
        // The two strokes cross at the centre pixel, (4, 4), of the 9 x 9 picture.
        p.drawLine(1, 1, 7, 7);
        p.drawLine(1, 7, 7, 1);
    });
}

}  // namespace glyphs

#pragma once
// Shared helpers of the picture generator.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace draw {

QImage canvas(int width, int height, const QColor &fill = Qt::transparent);
void begin(QPainter &p);  // antialiased drawing with smooth images

// A box lit from above: a vertical gradient from `top` to `bottom`.
void litBox(QPainter &p, const QRectF &r, qreal radius, const QColor &top, const QColor &bottom,
            const QColor &edge = QColor(0, 0, 0, 90));
// A soft shadow under a rectangle, as on a studio table.
void softShadow(QPainter &p, const QRectF &r, qreal radius, int spread, int alpha = 70);
void text(QPainter &p, const QRectF &r, const QString &s, int pixelSize, const QColor &colour,
          bool bold = false, Qt::Alignment align = Qt::AlignCenter);

// The studio background of the product pictures.
void studioBackground(QPainter &p, const QRectF &r);

// Pictures of the devices.
void drawKeypad(QPainter &p, const QRectF &r, bool glowing);
void drawPanelBoard(QPainter &p, const QRectF &r);
void drawModule(QPainter &p, const QRectF &r);

}  // namespace draw

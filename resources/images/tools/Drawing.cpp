/*
 * Provides the shared painting steps of the picture generator: blank canvases, painter setup,
 * gradient boxes, layered shadows, text and the studio backdrop.
 */
#include "Drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace draw {

QImage canvas(int width, int height, const QColor &fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void begin(QPainter &p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void litBox(QPainter &p, const QRectF &r, qreal radius, const QColor &top, const QColor &bottom,
            const QColor &edge) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setBrush(g);
  // An edge with zero alpha gives no outline at all; the default edge is a translucent black.
  p.setPen(edge.alpha() ? QPen(edge, 1) : Qt::NoPen);
  p.drawRoundedRect(r, radius, radius);
}

void softShadow(QPainter &p, const QRectF &r, qreal radius, int spread, int alpha) {
  p.setPen(Qt::NoPen);
  // Draws `spread` nested rounded boxes from the largest inward, each with alpha / spread (integer
  // division), so the overlaps darken toward the middle. For example, spread 4 and alpha 70 give
  // four layers of 17. Each layer grows i px sideways, i/2 up and 1.2i down, so the shadow falls
  // mostly below the box.
  for (int i = spread; i > 0; --i) {
    p.setBrush(QColor(0, 0, 0, alpha / spread));
    p.drawRoundedRect(r.adjusted(-i, -i / 2.0, i, i * 1.2), radius + i, radius + i);
  }
}

void text(QPainter &p, const QRectF &r, const QString &s, int pixelSize, const QColor &colour,
          bool bold, Qt::Alignment align) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(r, align, s);
}

void studioBackground(QPainter &p, const QRectF &r) {
  QRadialGradient g(r.center() - QPointF(0, r.height() * 0.25), r.width() * 0.8);
  g.setColorAt(0, QColor(0xFA, 0xFB, 0xFC));
  g.setColorAt(0.6, QColor(0xE4, 0xE8, 0xEC));
  g.setColorAt(1, QColor(0xC8, 0xCE, 0xD4));
  p.fillRect(r, g);
}

}  // namespace draw

/*
 * Paints the small toolbar, connection and tree icons with QPainter and returns them, each paired
 * with its PNG file name. Each picture is a private function that draws at fixed coordinates on a
 * 32 by 32 canvas, or 16 by 16 for tree nodes. icon() makes the transparent canvas, turns on
 * antialiasing through begin() and runs one such function. Several pictures are built from others:
 * a device box or a folder plus an arrow, and one plug or node routine drawn in several states by
 * its parameters.
 */
#include "DrawIcons.h"

#include "Drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace draw {
namespace {

const QColor kOutline(0x24, 0x2C, 0x38);

// Draws a shaft with a two-barbed head at `to`, in two passes: first a wider pen in a darker
// shade, then a narrower pen in the colour itself, so the second pass leaves a dark rim. Swapping
// the passes would hide the colour. The y difference is negated because screen y grows downward.
// Each barb ends 9 px from the tip, at 0.55 rad to the shaft. For (22,12) to (22,29) the angle is
// -π/2 and the barbs land near (26.7, 21.4) and (17.3, 21.4).
void arrow(QPainter &p, QPointF from, QPointF to, const QColor &colour) {
  const QLineF line(from, to);
  const qreal angle = std::atan2(-line.dy(), line.dx());
  const QPointF head1 = to - QPointF(std::cos(angle - 0.55) * 9, -std::sin(angle - 0.55) * 9);
  const QPointF head2 = to - QPointF(std::cos(angle + 0.55) * 9, -std::sin(angle + 0.55) * 9);
  p.setPen(QPen(colour.darker(160), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(from, to);
  p.drawPolyline(QPolygonF{head1, to, head2});
  p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(from, to);
  p.drawPolyline(QPolygonF{head1, to, head2});
}

// A small device box: the panel or the module the command talks to.
void device(QPainter &p, const QRectF &r) {
  litBox(p, r, 3, QColor(0xF4, 0xF6, 0xF8), QColor(0xB4, 0xBA, 0xC2), kOutline);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8E, 0xCC, 0x5C));
  // A stripe 3 px inside the box's top and side edges, then three small rects below it at x
  // offsets 4, 9 and 14.
  p.drawRect(QRectF(r.left() + 3, r.top() + 3, r.width() - 6, 5));
  p.setBrush(QColor(0x60, 0x66, 0x70));
  for (int i = 0; i < 3; ++i) p.drawRect(QRectF(r.left() + 4 + i * 5, r.top() + 11, 3, 2.5));
}

void folder(QPainter &p) {
  QPainterPath back;
  back.moveTo(3, 8);
  back.lineTo(12, 8);
  back.lineTo(15, 11);
  back.lineTo(27, 11);
  back.lineTo(27, 27);
  back.lineTo(3, 27);
  back.closeSubpath();
  p.setPen(QPen(QColor(0x8A, 0x62, 0x10), 1));
  p.setBrush(QColor(0xE8, 0xB0, 0x30));
  p.drawPath(back);
  // The front flap is a slanted quadrilateral laid over the back and keeps the pen set above. Its
  // gradient spans y 14 to 28 in icon coordinates, not relative to the flap.
  QLinearGradient front(0, 14, 0, 28);
  front.setColorAt(0, QColor(0xFF, 0xDE, 0x78));
  front.setColorAt(1, QColor(0xF0, 0xB8, 0x38));
  p.setBrush(front);
  p.drawPolygon(QPolygonF{{6, 15}, {30, 15}, {27, 27}, {3, 27}});
}

void floppy(QPainter &p) {
  litBox(p, QRectF(4, 4, 24, 24), 2, QColor(0x4A, 0x7C, 0xD8), QColor(0x24, 0x4C, 0xA0), kOutline);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xE8, 0xEC, 0xF0));
  p.drawRect(QRectF(9, 5, 14, 9));
  p.setBrush(QColor(0x24, 0x4C, 0xA0));
  p.drawRect(QRectF(18, 6, 3, 7));
  p.setBrush(QColor(0xFF, 0xFF, 0xFF));
  p.drawRoundedRect(QRectF(8, 17, 16, 10), 1, 1);
  p.setPen(QPen(QColor(0x90, 0x98, 0xA4), 1));
  for (int y : {20, 23}) p.drawLine(10, y, 22, y);
}

void clockFace(QPainter &p) {
  QRadialGradient g(QPointF(13, 12), 16);
  g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  g.setColorAt(1, QColor(0xD4, 0xDC, 0xE6));
  p.setBrush(g);
  p.setPen(QPen(QColor(0x2A, 0x5C, 0xB0), 2.5));
  p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
  p.setPen(QPen(kOutline, 1.2));
  // Twelve ticks, one every π/6, each running from radius 9.5 to 11, inside the ring of radius
  // 12.5.
  for (int i = 0; i < 12; ++i) {
    const qreal a = i * M_PI / 6;
    p.drawLine(QPointF(16 + std::cos(a) * 9.5, 16 + std::sin(a) * 9.5),
               QPointF(16 + std::cos(a) * 11, 16 + std::sin(a) * 11));
  }
  p.setPen(QPen(kOutline, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 16), QPointF(16, 8.5));
  p.drawLine(QPointF(16, 16), QPointF(21.5, 18.5));
  // The centre dot is drawn last so it covers the point where the two hands meet.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xD0, 0x30, 0x28));
  p.drawEllipse(QPointF(16, 16), 1.8, 1.8);
}

void eventList(QPainter &p) {
  litBox(p, QRectF(5, 3, 22, 26), 2, QColor(0x20, 0x22, 0x26), QColor(0x10, 0x10, 0x12), kOutline);
  const QColor rows[] = {QColor(0xFF, 0x40, 0x30), QColor(0x40, 0xF0, 0x40), QColor(0xFF, 0xF0, 0x40),
                         QColor(0xF0, 0xF0, 0xF0), QColor(0x40, 0xF0, 0xF0), QColor(0xC0, 0xC0, 0xC0)};
  // Six rows 3.7 px apart, from y 7.5 to 26. Each row has a short mark from x 8 to 12, then a line
  // from x 14 whose end cycles through 24, 22 and 20 with i % 3. Flat caps keep the ends exactly
  // at these x values.
  for (int i = 0; i < 6; ++i) {
    p.setPen(QPen(rows[i], 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8, 7.5 + i * 3.7), QPointF(8 + 4, 7.5 + i * 3.7));
    p.drawLine(QPointF(14, 7.5 + i * 3.7), QPointF(24 - (i % 3) * 2, 7.5 + i * 3.7));
  }
}

void stopSign(QPainter &p) {
  QPolygonF octagon;
  for (int i = 0; i < 8; ++i) {
    // Starting at π/8 rather than 0 puts a flat edge, not a corner, at the top, bottom and sides.
    // The corners lie on a circle of radius 13 about (16, 16).
    const qreal a = M_PI / 8 + i * M_PI / 4;
    octagon << QPointF(16 + std::cos(a) * 13, 16 + std::sin(a) * 13);
  }
  QRadialGradient g(QPointF(12, 10), 18);
  g.setColorAt(0, QColor(0xFF, 0x6A, 0x5A));
  g.setColorAt(1, QColor(0xB8, 0x10, 0x10));
  p.setBrush(g);
  p.setPen(QPen(QColor(0x70, 0x08, 0x08), 1.2));
  p.drawPolygon(octagon);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(8, 13.5, 16, 5), 1.5, 1.5);
}

// A nine-pin serial connector with a small gear: the port settings.
void serialPort(QPainter &p) {
  QPolygonF shell{{2, 8}, {24, 8}, {21, 22}, {5, 22}};
  QLinearGradient g(0, 8, 0, 22);
  g.setColorAt(0, QColor(0xE8, 0xEC, 0xF0));
  g.setColorAt(1, QColor(0x98, 0xA0, 0xA8));
  p.setBrush(g);
  p.setPen(QPen(kOutline, 1.2));
  p.drawPolygon(shell);
  p.setPen(Qt::NoPen);
  p.setBrush(kOutline);
  // Five pins in the upper row and four in the lower row, the lower row shifted 1.8 px right so
  // its pins sit between the upper ones.
  for (int i = 0; i < 5; ++i) p.drawEllipse(QPointF(6 + i * 3.5, 12.5), 1.2, 1.2);
  for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(7.8 + i * 3.5, 17.5), 1.2, 1.2);
  const QPointF c(24, 24);
  p.setBrush(QColor(0x50, 0x58, 0x66));
  // Each of the eight teeth is drawn pointing up from the gear centre under its own save/restore,
  // so the 45° rotations don't accumulate. A tooth spans radius 4.2 to 7.2, so it reaches 1.8 px
  // past the body of radius 5.4 drawn after it.
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(c);
    p.rotate(i * 45);
    p.drawRect(QRectF(-1.6, -7.2, 3.2, 3));
    p.restore();
  }
  p.drawEllipse(c, 5.4, 5.4);
  p.setBrush(QColor(0xF0, 0xF2, 0xF4));
  p.drawEllipse(c, 2.2, 2.2);
}

// Plug and socket; apart when closed, joined otherwise, with a status light.
void plug(QPainter &p, bool joined, const QColor &light) {
  // When not joined, both halves move 5 px apart. Joined, the prongs (x 16 to 19) run into the
  // socket, which starts at x 17 and is drawn after them, so only their first pixel shows. Apart,
  // the prongs end at x 14 and the socket starts at x 22.
  const qreal gap = joined ? 0 : 5;
  p.setPen(QPen(QColor(0x40, 0x44, 0x4A), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(1, 16), QPointF(8 - gap, 16));
  p.drawLine(QPointF(24 + gap, 16), QPointF(31, 16));
  litBox(p, QRectF(7 - gap, 10, 9, 12), 2, QColor(0xE0, 0xE4, 0xE8), QColor(0x90, 0x98, 0xA0), kOutline);
  p.setPen(QPen(QColor(0xC8, 0xA0, 0x40), 2));
  p.drawLine(QPointF(16 - gap, 13), QPointF(19 - gap, 13));
  p.drawLine(QPointF(16 - gap, 19), QPointF(19 - gap, 19));
  litBox(p, QRectF(17 + gap, 9, 9, 14), 2, QColor(0x50, 0x56, 0x60), QColor(0x24, 0x28, 0x30), kOutline);
  // The status light stays at the top right whatever the gap. Its gradient runs from a lighter to
  // a darker shade of `light`.
  QRadialGradient glow(QPointF(25, 6), 6);
  glow.setColorAt(0, light.lighter(150));
  glow.setColorAt(1, light.darker(140));
  p.setBrush(glow);
  p.setPen(QPen(QColor(0, 0, 0, 140), 0.8));
  p.drawEllipse(QPointF(25.5, 5.5), 4.2, 4.2);
}

void node(QPainter &p, bool selected, bool modified) {
  litBox(p, QRectF(2.5, 3.5, 11, 9), 1.5,
         selected ? QColor(0xFF, 0xF4, 0xB0) : QColor(0xF4, 0xF6, 0xF8),
         selected ? QColor(0xE8, 0xC0, 0x40) : QColor(0xA8, 0xB0, 0xBA), kOutline);
  p.setPen(QPen(QColor(0x50, 0x58, 0x66), 1));
  p.drawLine(QPointF(4.5, 6.5), QPointF(11.5, 6.5));
  p.drawLine(QPointF(4.5, 9.5), QPointF(9.5, 9.5));
  // The modified mark is drawn last, over the box's lower-right corner, and sets its own pen and
  // brush.
  if (modified) {
    p.setBrush(QColor(0xFF, 0x9D, 0x9D));
    p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.2));
    p.drawEllipse(QPointF(12, 12), 3.6, 3.6);
  }
}

// The painter is a plain function pointer, so every lambda passed from ToolbarIcons must be
// capture-free. The canvas starts transparent.
QImage icon(int size, void (*paint)(QPainter &)) {
  QImage image = canvas(size, size);
  QPainter p(&image);
  begin(p);
  paint(p);
  return image;
}

}  // namespace

// The read and write icons differ only in the arrow's direction and colour. The three link icons
// differ in whether the plug is joined and in the light colour. The four node icons cover every
// combination of selected and modified.
std::vector<NamedImage> ToolbarIcons() {
  return {
      {"tool-load.png", icon(32, [](QPainter &p) { folder(p); arrow(p, {23, 2}, {23, 13}, QColor(0x30, 0xB0, 0x40)); })},
      {"tool-save.png", icon(32, floppy)},
      {"tool-read.png", icon(32, [](QPainter &p) { device(p, QRectF(2, 3, 20, 16)); arrow(p, {22, 12}, {22, 29}, QColor(0x30, 0xB0, 0x40)); })},
      {"tool-write.png", icon(32, [](QPainter &p) { device(p, QRectF(2, 3, 20, 16)); arrow(p, {22, 29}, {22, 12}, QColor(0xE0, 0x70, 0x20)); })},
      {"tool-clock.png", icon(32, clockFace)},
      {"tool-events.png", icon(32, eventList)},
      {"tool-stop.png", icon(32, stopSign)},
      {"tool-ports.png", icon(32, serialPort)},
      {"link-closed.png", icon(32, [](QPainter &p) { plug(p, false, QColor(0x90, 0x94, 0x9A)); })},
      {"link-working.png", icon(32, [](QPainter &p) { plug(p, true, QColor(0x30, 0xE0, 0x40)); })},
      {"link-silent.png", icon(32, [](QPainter &p) { plug(p, true, QColor(0xF0, 0x40, 0x20)); })},
      {"node.png", icon(16, [](QPainter &p) { node(p, false, false); })},
      {"node-selected.png", icon(16, [](QPainter &p) { node(p, true, false); })},
      {"node-modified.png", icon(16, [](QPainter &p) { node(p, false, true); })},
      {"node-modified-selected.png", icon(16, [](QPainter &p) { node(p, true, true); })},
  };
}

}  // namespace draw

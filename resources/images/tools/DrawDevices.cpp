/*
 * Paints three device pictures with QPainter: a keypad, the panel's open enclosure with its board
 * and battery, and the module with its antenna. Small private helpers supply the parts: LEDs,
 * chips, capacitors, mounting holes, seeded decorative traces and rows of screw terminals. Each
 * public function draws into the given rectangle and places parts by offsets from its edges; only
 * the keypad scales every offset by its width. Later calls paint over earlier ones, so the order
 * of steps sets what lies on top. Most helpers leave the painter's pen and brush changed for
 * whatever is drawn next.
 */
#include "Drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace draw {
namespace {

// Board colours shared by drawPanelBoard and the terminal rows; the module board uses its own
// colours inline.
const QColor kBoardGreen(0x1C, 0x6A, 0x3A);
const QColor kBoardGreenDark(0x12, 0x4F, 0x2A);
const QColor kTraceGreen(0x3E, 0x94, 0x5C);
const QColor kTerminalGreen(0x2F, 0x9E, 0x4F);
const QColor kSilk(0xF0, 0xF0, 0xE8);

// Draws an LED of the given radius centred at c. A lit one first gets a halo 3.2 radii wide whose
// alpha fades from 150 at the centre to 0 at its rim, and then the body is drawn over it. The body
// is lightened when lit and darkened when off.
void led(QPainter &p, QPointF c, qreal radius, const QColor &colour, bool lit) {
  if (lit) {
    QRadialGradient glow(c, radius * 3.2);
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 150));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, radius * 3.2, radius * 3.2);
  }
  // The gradient's centre is moved 0.3 radius up and left so the highlight sits off-centre; for
  // radius 3.5 that is 1.05 pixels each way.
  QRadialGradient g(c - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
  g.setColorAt(0, lit ? colour.lighter(170) : colour.darker(150));
  g.setColorAt(1, lit ? colour : colour.darker(260));
  p.setBrush(g);
  p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
  p.drawEllipse(c, radius, radius);
}

// Draws the pins first so the body covers their inner ends. Each pin is 2 wide and 3 long, and pin
// i is centred at (i + 0.5) times the side length over pinsPerSide; a 52-wide chip with 10 pins
// puts them 5.2 apart, starting 2.6 from the corner. quad adds pins on the left and right sides.
void chip(QPainter &p, const QRectF &r, int pinsPerSide, bool quad, const QString &label) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xB8, 0xBC, 0xC0));
  const qreal pin = 2.0;
  for (int i = 0; i < pinsPerSide; ++i) {
    const qreal fx = r.left() + (i + 0.5) * r.width() / pinsPerSide;
    p.drawRect(QRectF(fx - pin / 2, r.top() - 3, pin, 3));
    p.drawRect(QRectF(fx - pin / 2, r.bottom(), pin, 3));
    if (quad) {
      const qreal fy = r.top() + (i + 0.5) * r.height() / pinsPerSide;
      p.drawRect(QRectF(r.left() - 3, fy - pin / 2, 3, pin));
      p.drawRect(QRectF(r.right(), fy - pin / 2, 3, pin));
    }
  }
  litBox(p, r, 1.5, QColor(0x3A, 0x3A, 0x3E), QColor(0x16, 0x16, 0x18), QColor(0, 0, 0, 160));
  p.setBrush(QColor(0x55, 0x55, 0x5A));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(r.left() + 5, r.top() + 5), 1.6, 1.6);
  // The label size is a fifth of the body height but at least 6: a 16-high chip gets 6 and a
  // 52-high one gets 10.
  text(p, r, label, std::max(6, int(r.height() / 5)), QColor(0xC8, 0xC8, 0xC8));
}

// Draws a round part seen from above, with a cross on its top whose arms reach half the radius
// from the centre each way.
void capacitor(QPainter &p, QPointF c, qreal radius, const QColor &body) {
  QRadialGradient g(c - QPointF(radius * 0.4, radius * 0.4), radius * 1.4);
  g.setColorAt(0, body.lighter(160));
  g.setColorAt(1, body.darker(140));
  p.setBrush(g);
  p.setPen(QPen(QColor(0, 0, 0, 140), 0.8));
  p.drawEllipse(c, radius, radius);
  p.setPen(QPen(QColor(0xE0, 0xE4, 0xE8, 170), 1.2));
  p.drawLine(c + QPointF(-radius * 0.5, 0), c + QPointF(radius * 0.5, 0));
  p.drawLine(c + QPointF(0, -radius * 0.5), c + QPointF(0, radius * 0.5));
}

// Puts a hole 9 pixels in from each corner of r: a ring of radius 5 with a dark centre of radius
// 2.6. The brush is switched back after each centre so the next ring gets the ring colour again.
void holes(QPainter &p, const QRectF &r) {
  p.setBrush(QColor(0xD8, 0xB0, 0x4C));
  p.setPen(Qt::NoPen);
  for (QPointF c : {r.topLeft() + QPointF(9, 9), r.topRight() + QPointF(-9, 9),
                    r.bottomLeft() + QPointF(9, -9), r.bottomRight() + QPointF(-9, -9)}) {
    p.drawEllipse(c, 5, 5);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(c, 2.6, 2.6);
    p.setBrush(QColor(0xD8, 0xB0, 0x4C));
  }
}

// Scatters 14 three-segment tracks whose starts come from the seed by modular arithmetic, so a
// given seed always draws the same pattern. Starts lie between 20 below the top and 21 above the
// bottom, and within half the width from 16 in on the left. r must be more than 40 high and at
// least 2 wide, or a modulus is zero. Nothing here clips a track that runs past r.
void traces(QPainter &p, const QRectF &r, int seed, const QColor &colour) {
  p.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 14; ++i) {
    // With seed 7, track 1 starts 44 below top + 20 (1 * 37 + 7) when r is more than 84 high.
    const qreal y = r.top() + 20 + ((i * 37 + seed) % int(r.height() - 40));
    const qreal x = r.left() + 16 + ((i * 53 + seed * 3) % int(r.width() / 2));
    QPainterPath path(QPointF(x, y));
    path.lineTo(x + 30 + (i % 4) * 12, y);
    // Odd tracks step down 12 pixels and even ones step up, after a straight run of 30 to 66
    // pixels (i % 4 times 12, added to 30).
    path.lineTo(x + 42 + (i % 4) * 12, y + ((i % 2) ? 12 : -12));
    path.lineTo(x + 90 + (i % 3) * 20, y + ((i % 2) ? 12 : -12));
    p.drawPath(path);
  }
}

// A row of screw terminals with the labels printed above them.
void terminals(QPainter &p, QPointF at, const QStringList &labels, qreal pitch, bool labelsAbove) {
  // The strip is one pitch wide per label and 1.25 pitches high. Each screw is centred 0.6 pitch
  // down, with a head of 0.33 pitch and a slanted slot. Labels go 13 pixels above the strip when
  // labelsAbove is set and 1.3 pitch below its top otherwise, each box 4 pixels wider than the
  // pitch.
  const qreal w = pitch * labels.size();
  litBox(p, QRectF(at, QSizeF(w, pitch * 1.25)), 2, kTerminalGreen.lighter(120),
         kTerminalGreen.darker(130), QColor(0, 0, 0, 150));
  for (int i = 0; i < labels.size(); ++i) {
    const QPointF c(at.x() + (i + 0.5) * pitch, at.y() + pitch * 0.6);
    QRadialGradient g(c - QPointF(1.5, 1.5), pitch * 0.45);
    g.setColorAt(0, QColor(0xF4, 0xF4, 0xF0));
    g.setColorAt(1, QColor(0x9A, 0x9E, 0xA2));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 0.8));
    p.drawEllipse(c, pitch * 0.33, pitch * 0.33);
    p.drawLine(c + QPointF(-pitch * 0.22, pitch * 0.1), c + QPointF(pitch * 0.22, -pitch * 0.1));
    const QRectF label(at.x() + i * pitch - 2, labelsAbove ? at.y() - 13 : at.y() + pitch * 1.3,
                       pitch + 4, 12);
    text(p, label, labels[i], 7, kSilk, true);
  }
}

}  // namespace

// glowing passes 0 instead of 60 as softShadow's last argument, brightens the display and changes
// the colour of the key legends. The layout reaches 234 units below r's top, whatever r's height
// is.
void drawKeypad(QPainter &p, const QRectF &r, bool glowing) {
  softShadow(p, r, 14, 10, glowing ? 0 : 60);
  litBox(p, r, 14, QColor(0xFA, 0xFA, 0xF8), QColor(0xD2, 0xD4, 0xD0), QColor(0x80, 0x84, 0x88));
  const qreal u = r.width() / 150.0;  // the drawing is laid out for a 150-pixel-wide keypad
  // Maps a rectangle from the 150-wide layout onto r. For a 300-wide r, u is 2, so at(20, 31, 110,
  // 36) becomes 40, 62, 220 and 72 measured from r's top-left corner.
  const auto at = [&](qreal x, qreal y, qreal w, qreal h) {
    return QRectF(r.left() + x * u, r.top() + y * u, w * u, h * u);
  };
  text(p, at(0, 8, 150, 14), QStringLiteral("VR-8 P"), int(11 * u), QColor(0x30, 0x38, 0x44), true);

  // Display: a dark bezel around the backlit glass.
  litBox(p, at(14, 26, 122, 46), 5 * u, QColor(0x2A, 0x2E, 0x34), QColor(0x45, 0x4A, 0x52));
  QLinearGradient lcd(at(20, 31, 110, 36).topLeft(), at(20, 31, 110, 36).bottomLeft());
  lcd.setColorAt(0, glowing ? QColor(0xC6, 0xF0, 0x8A) : QColor(0xB4, 0xC8, 0x8E));
  lcd.setColorAt(1, glowing ? QColor(0x8E, 0xD0, 0x58) : QColor(0x90, 0xA8, 0x6C));
  p.setBrush(lcd);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(at(20, 31, 110, 36), 2 * u, 2 * u);
  // The pixel size follows u so the display text scales with the keypad; if the named family is
  // missing, Qt's font matching picks a substitute.
  QFont mono(QStringLiteral("DejaVu Sans Mono"));
  mono.setPixelSize(int(10 * u));
  mono.setBold(true);
  p.setFont(mono);
  p.setPen(QColor(0x1C, 0x30, 0x12));
  p.drawText(at(24, 33, 104, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VR-8 P Vuda"));
  p.drawText(at(24, 49, 104, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Czuwa   21:37"));

  // Power, alarm, trouble and armed lights.
  const QColor lights[] = {QColor(0x30, 0xE0, 0x40), QColor(0xF0, 0x30, 0x28),
                           QColor(0xF8, 0xC0, 0x20), QColor(0x30, 0xE0, 0x40)};
  // Four lights sit 25 units apart starting at x 37, and only the first and last are lit.
  for (int i = 0; i < 4; ++i)
    led(p, QPointF(r.left() + (37 + i * 25) * u, r.top() + 84 * u), 3.2 * u, lights[i],
        i == 0 || i == 3);

  // Twelve keys form a 3-by-4 grid with a step of 38 across and 30 down from (20, 98); key 10,
  // "0", lands at (58, 188). Each key gets a darker box 1.5 units lower first, which shows below
  // it as a shadow.
  static const char *const keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
  for (int i = 0; i < 12; ++i) {
    const QRectF key = at(20 + (i % 3) * 38, 98 + (i / 3) * 30, 32, 24);
    litBox(p, key.translated(0, 1.5 * u), 5 * u, QColor(0, 0, 0, 40), QColor(0, 0, 0, 60),
           QColor(0, 0, 0, 0));
    litBox(p, key, 5 * u, QColor(0xFF, 0xFF, 0xFF), QColor(0xDC, 0xDE, 0xDA),
           QColor(0x98, 0x9C, 0xA0));
    text(p, key, QString::fromLatin1(keys[i]), int(12 * u),
         glowing ? QColor(0x1E, 0x6C, 0xD8) : QColor(0x38, 0x3C, 0x44), true);
  }
  text(p, at(0, 220, 150, 14), QStringLiteral("Vuda"), int(9 * u), QColor(0x70, 0x76, 0x80), true);
}

// Draws the outer case, a back plate 12 pixels inside it, the board across the top 62 percent of
// the plate, and the battery in the space beneath. Most parts keep fixed pixel offsets and sizes;
// only the board, the terminal pitch and the battery follow r.
void drawPanelBoard(QPainter &p, const QRectF &r) {
  softShadow(p, r, 8, 12);
  litBox(p, r, 8, QColor(0xEE, 0xF0, 0xF2), QColor(0xC4, 0xC8, 0xCC), QColor(0x70, 0x74, 0x78));
  const QRectF inner = r.adjusted(12, 12, -12, -12);
  litBox(p, inner, 4, QColor(0xB8, 0xBC, 0xC0), QColor(0xD4, 0xD8, 0xDC), QColor(0x80, 0x84, 0x88));

  // The board in the upper part, the battery below it.
  const QRectF board(inner.left() + 14, inner.top() + 12, inner.width() - 28, inner.height() * 0.62);
  softShadow(p, board, 3, 4, 80);
  litBox(p, board, 3, kBoardGreen, kBoardGreenDark, QColor(0x0A, 0x30, 0x18));
  traces(p, board, 7, kTraceGreen);
  holes(p, board);
  text(p, QRectF(board.left() + 18, board.top() + 8, 120, 14), QStringLiteral("VR-8 P  rev.3"),
       10, kSilk, true, Qt::AlignLeft);
  chip(p, QRectF(board.left() + 40, board.top() + 44, 52, 52), 10, true, QStringLiteral("VR8"));
  chip(p, QRectF(board.left() + 118, board.top() + 52, 34, 16), 4, false, QStringLiteral("24C16"));
  chip(p, QRectF(board.left() + 118, board.top() + 82, 40, 18), 5, false, QStringLiteral("MAX232"));
  litBox(p, QRectF(board.right() - 86, board.top() + 34, 58, 38), 2, QColor(0x3A, 0x6E, 0xC8),
         QColor(0x22, 0x4E, 0x9E), QColor(0x10, 0x28, 0x60));
  text(p, QRectF(board.right() - 86, board.top() + 34, 58, 38), QStringLiteral("12VDC\nRELAY"), 8,
       QColor(0xF0, 0xF4, 0xFF), true);
  capacitor(p, QPointF(board.right() - 50, board.top() + 96), 13, QColor(0x20, 0x40, 0x90));
  capacitor(p, QPointF(board.right() - 84, board.top() + 104), 8, QColor(0x20, 0x20, 0x24));
  led(p, QPointF(board.left() + 26, board.top() + 120), 3.5, QColor(0x30, 0xE0, 0x40), true);
  // Sixteen terminals share the board's width minus 20, so a 340-wide board gives a pitch of 20.
  terminals(p, QPointF(board.left() + 10, board.bottom() - 26),
            {"AC", "AC", "B+", "B-", "Z1", "Z2", "Z3", "Z4", "Z5", "C", "O1", "O2", "O3", "K+", "K-", "D"},
            (board.width() - 20) / 16, true);

  // Battery with its red and black leads.
  const QRectF battery(inner.left() + 40, board.bottom() + 22, inner.width() - 120, inner.bottom() - board.bottom() - 34);
  // The battery starts 22 below the board and ends 12 above the plate's bottom. It sits 40 in from
  // the plate's left edge and 80 from its right.
  litBox(p, battery, 3, QColor(0x3A, 0x3C, 0x40), QColor(0x16, 0x18, 0x1A), QColor(0, 0, 0, 200));
  text(p, battery, QStringLiteral("12V  7Ah"), 14, QColor(0xE8, 0xE8, 0xE8), true);
  // The leads run from the battery's top, 14 and 30 in from its right edge, to points near the
  // board's lower left. They are drawn last so they lie over both parts.
  p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(battery.right() - 14, battery.top()), QPointF(board.left() + 60, board.bottom() - 6));
  p.setPen(QPen(QColor(0x20, 0x20, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(battery.right() - 30, battery.top()), QPointF(board.left() + 74, board.bottom() - 6));
}

// Draws the module: antenna, board, connector, then the shielded engine, SIM holder, chip, two
// LEDs of which only the first is lit, a capacitor, a sticker and four terminals along the top.
// The antenna starts 16 pixels right of r and reaches well above its top, so it paints outside r.
void drawModule(QPainter &p, const QRectF &r) {
  // Antenna first, so that its connector sits on top of the board's edge.
  const QPointF sma(r.right() - 2, r.top() + 46);
  QPainterPath antenna;
  // The antenna is built with its base at the origin and reaches 150 upward, so the translate and
  // the 12-degree rotation below swing it around that base.
  antenna.addRoundedRect(QRectF(-7, -150, 14, 150), 6, 6);
  // save and restore keep the translation and rotation from reaching the later parts.
  p.save();
  p.translate(sma + QPointF(18, 0));
  p.rotate(12);
  QLinearGradient rubber(QPointF(-7, 0), QPointF(7, 0));
  rubber.setColorAt(0, QColor(0x30, 0x32, 0x36));
  rubber.setColorAt(0.4, QColor(0x5A, 0x5E, 0x64));
  rubber.setColorAt(1, QColor(0x14, 0x14, 0x16));
  p.setBrush(rubber);
  p.setPen(QPen(QColor(0, 0, 0, 180), 1));
  p.drawPath(antenna);
  p.restore();

  softShadow(p, r, 6, 12);
  litBox(p, r, 6, QColor(0x1E, 0x52, 0x92), QColor(0x12, 0x36, 0x66), QColor(0x08, 0x18, 0x34));
  traces(p, r, 3, QColor(0x3C, 0x78, 0xC0));
  holes(p, r);

  // Connector of the antenna: gold hexagon and barrel.
  litBox(p, QRectF(sma.x() - 6, sma.y() - 9, 26, 18), 2, QColor(0xF4, 0xD8, 0x80),
         QColor(0xB0, 0x88, 0x30), QColor(0x60, 0x48, 0x10));

  // GSM engine under its shielding can.
  const QRectF can(r.left() + r.width() * 0.36, r.top() + 22, r.width() * 0.42, r.height() * 0.52);
  // The can spans 36 to 78 percent of the width and 52 percent of the height from 22 below the
  // top. The SIM holder below it is placed from the can's bottom, so both follow r's size.
  softShadow(p, can, 2, 3, 90);
  litBox(p, can, 2, QColor(0xF2, 0xF4, 0xF6), QColor(0xA8, 0xAE, 0xB4), QColor(0x60, 0x64, 0x68));
  // The title takes the upper half after an 8-pixel inset, and the band list runs from 6 above the
  // middle down to the bottom.
  text(p, can.adjusted(0, 8, 0, -can.height() / 2), QStringLiteral("GSM/GPRS"), 13,
       QColor(0x40, 0x44, 0x4A), true);
  text(p, can.adjusted(0, can.height() / 2 - 6, 0, 0), QStringLiteral("850/900/1800/1900"), 8,
       QColor(0x50, 0x54, 0x5A));

  // SIM holder.
  const QRectF sim(r.left() + r.width() * 0.36, can.bottom() + 14, 70, 44);
  litBox(p, sim, 3, QColor(0xE0, 0xE2, 0xE4), QColor(0x9C, 0xA0, 0xA4), QColor(0x50, 0x54, 0x58));
  text(p, sim, QStringLiteral("SIM"), 12, QColor(0x50, 0x54, 0x58), true);

  chip(p, QRectF(r.left() + 44, r.top() + 84, 44, 44), 8, true, QStringLiteral("Q2"));
  led(p, QPointF(r.left() + 70, r.bottom() - 52), 3.5, QColor(0x30, 0xE0, 0x40), true);
  led(p, QPointF(r.left() + 86, r.bottom() - 52), 3.5, QColor(0xF0, 0x30, 0x28), false);
  capacitor(p, QPointF(r.right() - 44, r.bottom() - 40), 11, QColor(0x20, 0x20, 0x24));

  // Label and terminals.
  const QRectF sticker(r.left() + 20, r.bottom() - 34, 96, 20);
  litBox(p, sticker, 2, QColor(0xFF, 0xFF, 0xFF), QColor(0xE8, 0xE8, 0xE4), QColor(0x90, 0x90, 0x90));
  text(p, sticker, QStringLiteral("REDE-Z2 Arev"), 10, QColor(0x20, 0x28, 0x40), true);
  // A pitch of 22 makes an 88-pixel strip 27.5 high, 20 below the top, with its labels under the
  // screws.
  terminals(p, QPointF(r.left() + 18, r.top() + 20), {"+12", "GND", "TX", "RX"}, 22, false);
}

}  // namespace draw

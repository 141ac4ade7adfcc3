// Draws the program's pictures and writes them into the folder given as the
// only argument: the photographs as JPEG (through the program's own libjpeg
// writer), the icons as PNG. The results are committed beside this source;
// run it again after changing a drawing:
//
//   cmake --build build --target vr8q2-draw-pictures
//   build/bin/vr8q2-draw-pictures resources/images
#include "DrawIcons.h"
#include "Drawing.h"

#include "app/JpegImage.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRadialGradient>

#include <cstdio>

namespace {

constexpr int kJpegQuality = 92;

// A device on the studio table, 560 by 420 pixels.
QImage studioPhoto(void (*device)(QPainter &)) {
  QImage image = draw::canvas(560, 420, Qt::white);
  QPainter p(&image);
  draw::begin(p);
  draw::studioBackground(p, image.rect());
  device(p);
  return image;
}

QImage panelPhoto() {
  return studioPhoto([](QPainter &p) {
    draw::drawPanelBoard(p, QRectF(26, 30, 330, 360));
    draw::drawKeypad(p, QRectF(384, 92, 150, 240), false);
  });
}

QImage modulePhoto() {
  return studioPhoto([](QPainter &p) { draw::drawModule(p, QRectF(90, 150, 340, 210)); });
}

QImage splashPhoto() {
  QImage image = draw::canvas(180, 311, Qt::black);
  QPainter p(&image);
  draw::begin(p);
  QRadialGradient glow(QPointF(90, 150), 130);
  glow.setColorAt(0, QColor(0x20, 0x40, 0x78));
  glow.setColorAt(0.7, QColor(0x08, 0x10, 0x20));
  glow.setColorAt(1, Qt::black);
  p.fillRect(image.rect(), glow);
  draw::drawKeypad(p, QRectF(22, 40, 136, 218), true);
  return image;
}

QImage programIcon() {
  QImage image = draw::canvas(64, 64);
  QPainter p(&image);
  draw::begin(p);
  const qreal scale = 62.0 / 240;  // the whole keypad, upright, centred
  p.translate((64 - 150 * scale) / 2, 1);
  p.scale(scale, scale);
  draw::drawKeypad(p, QRectF(0, 0, 150, 240), true);
  return image;
}

bool writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  const bool ok = !bytes.isEmpty() && file.open(QIODevice::WriteOnly) &&
                  file.write(bytes) == bytes.size();
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  return ok;
}

bool writePng(const QDir &dir, const char *name, const QImage &image) {
  const QString path = dir.filePath(QLatin1String(name));
  const bool ok = image.save(path, "PNG");
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  return ok;
}

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: vr8q2-draw-pictures OUTPUT_FOLDER\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  bool ok = true;
  ok &= writeFile(dir.filePath("panel.jpg"), vr8::EncodeJpeg(panelPhoto(), kJpegQuality));
  ok &= writeFile(dir.filePath("module.jpg"), vr8::EncodeJpeg(modulePhoto(), kJpegQuality));
  ok &= writeFile(dir.filePath("splash.jpg"), vr8::EncodeJpeg(splashPhoto(), kJpegQuality));
  ok &= writePng(dir, "program.png", programIcon());
  for (const draw::NamedImage &icon : draw::ToolbarIcons()) ok &= writePng(dir, icon.file, icon.image);
  return ok ? 0 : 1;
}

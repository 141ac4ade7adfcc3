/*
 * Maps the Photo, ToolIcon, connection-image and tree-index cases to files under ":/pictures/".
 * Photographs go through LoadJpeg, and icons load as PNG pixmaps.
 */
#include "app/ShellPictures.h"

#include "app/JpegImage.h"

#include <QPixmap>

namespace vr8 {
namespace {

QString picture(const char *name) { return QStringLiteral(":/pictures/") + QLatin1String(name); }

// The format is given explicitly rather than guessed from the file.
QPixmap png(const char *name) { return QPixmap(picture(name), "PNG"); }

}  // namespace

QString PhotoPath(Photo photo) {
  switch (photo) {
  case Photo::Splash: return picture("splash.jpg");
  case Photo::Panel: return picture("panel.jpg");
  case Photo::Module: return picture("module.jpg");
  }
  // A Photo value outside the switch yields an empty path.
  return {};
}

QImage LoadPhoto(Photo photo) { return LoadJpeg(PhotoPath(photo)); }

QIcon LoadToolIcon(ToolIcon icon) {
  static const char *const names[] = {"tool-load.png",   "tool-save.png",   "tool-read.png",
                                      "tool-write.png",  "tool-clock.png",  "tool-events.png",
                                      "tool-stop.png",   "tool-ports.png"};
  // The table is indexed by the enum's value, so its eight names must stay in ToolIcon's order.
  return QIcon(png(names[int(icon)]));
}

QIcon LoadConnectionIcon(ConnectionImage image) {
  switch (image) {
  case kConnectionWorking: return QIcon(png("link-working.png"));
  case kConnectionSilent: return QIcon(png("link-silent.png"));
  case kConnectionClosed: break;
  }
  // kConnectionClosed and any unlisted value both get the closed picture.
  return QIcon(png("link-closed.png"));
}

QIcon LoadTreeIcon(int imageIndex) {
  // Indexes 0 and 1 are plain, and 2 and above are modified; for example, 3 gives the modified
  // pair.
  const bool modified = imageIndex >= 2;
  QIcon icon(png(modified ? "node-modified.png" : "node.png"));
  icon.addPixmap(png(modified ? "node-modified-selected.png" : "node-selected.png"),
                 QIcon::Selected);
  return icon;
}

QIcon LoadProgramIcon() { return QIcon(png("program.png")); }

}  // namespace vr8

#include "app/WindowPlacement.h"

#include "app/PageArea.h"
#include "app/SettingsStore.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace vr8 {
namespace {
const QString kMainName = QString::fromLatin1(kMainWindowRecordName);
const QString kServerName = QString::fromLatin1(kServerWindowRecordName);

// A window left where it is keeps the window manager's own placement.
void place(QWidget &window, const WindowBounds &b, bool resize) {
  if (b == BoundsOf(window)) return;
  window.move(b.left, b.top);
  if (resize) window.resize(b.width, b.height);
}

// Where the server window opens when no position is kept: at the main
// window's right edge, over its page area, so that it hides none of the
// main window's commands (menu bar, toolbar) nor the two status strips that
// tell whether the module has called.
WindowBounds overPageArea(const QWidget &window, const QWidget &mainWindow) {
  int top = 0;  // in the main window's own coordinates
  if (const auto *pages = mainWindow.findChild<const PageArea *>()) {
    top = pages->mapTo(&mainWindow, QPoint(0, 0)).y();
  } else {
    for (const QWidget *bar : mainWindow.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
      if (!bar->isVisibleTo(&mainWindow)) continue;
      if (qobject_cast<const QMenuBar *>(bar) || qobject_cast<const QToolBar *>(bar))
        top = std::max(top, bar->geometry().bottom() + 1);
    }
  }
  const QPoint corner = mainWindow.mapToGlobal(QPoint(mainWindow.width(), top));
  return {corner.x() - window.frameGeometry().width(), corner.y(), window.width(),
          window.height()};
}

}  // namespace

QRect DesktopRect() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->virtualGeometry() : QRect(0, 0, 1024, 768);
}

WindowBounds BoundsOf(const QWidget &window) {
  return {window.x(), window.y(), window.width(), window.height()};
}

void RestoreWindow(QWidget &window, std::vector<int> &columnWidths, const SettingsStore &store) {
  const auto bytes = store.ReadRegistryBytes(kMainName);
  const auto record = bytes ? DecodeMainWindowRecord(*bytes) : std::nullopt;
  const QRect desktop = DesktopRect();
  if (!window.isMaximized()) {
    const auto recorded = record ? std::optional(record->bounds) : std::nullopt;
    // A window saved on a larger screen comes back wholly on this one.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : desktop;
    place(window, KeptWithin(RestoredMainBounds(recorded, BoundsOf(window), desktop), available),
          true);
  }
  if (record) columnWidths = RestoredColumnWidths(*record, columnWidths, desktop.width());
}

void SaveWindow(const QWidget &window, const std::vector<int> &columnWidths, SettingsStore &store) {
  store.WriteRegistryBytes(kMainName,
                           EncodeMainWindowRecord(MakeMainWindowRecord(BoundsOf(window), columnWidths)));
}

void RestoreServerWindow(QWidget &window, const QWidget *mainWindow, const SettingsStore &store) {
  const auto bytes = store.ReadRegistryBytes(kServerName);
  const auto recorded = bytes ? DecodeServerWindowRecord(*bytes) : std::nullopt;
  const auto mainLeft = mainWindow ? std::optional(mainWindow->x()) : std::nullopt;
  const WindowBounds present = mainWindow ? overPageArea(window, *mainWindow) : BoundsOf(window);
  place(window, RestoredServerBounds(recorded, present, DesktopRect(), mainLeft), false);
}

void SaveServerWindow(const QWidget &window, SettingsStore &store) {
  if (window.isMaximized()) return;
  store.WriteRegistryBytes(kServerName, EncodeServerWindowRecord(BoundsOf(window)));
}

}  // namespace vr8

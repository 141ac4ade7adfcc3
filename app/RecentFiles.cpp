/*
 * Keeps the recent configuration-file paths in one settings value and mirrors them into a menu.
 * The constructor loads the stored list, trimmed to kKept, and builds the menu. add and remove
 * change the list, and then store writes it back and rebuilds the menu. Each menu entry emits
 * openRequested with its own path.
 */
#include "app/RecentFiles.h"

#include "app/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace vr8 {
namespace {

const QString kValueName = QStringLiteral("RecentFiles");

}  // namespace

// Example: files [a, b, c], path b, kept 2 becomes [a, c], then [b, a, c], then [b, a].
QStringList WithRecentFile(QStringList files, const QString &path, int kept) {
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kept) files.removeLast();
  return files;
}

RecentFiles::RecentFiles(QMenu *menu, QObject *parent) : QObject(parent), menu_(menu) {
  QSettings settings = OpenSettingsKey();
  files_ = settings.value(kValueName).toStringList().mid(0, kKept);
  rebuild();
}

void RecentFiles::add(const QString &path) {
  // Making the path absolute keeps one file reached by different relative paths from appearing
  // twice.
  files_ = WithRecentFile(files_, QFileInfo(path).absoluteFilePath(), kKept);
  store();
}

void RecentFiles::remove(const QString &path) {
  files_.removeAll(path);
  store();
}

void RecentFiles::store() {
  QSettings settings = OpenSettingsKey();
  settings.setValue(kValueName, files_);
  rebuild();
}

void RecentFiles::rebuild() {
  menu_->clear();
  // An empty list leaves the menu disabled.
  menu_->setEnabled(!files_.isEmpty());
  for (int i = 0; i < files_.size(); ++i) {
    const QString path = files_[i];
    // "&1 site.r8j (folder)": a digit to choose by keyboard, the name first.
    const QFileInfo info(path);
    QAction *item = menu_->addAction(QStringLiteral("&%1 %2   (%3)")
                                         .arg(i + 1)
                                         .arg(info.fileName(),
                                              QDir::toNativeSeparators(info.absolutePath())));
    // The path is captured by value, so each action emits the path it was built for.
    connect(item, &QAction::triggered, this, [this, path] { Q_EMIT openRequested(path); });
  }
}

}  // namespace vr8

/*
 * Accepts a drag only when it carries exactly one local file whose name ends in .r8j, in any
 * letter case. When that file is dropped, the filter emits its path so the window can open it.
 */
#include "app/FileDrop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace vr8 {

QString DroppedConfigFile(const QMimeData *data) {
  // Two or more files, no URLs at all, or a missing mime data object all yield empty.
  if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl url = data->urls().constFirst();
  if (!url.isLocalFile()) return {};
  const QString path = url.toLocalFile();
  return path.endsWith(QStringLiteral(".r8j"), Qt::CaseInsensitive) ? path : QString();
}

FileDrop::FileDrop(QWidget *window) : QObject(window) {
  window->setAcceptDrops(true);
  window->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::DragEnter) {
    auto *drag = static_cast<QDragEnterEvent *>(event);
    if (!DroppedConfigFile(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
    // The drag event is consumed either way; without acceptProposedAction the cursor shows the
    // drop as refused.
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto *drop = static_cast<QDropEvent *>(event);
    const QString path = DroppedConfigFile(drop->mimeData());
    if (!path.isEmpty()) {
      drop->acceptProposedAction();
      Q_EMIT dropped(path);
    }
    // A refused drop is swallowed too, so the window itself never handles it.
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vr8

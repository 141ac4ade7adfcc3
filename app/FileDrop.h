#pragma once
#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace vr8 {

// The one local .r8j file of a drag, or empty when the drag holds anything else.
QString DroppedConfigFile(const QMimeData *data);

// Lets a .r8j file be dropped onto a window: the window accepts the drag of
// exactly one such file and asks for it to be opened when dropped.
class FileDrop : public QObject {
  Q_OBJECT
public:
  explicit FileDrop(QWidget *window);

Q_SIGNALS:
  void dropped(const QString &path);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vr8

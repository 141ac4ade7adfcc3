#pragma once
#include <QDialog>

class QTreeWidget;
class QPushButton;

namespace vr8 {

// "Kopie zapasowe": every automatic backup, newest first, with the device,
// its identifier and the time; "Otwórz" opens the chosen one.
class BackupsDialog : public QDialog {
  Q_OBJECT
public:
  BackupsDialog(const QString &folder, QWidget *parent = nullptr);

  // The chosen backup's path, once the dialog was accepted.
  QString chosenPath() const;
  QTreeWidget *list() const { return list_; }

private:
  QTreeWidget *list_;
  QPushButton *open_;
};

}  // namespace vr8

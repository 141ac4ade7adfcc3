#pragma once
#include <QDialog>

class QTreeWidget;
class QPushButton;

namespace vr8 {

// "Kopie zapasowe": every automatic backup, newest first, with the time, the
// device, its identifier and whether it was taken after a read or before a
// write. "Przywróć…" puts the chosen one back through the compare dialog;
// "Otwórz" opens it in place of that device's images.
class BackupsDialog : public QDialog {
  Q_OBJECT
public:
  BackupsDialog(const QString &folder, QWidget *parent = nullptr);

  enum class Choice { Open, Restore };
  // The chosen backup's path and what to do with it, once the dialog was accepted.
  QString chosenPath() const;
  Choice choice() const { return choice_; }
  QTreeWidget *list() const { return list_; }
  QPushButton *restoreButton() const { return restore_; }

private:
  QTreeWidget *list_;
  QPushButton *open_;
  QPushButton *restore_;
  Choice choice_ = Choice::Open;
};

}  // namespace vr8

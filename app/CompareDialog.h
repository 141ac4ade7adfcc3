#pragma once
#include "images/ConfigCompare.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace vr8 {

class FileDialogs;
class PageServices;

// "Porównaj": the current configuration beside another .r8j file, a backup
// or what the devices hold (the pending edits), one row per setting whose
// shown values differ, filtered by device and page. The ticked rows on view
// take the other side's values into the current images as pending edits
// (one step of undo).
class CompareDialog : public QDialog {
  Q_OBJECT
public:
  // `backupFolder` is where "Kopia zapasowa…" looks; files are chosen
  // through `dialogs`, starting in `dataFolder`.
  CompareDialog(PageServices &services, FileDialogs &dialogs, const QString &dataFolder,
                const QString &backupFolder, QWidget *parent = nullptr);

  // What the current configuration is compared with.
  void compareWithBaselines();
  // A file, or a backup of one device; a file that cannot be loaded is
  // refused with the reason (false).
  bool compareWithFile(const QString &path, std::optional<Device> only = std::nullopt);
  // A backup of `device` put back: compared with it, every difference ticked,
  // so that "Zastosuj zaznaczone" and a write restore it.
  bool restoreBackup(const QString &path, Device device);

  QTreeWidget *rows() const { return rows_; }
  QComboBox *deviceFilter() const { return device_; }
  QComboBox *pageFilter() const { return page_; }
  QPushButton *applyButton() const { return apply_; }
  // Ticks or clears every row on view.
  void tickShown(bool ticked);
  // Applies the ticked rows on view; returns the refusals.
  QStringList applyTicked();

Q_SIGNALS:
  // The current images took values: the page on view shows them again.
  void applied();

private:
  void chooseFile();
  void chooseBackup();
  // Compares anew with the same other side and fills the rows.
  void compareAgain();
  void fillPages();
  void applyFilters();
  void showCount();

  PageServices &services_;
  FileDialogs &dialogs_;
  const QString dataFolder_, backupFolder_;
  std::optional<DeviceModel> other_;  // none: the baselines
  std::optional<Device> only_;
  std::vector<FieldDifference> found_;

  QLabel *source_;  // cut to the dialog's width, the whole name in its tooltip
  QComboBox *device_;
  QComboBox *page_;
  QTreeWidget *rows_;
  QLabel *count_;
  QLabel *refusals_;
  QPushButton *apply_;
};

}  // namespace vr8

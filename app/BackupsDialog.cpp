/*
 * Lists the backups found in a folder in a dialog, one row per entry from ListBackups. Each row
 * keeps its backup's path in the first column's user data, and chosenPath reads that back from the
 * current row once the dialog closes. The two accept buttons record which action was wanted in
 * choice_ before the button box accepts. Both buttons are enabled only while some row is current.
 */
#include "app/BackupsDialog.h"

#include "images/DeviceBackups.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vr8 {

BackupsDialog::BackupsDialog(const QString &folder, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("backupsDialog"));
  setWindowTitle(tr("Kopie zapasowe"));
  resize(640, 420);
  auto *layout = new QVBoxLayout(this);
  auto *where = new QLabel(tr("Kopie robione po każdym odczycie i przed każdym zapisem, "
                                          "w folderze:\n%1")
                               .arg(QDir::toNativeSeparators(folder)),
                           this);
  where->setTextInteractionFlags(Qt::TextSelectableByMouse);
  where->setWordWrap(true);
  layout->addWidget(where);

  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("backupList"));
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({tr("Data i godzina"), tr("Urządzenie"),
                          tr("Identyfikator"), tr("Kopia zrobiona")});
  const QLocale locale;
  for (const BackupEntry &entry : ListBackups(folder)) {
    auto *row = new QTreeWidgetItem(list_);
    row->setText(0, locale.toString(entry.when, QStringLiteral("yyyy-MM-dd  HH:mm:ss")));
    row->setText(1, DeviceWord(entry.device));
    // An identifier stored as the literal "bez-numeru" is shown as "(brak)".
    row->setText(2, entry.identifier == u"bez-numeru" ? tr("(brak)") : entry.identifier);
    // A backup of unknown kind shows a dash, not an empty cell.
    row->setText(3, entry.kind == BackupKind::Unknown ? QStringLiteral("—") : BackupKindWords(entry.kind));
    // The full path goes in UserRole; chosenPath returns it, and the tooltip shows it with native
    // separators.
    row->setData(0, Qt::UserRole, entry.path);
    row->setToolTip(0, QDir::toNativeSeparators(entry.path));
  }
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(list_, 1);
  // With no rows there is no current item, so the buttons below start disabled and the "none yet"
  // label is added.
  if (list_->topLevelItemCount() == 0) {
    auto *none = new QLabel(tr("Nie ma jeszcze żadnej kopii."), this);
    none->setObjectName(QStringLiteral("noBackups"));
    layout->addWidget(none);
  } else {
    // The first row is made current, so Restore and Open work without a click.
    list_->setCurrentItem(list_->topLevelItem(0));
  }

  auto *buttons = new QDialogButtonBox(this);
  restore_ = buttons->addButton(tr("&Przywróć…"), QDialogButtonBox::AcceptRole);
  restore_->setObjectName(QStringLiteral("restoreBackup"));
  restore_->setToolTip(tr("Porównuje kopię z bieżącą konfiguracją, z zaznaczonymi "
                          "wszystkimi różnicami: po „Zastosuj zaznaczone” zapisz je w urządzeniu"));
  open_ = buttons->addButton(tr("&Otwórz"), QDialogButtonBox::AcceptRole);
  open_->setObjectName(QStringLiteral("openBackup"));
  open_->setToolTip(tr("Wczytuje kopię w miejsce konfiguracji tego urządzenia; "
                       "drugie urządzenie i bieżący plik zostają"));
  buttons->addButton(tr("&Anuluj"), QDialogButtonBox::RejectRole);
  for (QPushButton *b : {restore_, open_}) b->setEnabled(list_->currentItem() != nullptr);
  layout->addWidget(buttons);
  // choice_ records which accept button was clicked; when the dialog is accepted by a
  // double-click, choice_ is set to Open there.
  connect(restore_, &QPushButton::clicked, this, [this] { choice_ = Choice::Restore; });
  connect(open_, &QPushButton::clicked, this, [this] { choice_ = Choice::Open; });
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double-click works as Open: it sets the choice and accepts at once.
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
    choice_ = Choice::Open;
    accept();
  });
  // Keeps both buttons enabled exactly while some row is current.
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
    for (QPushButton *b : {restore_, open_}) b->setEnabled(current != nullptr);
  });
}

// Returns an empty string when no row is current; callers check for that.
QString BackupsDialog::chosenPath() const {
  const QTreeWidgetItem *row = list_->currentItem();
  return row ? row->data(0, Qt::UserRole).toString() : QString();
}

}  // namespace vr8

/*
 * Shows one row for each FieldDifference between the current model and another side. That side is
 * either a loaded file or backup (other_), or, when there is none, the devices' baselines through
 * PendingEdits. compareAgain recomputes found_ and rebuilds the tree, and each row stores its
 * index into found_; fillPages, applyFilters, showCount and applyTicked use that index to reach
 * the field. Filters only hide rows, and ticking and applying act only on rows on view. Applying
 * hands the chosen differences to PageServices, shows any refusals, emits applied and compares
 * again with the same other side.
 */
#include "app/CompareDialog.h"

#include "app/BackupsDialog.h"
#include "app/FileCommands.h"
#include "images/ConfigFile.h"
#include "images/DeviceBackups.h"
#include "images/ShownTexts.h"
#include "binding/PageServices.h"
#include "report/ReportRows.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vr8 {
namespace {

// The column order of the tree; kColumns is their count. The kDevice column also holds each row's
// tick box and its index into found_.
enum Column { kDevice, kPage, kCaption, kCurrent, kOther, kKey, kColumns };

// The name of what is compared: as wide as the dialog lets it be, cut with
// "…" in the middle when longer, the whole name in its tooltip. However long
// a backup's or a file's name, the dialog stays within a small screen.
class ElidedLabel : public QLabel {
public:
  using QLabel::QLabel;
  // A minimum width of zero lets the layout shrink the label as far as it needs; only the height
  // is kept.
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }
  QSize sizeHint() const override {
    // Asks for at most 320 pixels; the stretch factor it is added with gives it any width left
    // over.
    return {qMin(QLabel::sizeHint().width(), 320), QLabel::sizeHint().height()};
  }

protected:
  // The text is drawn elided to the current contents width, while text() keeps the whole name for
  // the tooltip and callers.
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width()));
  }
};

QPushButton *button(const QString &text, const char *name, QWidget *parent) {
  auto *b = new QPushButton(text, parent);
  b->setObjectName(QLatin1String(name));
  // With autoDefault off, Enter does not press these buttons. restoreBackup makes apply_ the
  // default explicitly.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

CompareDialog::CompareDialog(PageServices &services, FileDialogs &dialogs,
                             const QString &dataFolder, const QString &backupFolder,
                             QWidget *parent)
    : QDialog(parent), services_(services), dialogs_(dialogs), dataFolder_(dataFolder),
      backupFolder_(backupFolder) {
  setObjectName(QStringLiteral("compareDialog"));
  setWindowTitle(tr("Porównanie konfiguracji"));
  resize(900, 560);
  auto *layout = new QVBoxLayout(this);

  auto *sources = new QHBoxLayout;
  sources->addWidget(new QLabel(tr("Bieżąca konfiguracja porównana z:"), this));
  source_ = new ElidedLabel(this);
  source_->setObjectName(QStringLiteral("compareSource"));
  QFont bold = source_->font();
  bold.setBold(true);
  source_->setFont(bold);
  sources->addWidget(source_, 1);
  QPushButton *file = button(tr("Plik…"), "compareFile", this);
  QPushButton *backup = button(tr("Kopia zapasowa…"), "compareBackup", this);
  QPushButton *devices = button(tr("Stan urządzeń"), "compareBaselines", this);
  devices->setToolTip(tr("To, co urządzenia mają zapisane: zmiany jeszcze nie wysłane"));
  for (QPushButton *b : {file, backup, devices}) sources->addWidget(b);
  layout->addLayout(sources);

  auto *filters = new QHBoxLayout;
  device_ = new QComboBox(this);
  device_->setObjectName(QStringLiteral("deviceFilter"));
  device_->addItem(tr("Wszystkie"));
  // Each device item carries the device as an int. "Wszystkie" has no data, so an invalid
  // currentData means "all devices" in fillPages and applyFilters.
  for (Device d : {Device::Panel, Device::Module})
    device_->addItem(DeviceTitle(d), QVariant::fromValue(int(d)));
  page_ = new QComboBox(this);
  page_->setObjectName(QStringLiteral("pageFilter"));
  page_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  filters->addWidget(new QLabel(tr("Urządzenie:"), this));
  filters->addWidget(device_);
  filters->addSpacing(12);
  filters->addWidget(new QLabel(tr("Strona:"), this));
  filters->addWidget(page_);
  filters->addStretch(1);
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("compareCount"));
  filters->addWidget(count_);
  layout->addLayout(filters);

  rows_ = new QTreeWidget(this);
  rows_->setObjectName(QStringLiteral("compareRows"));
  rows_->setRootIsDecorated(false);
  rows_->setAlternatingRowColors(true);
  rows_->setColumnCount(kColumns);
  rows_->header()->setSectionResizeMode(QHeaderView::Interactive);
  layout->addWidget(rows_, 1);

  refusals_ = new QLabel(this);
  refusals_->setObjectName(QStringLiteral("compareRefusals"));
  refusals_->setWordWrap(true);
  refusals_->setStyleSheet(QStringLiteral("color: #a00000"));
  refusals_->hide();
  layout->addWidget(refusals_);

  auto *buttons = new QDialogButtonBox(this);
  QPushButton *all = button(tr("Zaznacz wszystkie"), "tickAll", this);
  QPushButton *none = button(tr("Odznacz wszystkie"), "tickNone", this);
  apply_ = button(tr("Zastosuj zaznaczone"), "applyTicked", this);
  apply_->setToolTip(tr("Zaznaczone wartości trafiają do bieżącej konfiguracji jako "
                        "zmiany do wysłania; Edycja > Cofnij je wycofuje"));
  buttons->addButton(all, QDialogButtonBox::ActionRole);
  buttons->addButton(none, QDialogButtonBox::ActionRole);
  buttons->addButton(apply_, QDialogButtonBox::ApplyRole);
  buttons->addButton(tr("Zamknij"), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);

  connect(file, &QPushButton::clicked, this, &CompareDialog::chooseFile);
  connect(backup, &QPushButton::clicked, this, &CompareDialog::chooseBackup);
  connect(devices, &QPushButton::clicked, this, &CompareDialog::compareWithBaselines);
  // The pages are refilled first, so the page list holds only the chosen device's pages before the
  // rows are filtered.
  connect(device_, &QComboBox::activated, this, [this] {
    fillPages();
    applyFilters();
  });
  connect(page_, &QComboBox::activated, this, &CompareDialog::applyFilters);
  connect(all, &QPushButton::clicked, this, [this] { tickShown(true); });
  connect(none, &QPushButton::clicked, this, [this] { tickShown(false); });
  connect(apply_, &QPushButton::clicked, this, &CompareDialog::applyTicked);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Fires when the user ticks a row. Programmatic changes run under a QSignalBlocker and call
  // showCount themselves.
  connect(rows_, &QTreeWidget::itemChanged, this, &CompareDialog::showCount);

  // The dialog opens on the pending edits, compared with what the devices hold.
  compareWithBaselines();
}

void CompareDialog::compareWithBaselines() {
  refusals_->hide();
  // Clearing other_ makes compareAgain use PendingEdits and label the last column "W urządzeniu".
  other_.reset();
  only_.reset();
  source_->setText(tr("stanem urządzeń (zmiany oczekujące na zapis)"));
  source_->setToolTip(source_->text());
  compareAgain();
}

bool CompareDialog::compareWithFile(const QString &path, std::optional<Device> only) {
  DeviceModel other;
  // When the file cannot be loaded, an error is shown and the previous comparison stays as it was.
  if (const FileResult r = LoadImages(other, path); !r) {
    dialogs_.showError(this, r.error);
    return false;
  }
  refusals_->hide();  // what was said of the other side before
  other_ = other;
  only_ = only;
  // A backup is named by its device and file name; a plain file by its file name only. The full
  // path goes in the tooltip.
  source_->setText(only ? tr("kopią zapasową (%1) %2")
                              .arg(DeviceWord(*only), QFileInfo(path).fileName())
                        : QFileInfo(path).fileName());
  source_->setToolTip(QDir::toNativeSeparators(path));
  compareAgain();
  return true;
}

bool CompareDialog::restoreBackup(const QString &path, Device device) {
  // When loading fails nothing is ticked and the dialog keeps its old state.
  if (!compareWithFile(path, device)) return false;
  tickShown(true);
  // The red style is cleared so that this hint reads as plain text; applyTicked sets red again for
  // refusals.
  refusals_->setStyleSheet({});
  refusals_->setText(tr("Przywracanie kopii: zaznaczono wszystkie różnice. "
                        "„Zastosuj zaznaczone” przenosi je do konfiguracji, "
                        "a zapis w urządzeniu (%1) kończy przywracanie.")
                         .arg(DeviceWord(device)));
  refusals_->show();
  // Enter now presses "Zastosuj zaznaczone", and the button has the focus.
  apply_->setDefault(true);
  apply_->setFocus();
  return true;
}

void CompareDialog::chooseFile() {
  const QString path = dialogs_.openFile(this, dataFolder_);
  // An empty path means the file dialog was cancelled.
  if (!path.isEmpty()) compareWithFile(path);
}

void CompareDialog::chooseBackup() {
  BackupsDialog dialog(backupFolder_, this);
  if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().isEmpty()) return;
  // The device is taken from the backup's file name. When the name does not parse, the file is
  // compared whole, even if Restore was chosen.
  const auto entry = ParseBackupFileName(QFileInfo(dialog.chosenPath()).fileName());
  if (entry && dialog.choice() == BackupsDialog::Choice::Restore)
    restoreBackup(dialog.chosenPath(), entry->device);
  else
    compareWithFile(dialog.chosenPath(), entry ? std::optional(entry->device) : std::nullopt);
}

void CompareDialog::compareAgain() {
  const DeviceModel &current = services_.model;
  // With another side, the two models are compared, limited to only_ when it is set; without one,
  // the current model's pending edits are listed.
  found_ = other_ ? CompareConfigurations(current, *other_, only_) : PendingEdits(current);
  rows_->setHeaderLabels({tr("Urządzenie"), tr("Strona"),
                          tr("Ustawienie"), tr("Bieżąca wartość"),
                          other_ ? tr("Wartość porównywana")
                                 : tr("W urządzeniu"),
                          tr("Klucz")});
  // Stops itemChanged from calling showCount for every row built. The block lasts until the
  // function returns, and applyFilters counts once at the end.
  const QSignalBlocker quiet(rows_);
  rows_->clear();
  for (std::size_t i = 0; i < found_.size(); ++i) {
    const FieldDifference &d = found_[i];
    auto *row = new QTreeWidgetItem(rows_);
    row->setText(kDevice, DeviceTitle(d.field->device));
    row->setText(kPage, ShownText(FieldPage(*d.field)));
    row->setText(kCaption, ShownText(d.field->caption));
    row->setText(kCurrent, ShownReadableValue(*d.field, d.current));
    row->setText(kOther, ShownReadableValue(*d.field, d.other));
    row->setText(kKey, d.field->key);
    // Every row starts unticked, and the index stored beside the tick lets later steps find its
    // FieldDifference even after rows are hidden.
    row->setCheckState(kDevice, Qt::Unchecked);
    row->setData(kDevice, Qt::UserRole, int(i));
  }
  for (int c = 0; c < kColumns; ++c) rows_->resizeColumnToContents(c);
  // Caption and value columns are capped at 220 pixels so that long values do not push the key
  // column off the dialog.
  for (int c : {kCaption, kCurrent, kOther}) rows_->setColumnWidth(c, qMin(rows_->columnWidth(c), 220));
  fillPages();
  applyFilters();
}

void CompareDialog::fillPages() {
  // The chosen page is remembered by its text, because the list is rebuilt and its indexes change.
  const QString chosen = page_->currentIndex() > 0 ? page_->currentText() : QString();
  const QVariant device = device_->currentData();
  page_->clear();
  page_->addItem(tr("Wszystkie"));
  for (const FieldDifference &d : found_) {
    // Pages of the other device are left out when a device is chosen.
    if (device.isValid() && int(d.field->device) != device.toInt()) continue;
    const QString page = ShownText(FieldPage(*d.field));
    // Each page name appears once, however many differences it has.
    if (page_->findText(page) < 0) page_->addItem(page);
  }
  // The old page is chosen again if it is still listed. Otherwise findText gives -1, and qMax
  // turns that into 0, "Wszystkie".
  page_->setCurrentIndex(qMax(0, page_->findText(chosen)));
}

void CompareDialog::applyFilters() {
  const QVariant device = device_->currentData();
  const QString page = page_->currentIndex() > 0 ? page_->currentText() : QString();
  for (int i = 0; i < rows_->topLevelItemCount(); ++i) {
    QTreeWidgetItem *row = rows_->topLevelItem(i);
    // The row's stored index leads back to its difference, whatever the tree's order or hidden
    // rows.
    const Field &f = *found_[row->data(kDevice, Qt::UserRole).toInt()].field;
    const bool shown = (!device.isValid() || int(f.device) == device.toInt()) &&
                       (page.isEmpty() || ShownText(FieldPage(f)) == page);
    row->setHidden(!shown);
  }
  showCount();
}

void CompareDialog::showCount() {
  int shown = 0, ticked = 0;
  for (int i = 0; i < rows_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *row = rows_->topLevelItem(i);
    if (row->isHidden()) continue;
    ++shown;
    // Only rows on view are counted, both as shown and as ticked.
    ticked += row->checkState(kDevice) == Qt::Checked;
  }
  // For example, 12 differences with a device filter showing 5, of which 2 are ticked, read
  // "Różnic: 12 (pokazane: 5, zaznaczone: 2)".
  count_->setText(found_.empty() ? tr("Brak różnic")
                                 : tr("Różnic: %1 (pokazane: %2, zaznaczone: %3)")
                                       .arg(found_.size())
                                       .arg(shown)
                                       .arg(ticked));
  // Apply is possible only while at least one row on view is ticked.
  apply_->setEnabled(ticked > 0);
}

void CompareDialog::tickShown(bool ticked) {
  {
    // The blocker is scoped so that signals are back on before showCount recounts.
    const QSignalBlocker quiet(rows_);
    for (int i = 0; i < rows_->topLevelItemCount(); ++i)
      if (QTreeWidgetItem *row = rows_->topLevelItem(i); !row->isHidden())
        row->setCheckState(kDevice, ticked ? Qt::Checked : Qt::Unchecked);
  }
  showCount();
}

QStringList CompareDialog::applyTicked() {
  std::vector<FieldDifference> chosen;
  for (int i = 0; i < rows_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *row = rows_->topLevelItem(i);
    // Ticked rows that a filter hides are not applied.
    if (!row->isHidden() && row->checkState(kDevice) == Qt::Checked)
      chosen.push_back(found_[row->data(kDevice, Qt::UserRole).toInt()]);
  }
  // With nothing chosen, nothing is applied and no signal is sent.
  if (chosen.empty()) return {};
  // The description passed with the change depends on whether values come from another side or
  // pending edits are undone.
  const QString what = other_ ? tr("wartości z porównania")
                              : tr("wycofanie zmian z porównania");
  const QStringList refusals = services_.apply(chosen, what);
  // The red style is set again because restoreBackup may have cleared it.
  refusals_->setStyleSheet(QStringLiteral("color: #a00000"));
  refusals_->setText(refusals.isEmpty() ? QString()
                                        : tr("Nie przyjęto:\n") + refusals.join(u'\n'));
  // The refusal label shows only when something was refused.
  refusals_->setVisible(!refusals.isEmpty());
  Q_EMIT applied();
  // Rebuilds with the same other side, so every tick and filter count starts over from the new
  // differences.
  compareAgain();
  return refusals;
}

}  // namespace vr8

/*
 * A modal dialog for choosing a Contact ID event code and its partition and number fields. Each
 * showing the program asks for copies chosen_ into edited_ and fills the group combo, code list
 * and spin boxes from it. Picking a code or changing a spin box updates edited_ and the large code
 * text at once. Only OK copies edited_ back into chosen_, so Cancel leaves the caller's value as
 * it was.
 */
#include "cid/CidBrowser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vr8 {

namespace {

// DigitsSpinBox takes its range from these: two digits give 0..99, and any other count 0..999.
constexpr int kPartitionDigits = 2, kNumberDigits = 3;
constexpr int kShownEntryLength = 99;  // the entry without its kind letter

// A spin box that shows its value with leading zeros ("05", "007").
class DigitsSpinBox : public QSpinBox {
public:
  DigitsSpinBox(int digits, QWidget *parent) : QSpinBox(parent), digits_(digits) {
    setRange(0, digits == kPartitionDigits ? 99 : 999);
  }

protected:
  QString textFromValue(int value) const override {
    return QString::number(value).rightJustified(digits_, u'0');
  }

private:
  int digits_;
};

}  // namespace

CidBrowser::CidBrowser(const CodeList &codes, QWidget *parent) : QDialog(parent), list_(codes) {
  setObjectName(QStringLiteral("FormCID"));
  setWindowTitle(QCoreApplication::translate("CidBrowser", "Kod CID"));
  setModal(true);

  // The sample code is shown only until prepare() replaces it when the dialog is shown.
  codeText_ = new QLabel(CidCodeText(1, 222, 33, 444), this);
  codeText_->setObjectName(QStringLiteral("Panel_kod"));
  codeText_->setAlignment(Qt::AlignCenter);
  codeText_->setFrameShape(QFrame::Panel);
  codeText_->setFrameShadow(QFrame::Sunken);
  QFont big = codeText_->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  codeText_->setFont(big);

  groups_ = new QComboBox(this);
  groups_->setObjectName(QStringLiteral("CB_grupa"));
  // The combo's index is the group number used by showGroup and CidGroupOfCode, so the groups must
  // be added in kCidGroups order.
  for (const CidGroup &g : kCidGroups) groups_->addItem(QCoreApplication::translate("CidCodes", g.name));
  codes_ = new QListWidget(this);
  codes_->setObjectName(QStringLiteral("LB_kody"));
  codes_->setSelectionMode(QAbstractItemView::SingleSelection);
  codes_->setMinimumSize(420, 260);

  partitionCaption_ = new QLabel(this);
  numberCaption_ = new QLabel(this);
  partition_ = new DigitsSpinBox(kPartitionDigits, this);
  partition_->setObjectName(QStringLiteral("SE_strefa"));
  number_ = new DigitsSpinBox(kNumberDigits, this);
  number_->setObjectName(QStringLiteral("SE_numer"));

  auto *buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QDialogButtonBox::Ok);
  ok_->setText(QStringLiteral("OK"));
  QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setText(QCoreApplication::translate("CidBrowser", "Anuluj"));

  auto *layout = new QGridLayout(this);
  layout->addWidget(codeText_, 0, 0, 1, 2);
  layout->addWidget(new QLabel(QCoreApplication::translate("CidBrowser", "Grupa"), this), 1, 0, 1, 2);
  layout->addWidget(groups_, 2, 0, 1, 2);
  layout->addWidget(new QLabel(QCoreApplication::translate("CidBrowser", "Zdarzenie"), this), 3, 0, 1, 2);
  layout->addWidget(codes_, 4, 0, 1, 2);
  layout->addWidget(partitionCaption_, 5, 0);
  layout->addWidget(numberCaption_, 5, 1);
  layout->addWidget(partition_, 6, 0);
  layout->addWidget(number_, 6, 1);
  layout->addWidget(buttons, 7, 0, 1, 2);
  // The captions keep their line when they are empty.
  for (QLabel *caption : {partitionCaption_, numberCaption_})
    caption->setMinimumHeight(caption->fontMetrics().height());

  // activated fires only on a user's choice; prepare sets the index itself and calls showGroup
  // directly.
  connect(groups_, &QComboBox::activated, this, &CidBrowser::showGroup);
  connect(codes_, &QListWidget::itemSelectionChanged, this, &CidBrowser::codePicked);
  connect(partition_, &QSpinBox::valueChanged, this,
          [this](int value) { storeNumberField(partition_, edited_.partition, value); });
  connect(number_, &QSpinBox::valueChanged, this,
          [this](int value) { storeNumberField(number_, edited_.number, value); });
  // Only OK commits: edited_ becomes chosen_ before the dialog is accepted.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    chosen_ = edited_;
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CidBrowser::showEvent(QShowEvent *event) {
  // A spontaneous show, such as the window system restoring the dialog, keeps what the user was
  // editing; only a show by the program starts afresh.
  if (!event->spontaneous()) prepare();
  QDialog::showEvent(event);
}

// Every showing starts from the caller's caption and report.
void CidBrowser::prepare() {
  setWindowTitle(caption_ + QStringLiteral(" - ") + QCoreApplication::translate("CidBrowser", "kod CID"));
  edited_ = chosen_;
  showCode();
  const int group = CidGroupOfCode(edited_.code);
  groups_->setCurrentIndex(group);
  showGroup(group);
  // A field that arrives as kCidFieldUnused stays disabled for the whole showing, whichever code
  // is picked.
  partitionAllowed_ = edited_.partition != kCidFieldUnused;
  numberAllowed_ = edited_.number != kCidFieldUnused;
  {
    // Blocked so that the shown 0 of an unused field does not reach storeNumberField and overwrite
    // kCidFieldUnused in edited_.
    const QSignalBlocker quietPartition(partition_), quietNumber(number_);
    partition_->setValue(partitionAllowed_ ? edited_.partition : 0);
    number_->setValue(numberAllowed_ ? edited_.number : 0);
  }
  // codePicked reads the selection that showGroup made. If the edited code is not in its group's
  // list, nothing is selected, code and qualifier become 0, and OK is disabled.
  codePicked();
}

// Lists the group's codes and selects the one being edited, if listed.
void CidBrowser::showGroup(int group) {
  // Blocked so that clearing and refilling the list does not run codePicked on each change;
  // prepare and codePicked's own caller deal with the selection afterwards.
  const QSignalBlocker quiet(codes_);
  codes_->clear();
  for (const QString &entry : CidGroupEntries(list_, group)) {
    auto *item = new QListWidgetItem(entry.left(kShownEntryLength).trimmed(), codes_);
    item->setData(Qt::UserRole, entry);
    // The first entry matching both code and qualifier is selected; any later duplicate stays
    // unselected.
    if (!codes_->currentItem() && EntryCode(entry) == edited_.code &&
        EntryQualifier(entry) == edited_.qualifier) {
      codes_->setCurrentItem(item);
      item->setSelected(true);
    }
  }
  // A current item that is not selected is dropped, so the list shows no highlight and OK stays
  // disabled.
  if (!codes_->currentItem() || !codes_->currentItem()->isSelected()) codes_->setCurrentRow(-1);
  ok_->setEnabled(!codes_->selectedItems().isEmpty());
  showCode();
}

// The picked code becomes the edited one, and its kind says which number
// fields apply.
void CidBrowser::codePicked() {
  const QList<QListWidgetItem *> picked = codes_->selectedItems();
  const QString entry = picked.isEmpty() ? QString() : picked.first()->data(Qt::UserRole).toString();
  edited_.code = EntryCode(entry).value_or(0);
  edited_.qualifier = EntryQualifier(entry).value_or(0);
  ok_->setEnabled(!picked.isEmpty());
  showCode();

  // With nothing picked, the kind is taken as 'x'.
  const CidNumberFields fields = CidNumberFieldsOf(picked.isEmpty() ? QChar(u'x') : EntryKind(entry));
  partitionCaption_->setText(fields.partitionCaption);
  numberCaption_->setText(fields.numberCaption);
  const QSignalBlocker quietPartition(partition_), quietNumber(number_);
  // A box is enabled only when the code's kind uses the field and the field was allowed on entry.
  // A disabled box shows 0, while the blocked signals leave edited_ holding its value.
  partition_->setEnabled(fields.partition && partitionAllowed_);
  partition_->setValue(partition_->isEnabled() ? edited_.partition : 0);
  number_->setEnabled(fields.number && numberAllowed_);
  number_->setValue(number_->isEnabled() ? edited_.number : 0);
}

void CidBrowser::storeNumberField(QSpinBox *box, int &value, int typed) {
  // Changes of a disabled box are ignored, so its shown 0 never replaces the value in edited_.
  if (!box->isEnabled()) return;
  value = typed;
  showCode();
}

void CidBrowser::showCode() {
  codeText_->setText(CidCodeText(edited_.qualifier, edited_.code, edited_.partition, edited_.number));
}

}  // namespace vr8

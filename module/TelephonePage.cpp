/*
 * Builds the "Telefon GSM" page: a heading over two columns, the left stacking the GSM, GPRS and
 * identifier boxes, the right the notification-telephone table, the restart and USSD frame and the
 * CLIP box. Each editor comes from an EditorPage helper given a field key and a control name. The
 * telephone table is a FieldTableModel whose seven rows are keyed from kPhoneRows. Its number
 * cells are typed, while its confirmation cells are shown through MarkText and flipped by the
 * grid's toggle callback through the binder.
 */
#include "module/TelephonePage.h"

#include "binding/FieldGrid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vr8 {

namespace {

// Column 0 carries only the row label, so the number and its confirmation mark sit in columns 1
// and 2. The keys, both callbacks and the widths {30, 140, 64} all assume this order.
constexpr int kNumberColumn = 1, kConfirmColumn = 2;
// Rows of the telephone table as the field keys name them, and as it heads them.
const char *const kPhoneRows[] = {"a", "u1", "u2", "u3", "u4", "u5", "s"};
// Same count and order as kPhoneRows, since row r is keyed from kPhoneRows[r] and the list is
// handed whole to setRowLabels. A row added to one list must be added to the other.
const QStringList kPhoneRowLabels{QStringLiteral("  A"), QStringLiteral(" U1"), QStringLiteral(" U2"),
                                  QStringLiteral(" U3"), QStringLiteral(" U4"), QStringLiteral(" U5"),
                                  QStringLiteral("  S")};

// An edit as wide as `characters` digits, plus its frame.
void fitWidth(QLineEdit *edit, int characters) {
  // The width is the advance of that many zeros plus 14 pixels. For the PIN, 6 gives the width of
  // "000000" + 14. The width is fixed, so the form never stretches these edits.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(characters, u'0')) + 14);
}

}  // namespace

TelephonePage::TelephonePage(PageServices &services, QWidget *parent) : EditorPage(services, parent) {
  setObjectName(QStringLiteral("telephonePage"));
  auto *page = new QGridLayout(this);
  page->setContentsMargins(8, 6, 8, 6);
  page->setSpacing(8);
  // The heading spans both columns and shows the translated title in capitals.
  page->addWidget(heading(QCoreApplication::translate("TelephonePage", "Telefon GSM").toUpper()), 0, 0, 1, 2);
  auto *left = new QVBoxLayout;
  left->addWidget(buildGsm());
  left->addWidget(buildGprs());
  left->addWidget(buildIdentifier());
  left->addStretch();
  auto *right = new QVBoxLayout;
  right->addWidget(buildPhones());
  right->addWidget(buildRestart());
  auto *clip = new QGroupBox(QStringLiteral("CLIP"), this);
  auto *clipRow = new QVBoxLayout(clip);
  clipRow->addWidget(checkBox("module.gsm.clipstatus", "CB_clip"));
  right->addWidget(clip);
  right->addStretch();
  page->addLayout(left, 1, 0);
  page->addLayout(right, 1, 1);
  // Both columns share spare width equally, and only row 1 takes spare height, so the heading row
  // keeps its natural size.
  page->setColumnStretch(0, 1);
  page->setColumnStretch(1, 1);
  page->setRowStretch(1, 1);
}

QWidget *TelephonePage::buildGsm() {
  auto *box = new QGroupBox(QCoreApplication::translate("TelephonePage", "Telefon GSM"), this);
  auto *form = new QFormLayout(box);
  QLineEdit *pin = lineEdit("module.gsm.pin", "ME_PIN");
  fitWidth(pin, 6);
  addRow(form, "module.gsm.pin", pin);
  QLineEdit *centre = lineEdit("module.gsm.smscentre", "Edit_SMSC");
  fitWidth(centre, 18);
  addRow(form, "module.gsm.smscentre", centre);
  return box;
}

QWidget *TelephonePage::buildGprs() {
  auto *box = new QGroupBox(QStringLiteral("GPRS"), this);
  auto *form = new QFormLayout(box);
  const std::pair<const char *, const char *> texts[] = {
      {"module.gprs.apn", "Edit_APN"}, {"module.gprs.user", "Edit_user"}, {"module.gprs.password", "Edit_pass"}};
  // APN, user and password keep the form's default width; only the DNS edit below is fitted, to 17
  // digits.
  for (const auto &[key, name] : texts) addRow(form, key, lineEdit(key, name));
  QLineEdit *dns = lineEdit("module.gprs.dns", "ME_DNS");
  fitWidth(dns, 17);
  addRow(form, "module.gprs.dns", dns);
  return box;
}

QWidget *TelephonePage::buildIdentifier() {
  auto *box = new QFrame(this);
  box->setFrameShape(QFrame::StyledPanel);
  auto *form = new QFormLayout(box);
  QLineEdit *id = lineEdit("module.module.id", "Edit_ID");
  fitWidth(id, 10);
  addRow(form, "module.module.id", id);
  // Added straight to the form rather than through addRow, so the check box is a row of its own.
  form->addRow(checkBox("module.module.remoteprogramming", "CB_zdalne"));
  // Greyed and read-only while remote programming is off: the field's own rule.
  QLineEdit *sms = lineEdit("module.module.programmingsms", "Edit_SMSprog");
  fitWidth(sms, 10);
  addRow(form, "module.module.programmingsms", sms);
  return box;
}

QWidget *TelephonePage::buildPhones() {
  auto *box = new QGroupBox(QCoreApplication::translate("TelephonePage", "Nr telelefonów powiadamiania"), this);
  auto *layout = new QVBoxLayout(box);
  // Seven rows, one per entry of kPhoneRows, and three columns, of which column 0 gets no key.
  auto *model = new FieldTableModel(services_, int(std::size(kPhoneRows)), 3, this);
  model->setColumnHeaders({QString(), QCoreApplication::translate("TelephonePage", "Numer telefonu"), QStringLiteral("Potw.SMS")});
  model->setRowLabels(kPhoneRowLabels);
  for (int r = 0; r < int(std::size(kPhoneRows)); ++r) {
    // For example, row 1 ("u1") binds column 1 to "module.phone.u1" and column 2 to
    // "module.smsconfirm.u1".
    model->setKey(r, kNumberColumn, QStringLiteral("module.phone.%1").arg(QLatin1String(kPhoneRows[r])));
    model->setKey(r, kConfirmColumn, QStringLiteral("module.smsconfirm.%1").arg(QLatin1String(kPhoneRows[r])));
  }
  // Only confirmation cells pass through MarkText; numbers are shown as the model gives them.
  model->displayText = [](const QModelIndex &index, const QString &shown) {
    return index.column() == kConfirmColumn ? MarkText(shown) : shown;
  };
  // The marks are toggled, never typed.
  model->editable = [](const QModelIndex &index) { return index.column() == kNumberColumn; };
  phones_ = grid(model, "SG_Q2tel");
  // Because of the short-circuit, the binder is called only for a confirmation cell that has a
  // field. A number cell or a keyless cell returns false, and so does a failed binder toggle.
  phones_->toggle = [this, model](const QModelIndex &index) {
    const Field *f = model->field(index);
    return index.column() == kConfirmColumn && f && binder_->toggle(*f);
  };
  // Widths for label, number and mark, in the column order above; fitToContents then sizes the
  // view around them.
  phones_->setColumnWidths({30, 140, 64});
  phones_->fitToContents();
  layout->addWidget(phones_);
  return box;
}

QWidget *TelephonePage::buildRestart() {
  auto *box = new QFrame(this);
  box->setFrameShape(QFrame::StyledPanel);
  auto *form = new QFormLayout(box);
  // Lets a row whose label and editor don't fit side by side put the editor under its label.
  form->setRowWrapPolicy(QFormLayout::WrapLongRows);
  addRow(form, "module.gsm.restarthours", spinBox("module.gsm.restarthours", "ME_restart", QStringLiteral("godz.")));
  QLineEdit *ussd = lineEdit("module.gsm.ussd", "Edit_USSD");
  fitWidth(ussd, 10);
  addRow(form, "module.gsm.ussd", ussd);
  return box;
}

}  // namespace vr8

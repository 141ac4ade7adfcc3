/*
 * Builds the options page as five group boxes in one grid: keypad, dialer, service, names and
 * downloading, each made by its own build method from the EditorPage helpers (checkBox, spinBox,
 * radioGroup, grid, lineEdit), which tie each control to a field key. Four displays have no
 * binding of their own: the clock correction byte, the short service password and the two
 * communication passwords. showDerived fills them from the panel image and is handed to the binder
 * as its extra refresh. The users grid hides passwords through callbacks on its model that read
 * showPasswords_ each time they run. Toggling that box refreshes the model, and load clears it
 * before the base load.
 */
#include "panel/OptionsPage.h"

#include "binding/ControlHints.h"
#include "images/ShownTexts.h"
#include "binding/FieldGrid.h"
#include "binding/PasswordWidget.h"
#include "panel/PanelEncoders.h"
#include "panel/PanelMap.h"
#include "panel/PhoneDigits.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace vr8 {

namespace {

// The service row is the grid's last row, so the row count is its index plus one. The seven row
// labels set in buildNames expect this to come to 7.
constexpr int kUserRows = kServicePasswordRow + 1;  // A, U1..U5, S
// Column 0 of the users grid holds no field and only carries the row labels under an empty header,
// so names and passwords sit in columns 1 and 2.
constexpr int kNameColumn = 1, kPasswordColumn = 2;
// Stands in for a non-empty password while passwords are hidden. An empty password is still shown
// empty, so an unset slot stays visible.
const QString kHiddenPassword = QStringLiteral("****");

// Key prefix of a users-grid row. Row 0 gives "panel.usera.", the service row gives
// "panel.service.", and any other row r gives "panel.user<r>.". For example, row 3 gives the keys
// "panel.user3.name" and "panel.user3.password".
QString userGroup(int row) {
  if (row == 0) return QStringLiteral("panel.usera.");
  if (row == kServicePasswordRow) return QStringLiteral("panel.service.");
  return QStringLiteral("panel.user%1.").arg(row);
}

}  // namespace

// Keypad and dialer fill row 0, and names and the top-aligned service group fill row 1.
// Downloading spans both columns in row 2. The stretch on the empty row 3 and column 2 keeps the
// groups at their natural size in the top-left corner.
OptionsPage::OptionsPage(PageServices &services, QWidget *parent) : EditorPage(services, parent) {
  setObjectName(QStringLiteral("optionsPage"));
  auto *grid = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(3);
  grid->addWidget(buildKeypad(), 0, 0);
  grid->addWidget(buildDialer(), 0, 1);
  grid->addWidget(buildNames(), 1, 0);
  grid->addWidget(buildService(), 1, 1, Qt::AlignTop);
  grid->addWidget(buildDownloading(), 2, 0, 1, 2);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(2, 1);
  // Runs after every group is built, so it also reaches the clock and password groups nested
  // inside the service group (findChildren searches recursively).
  for (QGroupBox *box : findChildren<QGroupBox *>())
    if (box->layout()) box->layout()->setContentsMargins(4, 2, 4, 3);
  // The four unbound displays would otherwise keep stale text after the image changes; running
  // showDerived on every binder refresh keeps them in step.
  binder_->setExtraRefresh([this] { showDerived(); });
}

QWidget *OptionsPage::buildKeypad() {
  auto *box = new QGroupBox(QCoreApplication::translate("OptionsPage", "Opcje manipulatora"), this);
  auto *layout = new QGridLayout(box);
  layout->setVerticalSpacing(0);
  // Each pair is a field key and the object name of its check box.
  const std::pair<const char *, const char *> boxes[] = {
      {"panel.options.panicalarm", "CB1_0"},        {"panel.options.firealarm", "CB1_1"},
      {"panel.options.medicalalarm", "CB1_2"},      {"panel.options.quickarm", "CB1_3"},
      {"panel.options.silentpanic", "CB1_4"},       {"panel.options.entrysignal", "CB2_0"},
      {"panel.options.exitsignal", "CB2_1"},        {"panel.options.alarmsignal", "CB2_2"},
      {"panel.options.duressuser", "CB3_0"},        {"panel.options.restricteduser", "CB3_1"},
      {"panel.options.wrongpasswordsevent", "CB3_2"}, {"panel.options.wrongpasswordsalarm", "CB3_3"},
      {"panel.options.nokeypadalarm", "CB3_4"},     {"panel.options.faultreview", "CB7_0"},
      {"panel.options.loudtamperarmed", "CB7_1"},   {"panel.options.armedsignaloff", "CB7_2"},
      {"panel.options.alarmmemoryreview", "CB7_1n"}, {"panel.options.newfaultsignal", "CB7_2n"},
  };
  // The 18 boxes fill the grid column by column: box i goes to row i % 9, column i / 9. For
  // example, i = 10 lands at row 1, column 1. Row 9 then holds the backlight radio group and row
  // 10 the two times, both spanning the two columns.
  constexpr int kRows = 9;
  int i = 0;
  for (const auto &[key, name] : boxes) {
    layout->addWidget(checkBox(key, name), i % kRows, i / kRows);
    ++i;
  }
  layout->addWidget(radioGroup("panel.options.backlight", "RG_podsw", 2), kRows, 0, 1, 2);
  auto *times = new QHBoxLayout;
  for (const auto &[key, name] : {std::pair{"panel.options.exittime", "SE_TWY"},
                                  std::pair{"panel.options.keypadalarmtime", "SE_TAL"}}) {
    // The caption comes from the field looked up by its key, passed through ShownText, so the
    // label matches the field's own caption.
    times->addWidget(new QLabel(ShownText(RequireField(key).caption), box));
    times->addWidget(spinBox(key, name, QStringLiteral("sek.")));
    times->addSpacing(8);
  }
  times->addStretch();
  layout->addLayout(times, kRows + 1, 0, 1, 2);
  return box;
}

QWidget *OptionsPage::buildDialer() {
  auto *box = new QGroupBox(QCoreApplication::translate("OptionsPage", "Opcje dialera"), this);
  auto *layout = new QGridLayout(box);
  layout->setVerticalSpacing(0);
  const std::pair<const char *, const char *> boxes[] = {
      {"panel.options.monitoring", "CB4_0"},  {"panel.options.phonetestlock", "CB4_1"},
      {"panel.options.groundstart", "CB4_2"}, {"panel.options.externaldownloading", "CB5_0"},
      {"panel.options.doublecall", "CB5_1"},  {"panel.options.armeddownloadinglock", "CB5_3"},
  };
  int row = 0;
  // row counts the rows used so far, so each later widget stacks below the check boxes in one
  // column spanning both grid columns.
  for (const auto &[key, name] : boxes) layout->addWidget(checkBox(key, name), row++, 0, 1, 2);
  // Each group's two items side by side, the groups one under the other, so
  // the dialer group grows no wider than its check boxes.
  layout->addWidget(radioGroup("panel.options.dialling", "RG_wybieranie", 2), row++, 0, 1, 2);
  layout->addWidget(radioGroup("panel.options.pulseratio", "RG_impulsowe", 2), row++, 0, 1, 2);
  auto *form = new QFormLayout;
  addRow(form, "panel.options.ringcount", spinBox("panel.options.ringcount", "SE_dz"));
  addRow(form, "panel.options.phonefaultdelay", spinBox("panel.options.phonefaultdelay", "SE_tdel"));
  layout->addLayout(form, row, 0, 1, 2);
  return box;
}

QWidget *OptionsPage::buildService() {
  auto *box = new QGroupBox(QCoreApplication::translate("OptionsPage", "Opcje serwisowe"), this);
  auto *layout = new QVBoxLayout(box);
  layout->setSpacing(2);
  layout->addWidget(checkBox("panel.options.serviceentry", "CB6_0"));
  // "Korekta zegara" and "Hasło serwisowe" are groups of their own.
  auto *clock = new QGroupBox(ShownText(RequireField("panel.options.clockcorrection").caption), box);
  auto *clockRow = new QHBoxLayout(clock);
  clockRow->addWidget(spinBox("panel.options.clockcorrection", "SpinEdit_kor", QStringLiteral("sek./24h")));
  // Disabled and bound to no field: showDerived writes the clock correction byte in hex here. The
  // width fits three zeros plus padding.
  clockByte_ = new QLineEdit(clock);
  clockByte_->setObjectName(QStringLiteral("Edit_kor"));
  clockByte_->setEnabled(false);
  clockByte_->setFixedWidth(clockByte_->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 10);
  clockRow->addWidget(clockByte_);
  clockRow->addStretch();
  layout->addWidget(clock);
  auto *password = new QGroupBox(QCoreApplication::translate("OptionsPage", "Hasło serwisowe"), box);
  auto *passwordRow = new QHBoxLayout(password);
  // Not bound to a field either; showDerived sets its text from ServicePasswordShort.
  servicePassword_ = new PasswordWidget(6, password);
  servicePassword_->edit()->setObjectName(QStringLiteral("Edit4"));
  // The edit has no label of its own, so it takes the enclosing group's title as its accessible
  // name.
  servicePassword_->edit()->setAccessibleName(password->title());
  servicePassword_->edit()->setFixedWidth(servicePassword_->fontMetrics().horizontalAdvance(QString(8, u'0')) + 12);
  passwordRow->addWidget(servicePassword_);
  passwordRow->addStretch();
  layout->addWidget(password);
  return box;
}

QWidget *OptionsPage::buildNames() {
  auto *box = new QGroupBox(QCoreApplication::translate("OptionsPage", "Nazwy"), this);
  auto *layout = new QGridLayout(box);

  // Column 0 has no key and shows the row numbers 1..kInputCount as labels. Column 1 of row n-1 is
  // bound to "panel.input<n>.name".
  auto *names = new FieldTableModel(services_, kInputCount, 2, this);
  names->setColumnHeaders({QString(), QCoreApplication::translate("OptionsPage", "Wejścia")});
  QStringList numbers;
  for (int n = 1; n <= kInputCount; ++n) {
    names->setKey(n - 1, 1, QStringLiteral("panel.input%1.name").arg(n));
    numbers << QString::number(n);
  }
  names->setRowLabels(numbers);
  inputNames_ = grid(names, "SG_NazwyW");
  inputNames_->setColumnWidths({22, 130});

  auto *users = new FieldTableModel(services_, kUserRows, 3, this);
  users->setColumnHeaders({QString(), QCoreApplication::translate("OptionsPage", "Użytkownicy"), QCoreApplication::translate("OptionsPage", "Hasła")});
  users->setRowLabels({QStringLiteral(" A"), QStringLiteral("U1"), QStringLiteral("U2"), QStringLiteral("U3"),
                       QStringLiteral("U4"), QStringLiteral("U5"), QStringLiteral(" S")});
  for (int r = 0; r < kUserRows; ++r) {
    // The service row has no name field. Its name cell shows the fixed "Serwis" text supplied by
    // displayText, while its password cell is bound like the others.
    if (r != kServicePasswordRow) users->setKey(r, kNameColumn, userGroup(r) + "name");
    users->setKey(r, kPasswordColumn, userGroup(r) + "password");
  }
  // Reads showPasswords_ when a cell is asked about, not when the lambda is made. So the check box
  // created further down still governs these callbacks.
  const auto hidden = [this](const QModelIndex &index) {
    return index.column() == kPasswordColumn && !showPasswords_->isChecked();
  };
  // Order matters: the service name cell always shows "Serwis". Otherwise a hidden, non-empty
  // password shows "****", and every other cell shows its field's own text.
  users->displayText = [hidden](const QModelIndex &index, const QString &shown) {
    if (index.row() == kServicePasswordRow && index.column() == kNameColumn) return QCoreApplication::translate("OptionsPage", "Serwis");
    return hidden(index) && !shown.isEmpty() ? kHiddenPassword : shown;
  };
  // Hidden password cells are painted in the palette's button colour. std::nullopt leaves every
  // other cell with the model's usual background.
  users->plainBackground = [hidden](const QModelIndex &index) -> std::optional<QColor> {
    if (hidden(index)) return QApplication::palette().button().color();
    return std::nullopt;
  };
  // A masked cell cannot be edited, so a password can only be changed while it is shown.
  users->editable = [hidden](const QModelIndex &index) { return !hidden(index); };
  users_ = grid(users, "SG_NazwyU");
  users_->setColumnWidths({26, 130, 70});

  showPasswords_ = new QCheckBox(QCoreApplication::translate("OptionsPage", "Pokaż hasła"), box);
  showPasswords_->setObjectName(QStringLiteral("CP_pass"));
  // Changing the check box changes what the three callbacks return, so the whole users model is
  // refreshed to redraw the cells.
  connect(showPasswords_, &QCheckBox::toggled, this, [this] { users_->fieldModel()->refresh(); });

  layout->addWidget(inputNames_, 0, 0, Qt::AlignTop);
  // The users grid takes both rows of column 1. Input names sit at row 0 and the check box below
  // them in column 0.
  layout->addWidget(users_, 0, 1, 2, 1, Qt::AlignTop);
  layout->addWidget(showPasswords_, 1, 0, Qt::AlignTop);
  // Done after the column widths are set, so each view is sized to those widths and its rows.
  for (FieldGridView *view : {inputNames_, users_}) view->fitToContents();
  return box;
}

QWidget *OptionsPage::buildDownloading() {
  auto *box = new QGroupBox(QCoreApplication::translate("OptionsPage", "Downloading"), this);
  auto *grid = new QGridLayout(box);
  grid->setVerticalSpacing(2);
  // A number for this run of the program only: neither the panel nor the
  // file keeps it.
  auto *panelPhone = new QLineEdit(box);
  panelPhone->setObjectName(QStringLiteral("EditTelDwnl"));
  // At most kPhoneNibbles characters can be typed. This number is bound to no field.
  panelPhone->setMaxLength(kPhoneNibbles);
  // Both communication passwords take two characters per byte and are filled only by showDerived.
  // Only the computer phone row gets a binding, through lineEdit.
  panelPassword_ = new PasswordWidget(2 * kCommPasswordSize, box);
  panelPassword_->edit()->setObjectName(QStringLiteral("Edit2"));
  computerPassword_ = new PasswordWidget(2 * kCommPasswordSize, box);
  computerPassword_->edit()->setObjectName(QStringLiteral("Edit3"));
  const std::pair<QString, QWidget *> rows[] = {
      {QCoreApplication::translate("OptionsPage", "Nr telefonu do centrali:"), panelPhone},
      {ShownText(RequireField("panel.downloading.computerphone").caption),
       lineEdit("panel.downloading.computerphone", "TelDwnlPC")},
      {ShownText(RequireField("panel.downloading.panelpassword").caption), panelPassword_},
      {ShownText(RequireField("panel.downloading.computerpassword").caption), computerPassword_}};
  // Places the four rows two per grid row: row i / 2, label in column (i % 2) * 2 and control one
  // column right. For example, i = 3 goes to row 1 with its label in column 2 and its control in
  // column 3.
  for (int i = 0; i < 4; ++i) {
    auto *label = new QLabel(rows[i].first, box);
    // The edits that are no binding's are named by their caption too.
    QWidget *control = rows[i].second;
    // For a password widget the buddy and the accessible name belong on its inner edit, where the
    // focus and typing go.
    if (auto *password = qobject_cast<PasswordWidget *>(control)) control = password->edit();
    // Only a control without an accessible name takes the plain caption, so a name already given
    // by a binding stays.
    if (control->accessibleName().isEmpty()) control->setAccessibleName(PlainCaption(rows[i].first));
    label->setBuddy(control);
    grid->addWidget(label, i / 2, (i % 2) * 2);
    grid->addWidget(rows[i].second, i / 2, (i % 2) * 2 + 1);
  }
  grid->setColumnStretch(4, 1);
  // Wide enough for 16 digits, and no wider.
  const int numberWidth = panelPhone->fontMetrics().horizontalAdvance(QString(kPhoneNibbles + 1, u'0')) + 12;
  // Applies to every line edit in the box, including the inner edits of both password widgets, so
  // all four fields share one width.
  for (QLineEdit *edit : box->findChildren<QLineEdit *>()) edit->setFixedWidth(numberWidth);
  return box;
}

void OptionsPage::load() {
  // Unchecking emits toggled only when the box was checked, and then refreshes the users model
  // before the base load runs.
  showPasswords_->setChecked(false);
  EditorPage::load();
}

// Reads the model's panel image. The two communication passwords go through ShowField with their
// own fields, while the clock byte and service password use the encoder helpers directly.
void OptionsPage::showDerived() {
  const Image &panel = services_.model.PanelImage;
  clockByte_->setText(ClockCorrectionByteText(panel));
  servicePassword_->setText(ServicePasswordShort(panel));
  panelPassword_->setText(ShowField(services_.model, RequireField("panel.downloading.panelpassword")));
  computerPassword_->setText(ShowField(services_.model, RequireField("panel.downloading.computerpassword")));
}

}  // namespace vr8

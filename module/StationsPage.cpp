/*
 * Builds the page for the two monitoring stations, a GPRS protocol choice, and the two SMS
 * formats. The helpers bind each field as they create its widget, so the constructor creates
 * widgets field by field for both stations before it lays them out through buildStation and
 * buildFormats. chooseLayout shows or hides each station's advanced port row from the module
 * firmware version, at construction and before each load. The five token buttons act on the format
 * grid that last took the focus (active_). updateTokenButtons enables only the tokens that format
 * does not yet hold. The binder calls it after refreshing.
 */
#include "module/StationsPage.h"

#include "images/ShownTexts.h"
#include "binding/FieldBinder.h"
#include "binding/PasswordWidget.h"
#include "module/ModuleAddress.h"
#include "module/ModuleValues.h"
#include "module/SmsFormat.h"
#include "module/SmsFormatGrid.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vr8 {

namespace {

// Example: stationKey(2, "port") gives "module.station2.port".
QString stationKey(int station, const char *item) {
  return QStringLiteral("module.station%1.%2").arg(station).arg(QLatin1String(item));
}

// The token buttons: token, the Wingdings code of the caption, the label beside it.
struct TokenButton {
  quint8 token;
  int glyph;
  const char16_t *label;
};
// These glyph codes match the ones used to draw the cells, except for the event code: its button
// uses 160, a small square, while cells draw it with 158.
constexpr TokenButton kTokenButtons[] = {
    {kTokenIdentifier, 108, u"Identyfikator"},  {kTokenEventCode, 160, u"Kod zdarzenia"},
    {kTokenStartEnd, 233, u"Początek/koniec"}, {kTokenPartition, 231, u"Strefa"},
    {kTokenNumber, 232, u"We./moduł/użytk."},
};

}  // namespace

StationsPage::StationsPage(PageServices &services, QWidget *parent) : EditorPage(services, parent) {
  setObjectName(QStringLiteral("stationsPage"));
  // Bound in the order the page loader stores them: the simple-mode ports
  // before the advanced-mode ones, which follow them while hidden.
  std::array<QWidget *, 2> modes{}, phones{}, keys{}, objectIds{}, gprsKeys{}, ports{};
  // Each loop binds one item for station 1 and then station 2, so the binding order is mode,
  // phone, address, port, key, objectid, advancedport, gprskey.
  for (int s = 1; s <= 2; ++s) {
    QGroupBox *box = radioGroup(stationKey(s, "mode"), s == 1 ? "RG_S1" : "RG_S2", 2);
    box->setTitle(QString());
    box->setFlat(true);
    box->layout()->setContentsMargins(4, 2, 4, 2);  // two stations side by side in the page area
    modes[size_t(s - 1)] = box;
  }
  for (int s = 1; s <= 2; ++s)
    phones[size_t(s - 1)] = lineEdit(stationKey(s, "phone"), s == 1 ? "Edit_S1tel" : "Edit_S2tel");
  for (int s = 1; s <= 2; ++s) {
    QLineEdit *address = lineEdit(stationKey(s, "address"), s == 1 ? "Edit_S1IP" : "Edit_S2IP");
    // Says whether the text is an IPv4 address or a name.
    connect(address, &QLineEdit::textChanged, address,
            [address](const QString &text) { address->setToolTip(AddressHint(text)); });
    // Sets the hint for the text already present, since textChanged only covers later edits.
    address->setToolTip(AddressHint(address->text()));
    stations_[size_t(s - 1)].address = address;
  }
  for (int s = 1; s <= 2; ++s)
    ports[size_t(s - 1)] = spinBox(stationKey(s, "port"), s == 1 ? "SE_S1port" : "SE_S2port");
  for (int s = 1; s <= 2; ++s) {
    QLineEdit *key = lineEdit(stationKey(s, "key"), s == 1 ? "Edit_S1key" : "Edit_S2key");
    // The wrapper, not the bare line edit, is what goes into the station's form.
    keys[size_t(s - 1)] = new PasswordWidget(key, this);
  }
  for (int s = 1; s <= 2; ++s) {
    // Written from the panel's identifier; the page keeps it hidden.
    QLineEdit *id = lineEdit(stationKey(s, "objectid"), s == 1 ? "Edit_S1id" : "Edit_S2id");
    id->hide();
    objectIds[size_t(s - 1)] = id;
  }
  for (int s = 1; s <= 2; ++s)
    stations_[size_t(s - 1)].advancedPort =
        spinBox(stationKey(s, "advancedport"), s == 1 ? "SE_S1port2" : "SE_S2port2");
  for (int s = 1; s <= 2; ++s)
    gprsKeys[size_t(s - 1)] = lineEdit(stationKey(s, "gprskey"), s == 1 ? "Edit_S1gkey" : "Edit_S2gkey");
  // The formats are bound after every station field, and the protocol comes last.
  QWidget *formats = buildFormats();
  QGroupBox *protocol = radioGroup("module.gprs.protocol", "RG_protokol", 2);

  auto *page = new QGridLayout(this);
  page->setContentsMargins(8, 6, 8, 6);
  page->setSpacing(6);
  page->addWidget(heading(QCoreApplication::translate("StationsPage", "Stacje Monitorujące")), 0, 0, 1, 2);
  for (int s = 1; s <= 2; ++s) {
    const size_t i = size_t(s - 1);
    page->addWidget(buildStation(s, modes[i], phones[i], stations_[i].address, keys[i], objectIds[i], gprsKeys[i],
                                 ports[i], stations_[i].advancedPort),
                    1, s - 1);
  }
  page->addWidget(protocol, 2, 0, 1, 2);
  page->addWidget(formats, 3, 0, 1, 2);
  // The empty row 4 takes the spare height, keeping the content at the top.
  page->setRowStretch(4, 1);
  // Keeps the token buttons in step with the formats whenever the binder refreshes the page.
  binder_->setExtraRefresh([this] { updateTokenButtons(); });
  // Sets the port captions and rows for the current firmware before anything is loaded.
  chooseLayout();
}

QWidget *StationsPage::buildStation(int s, QWidget *modes, QWidget *phone, QWidget *address, QWidget *key,
                                    QWidget *objectId, QWidget *gprsKey, QWidget *port, QWidget *advancedPort) {
  Station &station = stations_[size_t(s - 1)];
  auto *box = new QGroupBox(QCoreApplication::translate("StationsPage", "Stacja monitorująca %1").arg(s), this);
  box->setObjectName(QStringLiteral("GB_S%1").arg(s));
  auto *layout = new QVBoxLayout(box);
  layout->setSpacing(2);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->addWidget(modes);
  // The form is kept in the Station record, because setRowVisible needs it to find the advanced
  // port row.
  station.form = new QFormLayout;
  station.form->setVerticalSpacing(3);
  station.form->addRow(ShownText(RequireField(stationKey(s, "phone")).caption), phone);
  station.form->addRow(ShownText(RequireField(stationKey(s, "address")).caption), address);
  station.form->addRow(ShownText(RequireField(stationKey(s, "key")).caption), key);
  station.form->addRow(ShownText(RequireField(stationKey(s, "gprskey")).caption), gprsKey);
  // This caption starts empty; chooseLayout gives it its text.
  station.portCaption = new QLabel(box);
  station.form->addRow(station.portCaption, port);
  station.form->addRow(ShownText(RequireField(stationKey(s, "advancedport")).caption), advancedPort);
  layout->addLayout(station.form);
  layout->addWidget(objectId);
  for (QWidget *w : {phone, key}) w->setMaximumWidth(170);
  gprsKey->setMaximumWidth(70);
  return box;
}

QWidget *StationsPage::buildFormats() {
  auto *box = new QGroupBox(QCoreApplication::translate("StationsPage", "Format SMS"), this);
  auto *layout = new QGridLayout(box);
  layout->setVerticalSpacing(4);
  for (int s = 1; s <= 2; ++s) {
    auto *grid = new SmsFormatGrid(*binder_, RequireField(stationKey(s, "smsformat")), box);
    grid->setObjectName(s == 1 ? QStringLiteral("SG_FS1") : QStringLiteral("SG_FS2"));
    // The binder's update callback redraws the grid from the image.
    binder_->bind(stationKey(s, "smsformat"), grid, [grid] { grid->refresh(); });
    connect(grid, &SmsFormatGrid::activated, this, [this, grid] {
      // active_ stays on the last focused grid after it loses the focus, because the buttons never
      // take the focus themselves.
      active_ = grid;
      updateTokenButtons();
    });
    connect(grid, &SmsFormatGrid::changed, this, &StationsPage::updateTokenButtons);
    formats_[size_t(s - 1)] = grid;
    layout->addWidget(new QLabel(QCoreApplication::translate("StationsPage", "Stacja %1:").arg(s), box), s - 1, 0);
    layout->addWidget(grid, s - 1, 1, Qt::AlignLeft);
  }
  auto *tokens = new QGridLayout;
  tokens->setHorizontalSpacing(4);
  tokens->setVerticalSpacing(2);
  for (size_t i = 0; i < std::size(kTokenButtons); ++i) {
    const TokenButton &t = kTokenButtons[i];
    const Glyph glyph = WingdingsGlyph(t.glyph, font());
    auto *button = new QPushButton(glyph.text, box);
    button->setFont(glyph.font);
    button->setObjectName(QStringLiteral("BT_token%1").arg(t.token));
    button->setFixedSize(26, 22);
    button->setFocusPolicy(Qt::NoFocus);  // the format grid keeps the focus
    // The buttons stay disabled until a grid is activated and updateTokenButtons runs.
    button->setEnabled(false);
    connect(button, &QPushButton::clicked, this, [this, token = t.token] {
      if (!active_) return;
      active_->putCell(token);
      // Focus goes back to the grid, so typing continues in it from the cell after the token.
      active_->setFocus();
      updateTokenButtons();
    });
    tokenButtons_[i] = button;
    // Identifier and event code in the left column, the other three in the right one.
    const int column = i < 2 ? 0 : 2, row = i < 2 ? int(i) : int(i) - 2;
    tokens->addWidget(button, row, column);
    tokens->addWidget(new QLabel(ShownText(QString::fromUtf16(t.label)), box), row, column + 1);
  }
  tokens->setColumnMinimumWidth(1, 110);
  // The token block spans three rows at column 2, beside the two grids. The stretch on column 3
  // keeps everything to the left.
  layout->addLayout(tokens, 0, 2, 3, 1, Qt::AlignTop);
  layout->setColumnStretch(3, 1);
  return box;
}

void StationsPage::load() {
  chooseLayout();
  // The advanced port rows are shown or hidden for the loaded firmware before the base class loads
  // the values.
  EditorPage::load();
}

// Old firmware keeps an advanced-mode port beside each station's port.
void StationsPage::chooseLayout() {
  const bool advanced = AdvancedPortsShown(services_.model.moduleFirmwareVersion);
  for (Station &s : stations_) {
    s.portCaption->setText(advanced ? QCoreApplication::translate("StationsPage", "Port (tryb prosty):") : QCoreApplication::translate("StationsPage", "Port:"));
    s.form->setRowVisible(s.advancedPort, advanced);
  }
}

// A token can be put into a format once: its button is enabled while the
// active format lacks it.
void StationsPage::updateTokenButtons() {
  for (size_t i = 0; i < std::size(kTokenButtons); ++i)
    tokenButtons_[i]->setEnabled(active_ && !active_->holds(kTokenButtons[i].token));
}

}  // namespace vr8

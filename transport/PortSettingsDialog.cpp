/*
 * Builds the port settings dialog and connects its widgets straight to LinkTransports and to the
 * server port stored in the device model, so each action takes effect at once and OK only closes.
 * FormActivate() refills the widgets on every show or activation. The search button hands the
 * present ports to a PanelSearch, whose finished signal selects the panel's port. The transport
 * buttons and the port list react only to signals that user actions raise, so refilling them does
 * not write the choices back.
 */
#include "transport/PortSettingsDialog.h"

#include "images/DeviceModel.h"
#include "transport/LinkTransports.h"
#include "transport/PanelSearch.h"
#include "transport/PortNames.h"
#include "transport/TcpServerLink.h"

#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vr8 {
namespace {

// A port the server can listen on.
constexpr int kLowestPort = 1;
constexpr int kHighestPort = 65535;

QStringList ListItems(const QComboBox *box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

}  // namespace

PortSettingsDialog::PortSettingsDialog(LinkTransports &transports, DeviceModel &model,
                                       QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      transports_(transports), model_(model) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QCoreApplication::translate("PortSettingsDialog", "Ustawienia portów"));
  setModal(true);

  auto *group = new QGroupBox(QCoreApplication::translate("PortSettingsDialog", "Połączenie"), this);
  group->setObjectName(QStringLiteral("GroupBox1"));
  RB_RS = new QRadioButton(QStringLiteral("RS-232"), group);
  RB_RS->setObjectName(QStringLiteral("RB_RS"));
  RB_TCP = new QRadioButton(QStringLiteral("TCP/IP"), group);
  RB_TCP->setObjectName(QStringLiteral("RB_TCP"));
  auto *choice = new QHBoxLayout(group);
  choice->addWidget(RB_RS);
  choice->addWidget(RB_TCP);
  choice->addStretch(1);  // each choice as wide as its text, where a click takes it

  CCB1 = new QComboBox(this);
  CCB1->setObjectName(QStringLiteral("CCB1"));
  CCB1->setMinimumContentsLength(12);
  SE_port = new QSpinBox(this);
  SE_port->setObjectName(QStringLiteral("SE_port"));
  SE_port->setRange(kLowestPort, kHighestPort);
  auto *ports = new QFormLayout;
  auto *serialLabel = new QLabel(QCoreApplication::translate("PortSettingsDialog", "Port RS-232"), this);
  serialLabel->setObjectName(QStringLiteral("Label3"));
  auto *tcpLabel = new QLabel(QCoreApplication::translate("PortSettingsDialog", "Port TCP/IP"), this);
  tcpLabel->setObjectName(QStringLiteral("Label2"));
  search_ = new QPushButton(QCoreApplication::translate("PortSettingsDialog", "Szukaj"), this);
  search_->setObjectName(QStringLiteral("searchPanel"));
  search_->setToolTip(QCoreApplication::translate("PortSettingsDialog", "Nasłuchuje na portach tego komputera i wybiera ten, "
                                     "na którym odzywa się centrala"));
  // Without this, the search button would become the default once focused, and Enter would start a
  // search instead of pressing OK.
  search_->setAutoDefault(false);
  auto *serialRow = new QHBoxLayout;
  serialRow->addWidget(CCB1, 1);
  serialRow->addWidget(search_);
  ports->addRow(serialLabel, serialRow);
  ports->addRow(tcpLabel, SE_port);
  searchResult_ = new QLabel(this);
  searchResult_->setObjectName(QStringLiteral("searchResult"));
  searchResult_->setWordWrap(true);
  // With word wrap, a long list of ports breaks into lines instead of widening the fixed-size
  // dialog.
  searchResult_->setMaximumWidth(260);
  searchResult_->hide();
  searcher_ = new PanelSearch(this);
  searchMs_ = PanelSearch::kListenMs;

  Button1 = new QPushButton(QCoreApplication::translate("PortSettingsDialog", "O&K"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);

  auto *column = new QVBoxLayout(this);
  // The dialog takes its layout's size and cannot be resized, so showing the search result makes
  // it grow.
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->addWidget(group);
  column->addLayout(ports);
  column->addWidget(searchResult_);
  column->addLayout(buttons);

  connect(RB_RS, &QRadioButton::clicked, this, &PortSettingsDialog::RB_RSClick);
  connect(RB_TCP, &QRadioButton::clicked, this, &PortSettingsDialog::RB_TCPClick);
  // activated comes only from the user, so refilling the list in FormActivate and calling
  // setCurrentIndex in searchFinished leave DeviceName alone; searchFinished calls CCB1Change
  // itself.
  connect(CCB1, &QComboBox::activated, this, &PortSettingsDialog::CCB1Change);
  // valueChanged also fires on setValue, so FormActivate can store the port it has just shown.
  connect(SE_port, &QSpinBox::valueChanged, this, &PortSettingsDialog::SE_portChange);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(search_, &QPushButton::clicked, this, &PortSettingsDialog::searchPanel);
  connect(searcher_, &PanelSearch::finished, this, &PortSettingsDialog::searchFinished);
  // Closing the dialog during a search stops the listening and closes its ports; no finished
  // signal follows then.
  connect(this, &QDialog::finished, searcher_, &PanelSearch::stop);
}

void PortSettingsDialog::TB_konfClick() {
  const bool wasOpen = transports_.Comm1.IsOpen();
  if (wasOpen) transports_.togglePort();  // closes it; the toggle shows it closed
  // The user's changes, made while exec() runs, are already in place when the port is opened
  // again.
  exec();
  if (wasOpen) transports_.togglePort();  // opens it again, perhaps under another name
}

bool PortSettingsDialog::event(QEvent *event) {
  // Shown, or back from another window: show the choices as they are now.
  if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void PortSettingsDialog::FormActivate() {
  // The ports added for this run are merged in, and the list is reordered with them.
  const QStringList names = SortPortNames(ListSerialPorts() + transports_.addedPorts);
  // An activation during a search, such as a return from another window, would otherwise replace
  // the items the search refers to.
  if (searcher_->running()) return;  // the list stays as it is searched
  CCB1->clear();
  CCB1->addItems(names);
  const QStringList present = PresentSerialPorts();
  for (int i = 0; i < names.size(); ++i) {
    if (PortPresent(names[i], present)) continue;
    // The item is greyed and given a tooltip, but it stays selectable.
    CCB1->setItemData(i, QColor(Qt::gray), Qt::ForegroundRole);
    CCB1->setItemData(i, QCoreApplication::translate("PortSettingsDialog", "Tego portu nie ma w tym komputerze"), Qt::ToolTipRole);
  }
  // FindPortIndex gives -1 when DeviceName is not in the list, which leaves no item shown;
  // DeviceName itself is not changed.
  CCB1->setCurrentIndex(FindPortIndex(names, transports_.Comm1.DeviceName));
  (transports_.tcpChosen() ? RB_TCP : RB_RS)->setChecked(true);
  SE_port->setValue(ServerPort(model_.PanelImage));
}

void PortSettingsDialog::CCB1Change(int index) {
  if (index >= 0) transports_.Comm1.DeviceName = CCB1->itemText(index);
}

void PortSettingsDialog::searchPanel() {
  QStringList present;
  const QStringList names = PresentSerialPorts();
  for (int i = 0; i < CCB1->count(); ++i)
    if (PortPresent(CCB1->itemText(i), names)) present << CCB1->itemText(i);
  search_->setEnabled(false);
  search_->setText(QCoreApplication::translate("PortSettingsDialog", "Szukam…"));
  searchResult_->setText(QCoreApplication::translate("PortSettingsDialog", "Nasłuchiwanie na portach: %1")
                             .arg(present.isEmpty() ? QCoreApplication::translate("PortSettingsDialog", "brak")
                                                    : present.join(u", ")));
  searchResult_->show();
  searcher_->start(present, searchMs_);
}

void PortSettingsDialog::searchFinished(const QString &panelPort) {
  search_->setEnabled(true);
  search_->setText(QCoreApplication::translate("PortSettingsDialog", "Szukaj"));
  QString text;
  if (panelPort.isEmpty()) {
    text = QCoreApplication::translate("PortSettingsDialog", "Na żadnym porcie nie odezwała się centrala.");
  } else {
    // A name the list lacks is appended so that it can be selected.
    int index = FindPortIndex(ListItems(CCB1), panelPort);
    if (index < 0) {
      CCB1->addItem(panelPort);
      index = CCB1->count() - 1;
    }
    CCB1->setCurrentIndex(index);
    CCB1Change(index);
    text = QCoreApplication::translate("PortSettingsDialog", "Centrala odzywa się na porcie %1 – wybrany.").arg(panelPort);
  }
  if (!searcher_->unopened().isEmpty())
    text += QCoreApplication::translate("PortSettingsDialog", " Nie można otworzyć: %1.").arg(searcher_->unopened().join(u", "));
  searchResult_->setText(text);
}

void PortSettingsDialog::RB_RSClick() { transports_.chooseSerial(); }

// Unlike chooseTcp, this closes no serial port. If TB_konfClick found the port open, it has
// already closed it, and afterwards its toggle takes the TCP/IP branch.
void PortSettingsDialog::RB_TCPClick() { transports_.markTcpChosen(); }

// The server port is stored in the device model's PanelImage at each change, not on OK.
void PortSettingsDialog::SE_portChange(int port) { StoreServerPort(model_.PanelImage, port); }

}  // namespace vr8

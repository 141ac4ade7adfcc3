#include "transport/PortSettingsDialog.h"

#include "images/DeviceModel.h"
#include "transport/LinkTransports.h"
#include "transport/PortNames.h"
#include "transport/TcpServerLink.h"

#include <QComboBox>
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

}  // namespace

PortSettingsDialog::PortSettingsDialog(LinkTransports &transports, DeviceModel &model,
                                       QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      transports_(transports), model_(model) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QStringLiteral("Ustawienia portów"));
  setModal(true);

  auto *group = new QGroupBox(QStringLiteral("Połączenie"), this);
  group->setObjectName(QStringLiteral("GroupBox1"));
  RB_RS = new QRadioButton(QStringLiteral("RS-232"), group);
  RB_RS->setObjectName(QStringLiteral("RB_RS"));
  RB_TCP = new QRadioButton(QStringLiteral("TCP/IP"), group);
  RB_TCP->setObjectName(QStringLiteral("RB_TCP"));
  auto *choice = new QHBoxLayout(group);
  choice->addWidget(RB_RS);
  choice->addWidget(RB_TCP);

  CCB1 = new QComboBox(this);
  CCB1->setObjectName(QStringLiteral("CCB1"));
  CCB1->setMinimumContentsLength(12);
  SE_port = new QSpinBox(this);
  SE_port->setObjectName(QStringLiteral("SE_port"));
  SE_port->setRange(kLowestPort, kHighestPort);
  auto *ports = new QFormLayout;
  auto *serialLabel = new QLabel(QStringLiteral("Port RS-232"), this);
  serialLabel->setObjectName(QStringLiteral("Label3"));
  auto *tcpLabel = new QLabel(QStringLiteral("Port TCP/IP"), this);
  tcpLabel->setObjectName(QStringLiteral("Label2"));
  ports->addRow(serialLabel, CCB1);
  ports->addRow(tcpLabel, SE_port);

  Button1 = new QPushButton(QStringLiteral("O&K"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);

  auto *column = new QVBoxLayout(this);
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->addWidget(group);
  column->addLayout(ports);
  column->addLayout(buttons);

  connect(RB_RS, &QRadioButton::clicked, this, &PortSettingsDialog::RB_RSClick);
  connect(RB_TCP, &QRadioButton::clicked, this, &PortSettingsDialog::RB_TCPClick);
  connect(CCB1, &QComboBox::activated, this, &PortSettingsDialog::CCB1Change);
  connect(SE_port, &QSpinBox::valueChanged, this, &PortSettingsDialog::SE_portChange);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void PortSettingsDialog::TB_konfClick() {
  const bool wasOpen = transports_.Comm1.IsOpen();
  if (wasOpen) transports_.togglePort();  // closes it; the toggle shows it closed
  exec();
  if (wasOpen) transports_.togglePort();  // opens it again, perhaps under another name
}

bool PortSettingsDialog::event(QEvent *event) {
  // Shown, or back from another window: show the choices as they are now.
  if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void PortSettingsDialog::FormActivate() {
  const QStringList names = ListSerialPorts();
  CCB1->clear();
  CCB1->addItems(names);
  CCB1->setCurrentIndex(FindPortIndex(names, transports_.Comm1.DeviceName));
  (transports_.tcpChosen() ? RB_TCP : RB_RS)->setChecked(true);
  SE_port->setValue(ServerPort(model_.PanelImage));
}

void PortSettingsDialog::CCB1Change(int index) {
  if (index >= 0) transports_.Comm1.DeviceName = CCB1->itemText(index);
}

void PortSettingsDialog::RB_RSClick() { transports_.chooseSerial(); }

void PortSettingsDialog::RB_TCPClick() { transports_.markTcpChosen(); }

void PortSettingsDialog::SE_portChange(int port) { StoreServerPort(model_.PanelImage, port); }

}  // namespace vr8

/*
 * Builds a small window over a ClientBridge: a log view, a relay check box and Start and Stop
 * buttons, each wired straight to the bridge. The check box starts from the bridge's relaySerial
 * flag and writes it back on every toggle. The buttons call the bridge's start and stop slots, and
 * every logLine the bridge emits is appended to the log view.
 */
#include "transport/TcpClientWindow.h"

#include "link/LogView.h"
#include "transport/ClientBridge.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include "link/LogView.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace vr8 {

TcpClientWindow::TcpClientWindow(ClientBridge &bridge, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), bridge_(bridge) {
  setObjectName(QStringLiteral("FormTCPcli"));
  setWindowTitle(QStringLiteral("TCP/IP client"));

  Memo1 = CreateLogView(this);
  CheckBox1 = new QCheckBox(QStringLiteral("com6"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  // Only the initial state is read here; later changes to relaySerial made elsewhere do not move
  // the box.
  CheckBox1->setChecked(bridge_.relaySerial);
  Button1 = new QPushButton(QStringLiteral("Start"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(QStringLiteral("Stop"), this);
  Button2->setObjectName(QStringLiteral("Button2"));

  auto *controls = new QHBoxLayout;
  controls->addWidget(CheckBox1);
  controls->addStretch();
  controls->addWidget(Button1);
  controls->addWidget(Button2);
  auto *column = new QVBoxLayout(this);
  // The window takes the layout's size hint and cannot be resized.
  column->setSizeConstraint(QLayout::SetFixedSize);
  column->addWidget(Memo1);
  column->addLayout(controls);

  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { bridge_.relaySerial = on; });
  connect(Button1, &QPushButton::clicked, &bridge_, &ClientBridge::start);
  connect(Button2, &QPushButton::clicked, &bridge_, &ClientBridge::stop);
  connect(&bridge_, &ClientBridge::logLine, Memo1, &LogView::appendPlainText);
}

}  // namespace vr8

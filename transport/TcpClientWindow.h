#pragma once
#include <QWidget>

class QCheckBox;
class QPushButton;

namespace vr8 {

class LogView;

class ClientBridge;

// The "TCP/IP client" window (TFormTCPcli) over the client bridge: a module
// on a serial port of this PC reaches the program's own TCP/IP server as if
// over GPRS. A test tool: it is created with the other windows and stays
// hidden; no command of the program shows it.
class TcpClientWindow : public QWidget {
  Q_OBJECT
public:
  explicit TcpClientWindow(ClientBridge &bridge, QWidget *parent = nullptr);

  LogView *memo() const { return Memo1; }
  QCheckBox *relayBox() const { return CheckBox1; }
  QPushButton *startButton() const { return Button1; }
  QPushButton *stopButton() const { return Button2; }

private:
  ClientBridge &bridge_;
  LogView *Memo1;
  QCheckBox *CheckBox1;
  QPushButton *Button1;
  QPushButton *Button2;
};

}  // namespace vr8

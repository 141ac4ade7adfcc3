#pragma once
#include "link/LinkPort.h"
#include "link/LinkReceiver.h"
#include "transport/Comm64.h"
#include "transport/TcpServerLink.h"

#include <QObject>
#include <QStringList>

namespace vr8 {

// The two ways to the devices and the choice between them: the serial port
// Comm1 (RS-232) and the TCP/IP server the module connects to. This is the
// link the sequencer uses: it writes to the module over TCP/IP while TCP/IP
// is chosen, otherwise to the serial port, and opens the chosen transport
// with the port toggle.
class LinkTransports : public QObject, public LinkPort {
  Q_OBJECT
public:
  LinkTransports(DeviceModel &model, LinkReceiver &receiver, const LinkClock &clock,
                 QObject *parent = nullptr);

  // The main window's serial port: "COM1", 9600 baud, 8 data bits, no
  // parity, 1 stop bit until the settings say otherwise.
  TComm64 Comm1;
  // Ports of this run that the system does not list, offered in the RS-232
  // list beside its own: the demonstration's simulated panel.
  QStringList addedPorts;
  TcpServerLink &server() { return server_; }
  const TcpServerLink &server() const { return server_; }

  bool tcpChosen() const { return tcpChosen_; }

  // The port toggle (tool button TB_com). With TCP/IP chosen it shows the
  // server window and starts the server if stopped. Otherwise it closes an
  // open port, or opens it at 9600 8N1, raises RTS then DTR and lets the link
  // start afresh; then it logs DeviceName + " 1" or " 0".
  void togglePort();

  // The serial receive handler: reads the Count waiting bytes (at most
  // 32768) and hands them to the link. A Count of 0 does nothing.
  void readSerial(int Count);

  // Choosing the transport: RS-232 (menu item or dialog) stops a listening
  // server and hides its window; TCP/IP from the menu closes an open serial
  // port first; TCP/IP in the dialog only marks the choice.
  void chooseSerial();
  void chooseTcp();
  void markTcpChosen() { tcpChosen_ = true; }

  // LinkPort: TCP/IP while it is chosen, else RS-232.
  bool isTcp() const override { return tcpChosen_; }
  bool isOpen() const override;
  // Runs the port toggle when the serial port is closed (which, with TCP/IP
  // chosen, starts the server); true when the link can carry a frame.
  bool open() override;
  void write(const QByteArray &bytes) override;
  // Refusing the device on the link: closes the serial port if open (logged
  // as the toggle logs it) and stops the server if a module is connected.
  void close() override;
  // The module released the link: with TCP/IP chosen the server starts
  // afresh, dropping the connection.
  void restart() override;

Q_SIGNALS:
  // The toggle's picture: the serial port is now open or closed.
  void serialPortToggled(bool open);
  void showServerWindow();
  void hideServerWindow();

private:
  void logPortState();

  LinkReceiver &receiver_;
  TcpServerLink server_;
  bool tcpChosen_ = false;
};

}  // namespace vr8

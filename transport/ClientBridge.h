#pragma once
#include "images/Image.h"
#include "transport/Comm64.h"

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>

namespace vr8 {

// A test bridge: a module on a serial port of this PC stands in for one that
// connects over GPRS. The bridge opens its own port, connects to the
// program's own TCP/IP server on this machine and relays bytes both ways.
// This is the core of the hidden "TCP/IP client" window.
class ClientBridge : public QObject {
  Q_OBJECT
public:
  // The server port is read from the panel image when the bridge starts.
  explicit ClientBridge(const Image &panelImage, QObject *parent = nullptr);

  // The bridge's own port, "COM6" until changed.
  TComm64 Comm641;
  // The check box "com6": Start does nothing while it is clear.
  bool relaySerial = false;
  // Bytes from the serial port wait this long before they are sent on, so
  // that a reply arriving in pieces goes out in one piece.
  int relayDelayMs = 500;

  bool isConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }

  // Start (the window's Button1): opens the port at 9600 8N1 with RTS and DTR raised
  // and connects to the server on the loopback address.
  void start();
  // Stop (the window's Button2): closes the connection and the port.
  void stop();

Q_SIGNALS:
  void logLine(const QString &line);

private:
  void ClientSocket1Read();
  void Comm641RxCharSignal(int Count);
  void sendPending();

  const Image &panelImage_;
  QTcpSocket socket_;
  QTimer relayTimer_;
  QByteArray pending_;
};

}  // namespace vr8

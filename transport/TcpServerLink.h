#pragma once
#include "images/DeviceModel.h"
#include "link/LinkClock.h"
#include "link/LinkPort.h"
#include "link/LinkReceiver.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace vr8 {

// The port the server listens on when the configuration holds 0.
constexpr int kDefaultServerPort = 3456;

// The server port kept in panel block 3 (which never goes to the panel, so
// the port travels only with the configuration file): the stored 16-bit
// value, 0 meaning the default port.
int ServerPort(const Image &panelImage);
void StoreServerPort(Image &panelImage, int port);
// What the port field keeps when the user leaves it: above 65535 becomes
// 65535, 0 (or less) becomes 1.
int ClampServerPortEntry(int port);

// The TCP/IP server the Q2 module connects to over GPRS. One module at a
// time: a second connection while the first goes on is closed at once and the
// first link continues. Module frames (and the panel frames tunnelled in
// them) travel over that one connection; received bytes go to the link's
// TCP receive entry point.
//
// This is the core of the "TCP/IP server" window: the window shows log(),
// caption(), statusText() and the port field, and calls Start/Stop.
class TcpServerLink : public QObject, public LinkPort {
  Q_OBJECT
public:
  TcpServerLink(DeviceModel &model, LinkReceiver &receiver, const LinkClock &clock,
                QObject *parent = nullptr);
  ~TcpServerLink() override;

  // A module is connected (the connected flag).
  bool IsTcpLink() const { return client_ != nullptr; }
  bool isListening() const { return server_.isListening(); }
  // The port the server listens on (valid while listening).
  int serverPort() const { return server_.serverPort(); }

  // The local address to listen on; every address unless told otherwise.
  void setListenAddress(const QHostAddress &address) { listenAddress_ = address; }

  // The port field: its value, and every change stores it in PanelImage.
  int port() const { return port_; }
  void setPort(int port);
  // Showing the window: while the server is stopped the field is editable
  // and shows the stored port (3456 for a stored 0), which it also stores.
  void FormShow();
  bool portFieldEnabled() const { return !isListening(); }

  QString caption() const { return caption_; }
  QString statusText() const;

  // Start (BitBtn1Click): listens on every local address at port(), clears
  // the log and logs "Server active". When listening fails the server stays
  // stopped, the reason is logged and listenFailed reports it.
  void BitBtn1Click();
  // Stop (BitBtn2Click): drops the module, closes the server, stops the
  // running operation and shows both devices as not connected.
  void BitBtn2Click();
  // Stop, show, start: drops the module's connection and listens again.
  void Restart();

  // Logs the bytes and sends them to the connected module, if any.
  void SendToModule(const QByteArray &bytes);

  // LinkPort.
  bool isTcp() const override { return true; }
  bool isOpen() const override { return IsTcpLink(); }
  // Starts the server when stopped; true when a module is connected.
  bool open() override;
  void write(const QByteArray &bytes) override { SendToModule(bytes); }
  // Stops the server, dropping the module (a refused module is not polled
  // again and again).
  void close() override { BitBtn2Click(); }
  void restart() override { Restart(); }

Q_SIGNALS:
  // A line for the window's log ("Memo1"), and the log's clearing on Start.
  void logLine(const QString &line);
  void logCleared();
  // Listening, connection, caption or status text changed.
  void stateChanged();
  // The socket layer's complaint, for a message box ("Asynchronous socket
  // error 1", or why listening failed).
  void socketError(const QString &message);

private:
  void logEvent(const QString &text);
  void acceptConnections();
  void clientDisconnected(QTcpSocket *socket);
  void clientError(QTcpSocket *socket, QAbstractSocket::SocketError error);
  void clientRead(QTcpSocket *socket);
  void forgetClient();

  DeviceModel &model_;
  LinkReceiver &receiver_;
  const LinkClock &clock_;
  QTcpServer server_;
  QPointer<QTcpSocket> client_;
  int port_ = kDefaultServerPort;
  QHostAddress listenAddress_{QHostAddress::Any};
  QString caption_;
};

}  // namespace vr8

#pragma once
#include "images/DeviceModel.h"
#include "link/LinkClock.h"
#include "link/LinkPort.h"
#include "link/LinkReceiver.h"
#include "link/RxBuffer.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace vr8 {

// The port the server listens on when the configuration holds 0.
constexpr int kDefaultServerPort = 3456;
// How long an accepted connection may wait among the callers without sending
// a well-formed module frame: the first poll goes 1.5 s after it connects,
// and a slow GPRS link answers within a few seconds.
constexpr int kSilentClientTimeoutMs = 10000;
// How many such connections wait at once; a newcomer beyond them pushes out
// the one that has waited longest.
constexpr int kCallersWaiting = 8;

// The server port kept in panel block 3 (which never goes to the panel, so
// the port travels only with the configuration file): the stored 16-bit
// value, 0 meaning the default port.
int ServerPort(const Image &panelImage);
void StoreServerPort(Image &panelImage, int port);
// What the port field keeps when the user leaves it: above 65535 becomes
// 65535, 0 (or less) becomes 1.
int ClampServerPortEntry(int port);

// The TCP/IP server the Q2 module connects to over GPRS. One module at a
// time: a connection while the module's link goes on is closed at once and
// the module's link continues. Module frames (and the panel frames tunnelled
// in them) travel over that one connection; received bytes go to the link's
// TCP receive entry point.
//
// A server open to the internet meets port scanners and bots all day, so the
// place is given only to a connection that speaks as a module. Connections
// wait among the callers (up to kCallersWaiting, the longest-waiting pushed
// out by a newcomer) and hear the link's polls; the first to send a
// well-formed module frame takes the place, its bytes go to the link and the
// other callers are closed. A caller that sends no such frame within
// kSilentClientTimeoutMs is closed ("Client Timeout" in the log). So a client
// that idles, floods or reconnects in a loop never keeps a module out.
//
// This is the core of the "TCP/IP server" window: the window shows log(),
// caption(), statusText() and the port field, and calls Start/Stop.
class TcpServerLink : public QObject, public LinkPort {
  Q_OBJECT
public:
  TcpServerLink(DeviceModel &model, LinkReceiver &receiver, const LinkClock &clock,
                QObject *parent = nullptr);
  ~TcpServerLink() override;

  // A module is connected, or a caller that may be one waits (the connected flag).
  bool IsTcpLink() const { return client_ != nullptr || !callers_.empty(); }
  // The module's connection holds the place.
  bool hasModule() const { return client_ != nullptr; }
  // Connections waiting to show that they are a module.
  int callersWaiting() const { return int(callers_.size()); }
  bool isListening() const { return server_.isListening(); }
  // The port the server listens on (valid while listening).
  int serverPort() const { return server_.serverPort(); }

  // The local address to listen on; every address unless told otherwise.
  void setListenAddress(const QHostAddress &address) { listenAddress_ = address; }
  // How long a caller may wait without a module frame before it is closed.
  void setSilentClientTimeout(int ms) { silentClientTimeoutMs_ = ms; }

  // The port field: its value, and every change stores it in PanelImage.
  int port() const { return port_; }
  void setPort(int port);
  // Showing the window: while the server is stopped the field is editable
  // and shows the stored port (3456 for a stored 0), which it also stores.
  void loadStoredPort();
  bool portFieldEnabled() const { return !isListening(); }

  QString caption() const { return caption_; }
  QString statusText() const;

  // Start (the window's BitBtn1): listens on every local address at port(), clears
  // the log and logs "Server active". When listening fails the server stays
  // stopped, the reason is logged and listenFailed reports it.
  void start();
  // Stop (the window's BitBtn2): drops the module, closes the server, stops the
  // running operation and shows both devices as not connected.
  void stop();
  // Stop, show, start: drops the module's connection and listens again.
  void restartServer();

  // Logs the bytes and sends them to the connected module; while none holds
  // the place, to every caller (one of them may be the module).
  void SendToModule(const QByteArray &bytes);

  // LinkPort.
  bool isTcp() const override { return true; }
  bool isOpen() const override { return IsTcpLink(); }
  // Starts the server when stopped; true when a module is connected.
  bool open() override;
  void write(const QByteArray &bytes) override { SendToModule(bytes); }
  // Stops the server, dropping the module (a refused module is not polled
  // again and again).
  void close() override { stop(); }
  void restart() override { restartServer(); }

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

  // A connection waiting to show that it is a module: what it sent so far
  // (the newest bytes, as much as a receive buffer holds), and the same bytes
  // cut into frames.
  struct Caller {
    QTcpSocket *socket = nullptr;
    QByteArray received;
    std::unique_ptr<RxBuffer> frames = std::make_unique<RxBuffer>();
  };
  void addCaller(QTcpSocket *socket);
  void callerRead(QTcpSocket *socket);
  // Closes a caller that is still waiting, with the log line `why`.
  void dropCaller(QTcpSocket *socket, const QString &why);
  void takeAsModule(QTcpSocket *socket);
  // Removes the caller from the waiting ones; false when it is not one.
  bool forgetCaller(QTcpSocket *socket, Caller *taken = nullptr);
  // When neither a module nor a caller is left, the link is down.
  void linkDownIfNoneLeft();

  DeviceModel &model_;
  LinkReceiver &receiver_;
  const LinkClock &clock_;
  QTcpServer server_;
  QPointer<QTcpSocket> client_;
  int port_ = kDefaultServerPort;
  QHostAddress listenAddress_{QHostAddress::Any};
  QString caption_;
  std::vector<Caller> callers_;  // oldest first
  int silentClientTimeoutMs_ = kSilentClientTimeoutMs;
};

}  // namespace vr8

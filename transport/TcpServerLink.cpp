#include "transport/TcpServerLink.h"

#include "link/LinkLog.h"
#include "link/ModuleFrame.h"
#include "panel/PanelMap.h"

#include <QHostAddress>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace vr8 {

namespace {

const QString kCaption = QStringLiteral("TCP/IP server");
constexpr int kMaxPort = 65535;
// A client read takes at most this many bytes at a time.
constexpr qint64 kReadChunk = 1024;
const char *const kPeerProperty = "vr8PeerAddress";

// The peer's IPv4 address in dotted form (a dual-stack server sees IPv4
// clients as IPv4-mapped IPv6 addresses).
QString PeerAddressText(const QTcpSocket &socket) {
  const QHostAddress address = socket.peerAddress();
  bool isV4 = false;
  const quint32 v4 = address.toIPv4Address(&isV4);
  return isV4 ? QHostAddress(v4).toString() : address.toString();
}

QString PeerOf(const QTcpSocket *socket) { return socket->property(kPeerProperty).toString(); }

}  // namespace

int ServerPort(const Image &panelImage) {
  const int stored = panelImage[kServerPort] | panelImage[kServerPort + 1] << 8;
  return stored == 0 ? kDefaultServerPort : stored;
}

void StoreServerPort(Image &panelImage, int port) {
  panelImage[kServerPort] = quint8(port & 0xFF);
  panelImage[kServerPort + 1] = quint8((port >> 8) & 0xFF);
}

int ClampServerPortEntry(int port) { return port > kMaxPort ? kMaxPort : (port < 1 ? 1 : port); }

TcpServerLink::TcpServerLink(DeviceModel &model, LinkReceiver &receiver, const LinkClock &clock,
                             QObject *parent)
    : QObject(parent), model_(model), receiver_(receiver), clock_(clock), caption_(kCaption) {
  connect(&server_, &QTcpServer::newConnection, this, &TcpServerLink::acceptConnections);
}

TcpServerLink::~TcpServerLink() {
  // The connections die with the server; none of their last signals may
  // reach the link, which may be gone already.
  for (QTcpSocket *socket : server_.findChildren<QTcpSocket *>()) socket->disconnect(this);
}

void TcpServerLink::setPort(int port) {
  port_ = port;
  StoreServerPort(model_.PanelImage, port);
}

void TcpServerLink::loadStoredPort() {
  if (portFieldEnabled()) setPort(ServerPort(model_.PanelImage));
  caption_ = kCaption;
  Q_EMIT stateChanged();
}

QString TcpServerLink::statusText() const {
  return isListening() ? QStringLiteral("TCP/IP Server active")
                       : QStringLiteral("TCP/IP Server inactive");
}

void TcpServerLink::logEvent(const QString &text) {
  Q_EMIT logLine(LongTimeText(clock_.now()) + QStringLiteral(":  ") + text);
}

void TcpServerLink::start() {
  if (!isListening() && !server_.listen(listenAddress_, quint16(port_))) {
    // Nothing listens: say so instead of logging the start line.
    const QString why = server_.errorString();
    logEvent(QStringLiteral("Listen error: ") + why);
    Q_EMIT stateChanged();
    Q_EMIT socketError(why);
    return;
  }
  Q_EMIT logCleared();
  logEvent(QStringLiteral("Server active"));
  caption_ = kCaption + QStringLiteral("  Port ") + QString::number(server_.serverPort());
  Q_EMIT stateChanged();
}

void TcpServerLink::stop() {
  if (QTcpSocket *client = client_) {
    forgetClient();
    client->close();
  }
  for (Caller &caller : std::exchange(callers_, {})) caller.socket->close();
  server_.close();
  logEvent(QStringLiteral("Server inactive"));
  caption_ = kCaption;
  Q_EMIT stateChanged();
  receiver_.tcpLinkDown();
}

void TcpServerLink::restartServer() {
  stop();
  loadStoredPort();
  start();
}

bool TcpServerLink::open() {
  if (!isListening()) start();
  return IsTcpLink();
}

void TcpServerLink::SendToModule(const QByteArray &bytes) {
  Q_EMIT logLine(QStringLiteral("TCP TX  : ") + HexDump(bytes));
  if (client_) {
    client_->write(bytes);
    return;
  }
  for (const Caller &caller : callers_) caller.socket->write(bytes);
}

void TcpServerLink::acceptConnections() {
  while (QTcpSocket *socket = server_.nextPendingConnection()) {
    const QString peer = PeerAddressText(*socket);
    socket->setProperty(kPeerProperty, peer);
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { clientDisconnected(socket); });
    connect(socket, &QTcpSocket::errorOccurred, this,
            [this, socket](QAbstractSocket::SocketError error) { clientError(socket, error); });
    logEvent(QStringLiteral("Accept: ") + peer);
    logEvent(QStringLiteral("Client Connect: ") + peer);
    if (client_) {
      // One module at a time; its link goes on undisturbed.
      socket->close();
      continue;
    }
    addCaller(socket);
  }
}

void TcpServerLink::addCaller(QTcpSocket *socket) {
  if (int(callers_.size()) >= kCallersWaiting)
    dropCaller(callers_.front().socket, QStringLiteral("Client Dropped: "));
  const bool first = callers_.empty();
  callers_.emplace_back().socket = socket;
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] { callerRead(socket); });
  QTimer::singleShot(silentClientTimeoutMs_, socket, [this, socket] {
    dropCaller(socket, QStringLiteral("Client Timeout: "));
  });
  if (!first) return;
  // The link polls from now on; whichever caller answers is the module.
  Q_EMIT stateChanged();
  receiver_.tcpModuleAccepted();
}

void TcpServerLink::callerRead(QTcpSocket *socket) {
  const auto found = std::find_if(callers_.begin(), callers_.end(),
                                  [socket](const Caller &c) { return c.socket == socket; });
  if (found == callers_.end()) return;
  Caller &caller = *found;
  const QByteArray bytes = socket->readAll();
  if (bytes.isEmpty()) return;
  Q_EMIT logLine(QStringLiteral("TCP RX  : ") + HexDump(bytes));
  caller.received.append(bytes);
  if (caller.received.size() > RxBuffer::kCapacity)
    caller.received.remove(0, caller.received.size() - RxBuffer::kCapacity);
  caller.frames->append(bytes);
  for (;;) {
    const ModuleRxStatus status = ExtractModuleFrame(*caller.frames).status;
    if (status == ModuleRxStatus::Good || status == ModuleRxStatus::Tunnel) {
      takeAsModule(socket);
      return;
    }
    if (status != ModuleRxStatus::BadSum) return;
    caller.frames->dropFront(1);  // with the byte already dropped, the whole start marker
  }
}

void TcpServerLink::takeAsModule(QTcpSocket *socket) {
  Caller module;
  forgetCaller(socket, &module);
  for (Caller &other : std::exchange(callers_, {})) other.socket->close();
  client_ = socket;
  disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] { clientRead(socket); });
  Q_EMIT stateChanged();
  // Its bytes so far go to the link as they would have from the start.
  receiver_.tcpBytesReceived(module.received);
  clientRead(socket);
}

bool TcpServerLink::forgetCaller(QTcpSocket *socket, Caller *taken) {
  const auto found = std::find_if(callers_.begin(), callers_.end(),
                                  [socket](const Caller &c) { return c.socket == socket; });
  if (found == callers_.end()) return false;
  if (taken) *taken = std::move(*found);
  callers_.erase(found);
  return true;
}

void TcpServerLink::dropCaller(QTcpSocket *socket, const QString &why) {
  if (!forgetCaller(socket)) return;  // gone, or the module by now
  logEvent(why + PeerOf(socket));
  socket->close();
  linkDownIfNoneLeft();
}

void TcpServerLink::linkDownIfNoneLeft() {
  if (IsTcpLink()) return;
  Q_EMIT stateChanged();
  receiver_.tcpLinkDown();
}

void TcpServerLink::clientDisconnected(QTcpSocket *socket) {
  logEvent(QStringLiteral("Client Disconnect: ") + PeerOf(socket));
  socket->deleteLater();
  if (forgetCaller(socket)) {
    linkDownIfNoneLeft();
    return;
  }
  if (socket != client_) return;  // a refused second connection, or one already dropped
  forgetClient();
  linkDownIfNoneLeft();
}

void TcpServerLink::clientError(QTcpSocket *socket, QAbstractSocket::SocketError error) {
  // The module closing its end is a disconnection, not an error.
  if (error == QAbstractSocket::RemoteHostClosedError) return;
  logEvent(QStringLiteral("ClientError: ") + PeerOf(socket) + QStringLiteral("   ErrorCode: ") +
           QString::number(int(error)));
  if (socket != client_) return;
  restartServer();
  Q_EMIT socketError(QStringLiteral("Asynchronous socket error %1").arg(int(error)));
}

void TcpServerLink::clientRead(QTcpSocket *socket) {
  // The link may drop this connection while it handles the bytes (a refused
  // module identity stops the server), so look again before each piece.
  while (socket == client_ && socket->bytesAvailable() > 0) {
    const QByteArray bytes = socket->read(kReadChunk);
    if (bytes.isEmpty()) return;
    Q_EMIT logLine(QStringLiteral("TCP RX  : ") + HexDump(bytes));
    receiver_.tcpBytesReceived(bytes);
  }
}

void TcpServerLink::forgetClient() { client_ = nullptr; }

}  // namespace vr8

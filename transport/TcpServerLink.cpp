#include "transport/TcpServerLink.h"

#include "link/LinkLog.h"
#include "panel/PanelMap.h"

#include <QHostAddress>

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
  silentClientTimer_.setSingleShot(true);
  silentClientTimer_.setInterval(kSilentClientTimeoutMs);
  connect(&silentClientTimer_, &QTimer::timeout, this, &TcpServerLink::dropSilentClient);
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
  if (client_) client_->write(bytes);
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
    if (IsTcpLink()) {
      // One module at a time; the first one's link goes on undisturbed.
      socket->close();
      continue;
    }
    client_ = socket;
    silentClientTimer_.start();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { clientRead(socket); });
    Q_EMIT stateChanged();
    receiver_.tcpModuleAccepted();
  }
}

void TcpServerLink::clientDisconnected(QTcpSocket *socket) {
  logEvent(QStringLiteral("Client Disconnect: ") + PeerOf(socket));
  socket->deleteLater();
  if (socket != client_) return;  // a refused second module, or one already dropped
  forgetClient();
  Q_EMIT stateChanged();
  receiver_.tcpLinkDown();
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

void TcpServerLink::forgetClient() {
  client_ = nullptr;
  silentClientTimer_.stop();
}

void TcpServerLink::dropSilentClient() {
  QTcpSocket *socket = client_;
  if (!socket) return;
  logEvent(QStringLiteral("Client Timeout: ") + PeerOf(socket));
  forgetClient();
  socket->close();
  Q_EMIT stateChanged();
  receiver_.tcpLinkDown();
}

}  // namespace vr8

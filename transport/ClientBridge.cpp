/*
 * Relays bytes between the serial port Comm641 and a TCP socket on the loopback address, using the
 * port read from the panel image when start runs. Socket data goes straight to the serial port.
 * Serial data collects in pending_ and leaves in one write when the single-shot relay timer fires,
 * relayDelayMs after the first waiting byte.
 */
#include "transport/ClientBridge.h"

#include "link/LinkLog.h"
#include "transport/TcpServerLink.h"

#include <QHostAddress>

namespace vr8 {

namespace {
constexpr qint64 kReadChunk = 1024;
}

ClientBridge::ClientBridge(const Image &panelImage, QObject *parent)
    : QObject(parent), panelImage_(panelImage) {
  Comm641.DeviceName = QStringLiteral("COM6");
  Comm641.setBaudRate(cbr9600);
  relayTimer_.setSingleShot(true);
  connect(&relayTimer_, &QTimer::timeout, this, &ClientBridge::sendPending);
  connect(&socket_, &QTcpSocket::readyRead, this, &ClientBridge::ClientSocket1Read);
  connect(&Comm641, &TComm64::OnRxCharSignal, this, &ClientBridge::Comm641RxCharSignal);
}

void ClientBridge::start() {
  // With relaySerial clear, neither the port nor the socket is touched.
  if (!relaySerial) return;
  if (!Comm641.IsOpen()) {
    Comm641.setBaudRate(cbr9600);
    Comm641.setDatabits(da8);
    Comm641.setParity(paNone);
    Comm641.setStopbits(sb1_0);
    Comm641.Open();
    Comm641.SetRTS(true);
    Comm641.SetDTR(true);
    // The window has always said COM1 here, whatever the port.
    if (Comm641.IsOpen()) Q_EMIT logLine(QStringLiteral("COM1 active"));
  }
  // Connecting only from the unconnected state keeps a repeated Start from dropping a live
  // connection.
  if (socket_.state() == QAbstractSocket::UnconnectedState) {
    const int port = ServerPort(panelImage_);
    socket_.connectToHost(QHostAddress(QHostAddress::LocalHost), quint16(port));
    Q_EMIT logLine(QStringLiteral("Client active, port:") + QString::number(port));
  }
}

void ClientBridge::stop() {
  relayTimer_.stop();
  pending_.clear();
  socket_.abort();
  Q_EMIT logLine(QStringLiteral("Client inactive"));
  Comm641.Close();
}

void ClientBridge::ClientSocket1Read() {
  while (socket_.bytesAvailable() > 0) {
    const QByteArray bytes = socket_.read(kReadChunk);
    // An empty read ends the loop rather than spinning on bytes the socket cannot deliver.
    if (bytes.isEmpty()) return;
    Comm641.Write(bytes.constData(), int(bytes.size()));
  }
}

void ClientBridge::Comm641RxCharSignal(int Count) {
  if (Count <= 0) return;
  QByteArray bytes(Count, Qt::Uninitialized);
  const int read = Comm641.Read(bytes.data(), Count);
  // Serial bytes that arrive while there is no connection are read and dropped.
  if (read <= 0 || !isConnected()) return;
  // Bytes that arrive while others wait join them, so they leave in order.
  pending_.append(bytes.constData(), read);
  if (!relayTimer_.isActive()) relayTimer_.start(relayDelayMs);
}

void ClientBridge::sendPending() {
  if (pending_.isEmpty()) return;
  // pending_ is emptied before the connection check, so a connection lost during the delay drops
  // the waiting bytes.
  const QByteArray bytes = std::exchange(pending_, {});
  if (!isConnected()) return;
  socket_.write(bytes);
  Q_EMIT logLine(QStringLiteral("Client Send: ") + HexDump(bytes));
}

}  // namespace vr8

/*
 * Simulated devices talk to the PC over one of three lines, each turning incoming bytes into
 * `received` signals and reporting `peerArrived` and `peerGone`. A pseudo-terminal keeps a
 * non-blocking master: a timer polls it until the PC opens the slave, then a read notifier drains
 * it until the PC closes it, and polling starts again. A serial device runs at 9600 8N1 and counts
 * as gone once it reports a resource or read error. A TCP client keeps calling the server until a
 * deadline, but only until its first connection succeeds.
 */
#include "sim/SimChannel.h"

#include <QDateTime>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace vr8::sim {

namespace {
// Polling interval of the pty master while no PC has the slave open; each tick is a zero-timeout
// poll.
constexpr int kPeerWatchMs = 20;
// Delay between TCP connection attempts while the retry window lasts.
constexpr int kRetryMs = 200;
// Larger input arrives as several `received` signals, since readAvailable loops until the master
// has nothing left.
constexpr int kReadChunk = 4096;
}  // namespace

// --- pseudo-terminal ---------------------------------------------------------

std::unique_ptr<PtyChannel> PtyChannel::create(QString *error) {
  // O_NOCTTY keeps the pty from becoming the simulator's controlling terminal; grantpt and
  // unlockpt must both succeed before the slave can be opened.
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    *error = QStringLiteral("no pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
    if (master >= 0) ::close(master);
    return nullptr;
  }
  // The path the PC is given to open as its serial port.
  const QString slave = QString::fromLocal8Bit(ptsname(master));
  // Make the line raw before the PC opens it: a fresh terminal would echo
  // what it receives and translate line ends. The settings stay with the
  // pair after this first opening is closed.
  const int slaveFd = ::open(ptsname(master), O_RDWR | O_NOCTTY);
  if (slaveFd >= 0) {
    termios line{};
    if (tcgetattr(slaveFd, &line) == 0) {
      cfmakeraw(&line);
      cfsetspeed(&line, B9600);
      tcsetattr(slaveFd, TCSANOW, &line);
    }
    ::close(slaveFd);
  }
  // Non-blocking, so the read loop ends with EAGAIN instead of stalling the event loop, and write
  // can wait for room with poll.
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  return std::unique_ptr<PtyChannel>(new PtyChannel(master, slave));
}

PtyChannel::PtyChannel(int master, QString slavePath)
    : master_(master), slavePath_(std::move(slavePath)) {
  // While no one has the terminal open the master reports a hang-up, which a
  // read notifier would report without end; so look for the PC by polling,
  // and read only while it is there.
  peerWatch_.setInterval(kPeerWatchMs);
  connect(&peerWatch_, &QTimer::timeout, this, &PtyChannel::watchForPeer);
  peerWatch_.start();
}

PtyChannel::~PtyChannel() { hangUp(); }

// The notifier is dropped before the descriptor is closed, and master_ becomes -1, so a later
// write or a second hangUp (the destructor's) does nothing.
void PtyChannel::hangUp() {
  readNotifier_.reset();
  peerWatch_.stop();
  present_ = false;
  if (master_ >= 0) ::close(master_);
  master_ = -1;
}

void PtyChannel::watchForPeer() {
  pollfd pfd{master_, POLLIN, 0};
  // POLLHUP means no one has the slave open yet; a failing poll also leaves the timer running to
  // try again on the next tick.
  if (poll(&pfd, 1, 0) < 0 || (pfd.revents & POLLHUP)) return;
  present_ = true;
  peerWatch_.stop();
  readNotifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
  connect(readNotifier_.get(), &QSocketNotifier::activated, this, &PtyChannel::readAvailable);
  Q_EMIT peerArrived();
  // Drains bytes already waiting without waiting for the notifier to fire.
  readAvailable();
}

void PtyChannel::readAvailable() {
  char buffer[kReadChunk];
  for (;;) {
    const ssize_t n = ::read(master_, buffer, sizeof buffer);
    if (n > 0) {
      Q_EMIT received(QByteArray(buffer, int(n)));
      continue;
    }
    // EAGAIN means everything waiting has been read; EINTR also ends this pass.
    if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
    // EIO (or end of file): the PC closed the terminal.
    readNotifier_.reset();
    present_ = false;
    peerWatch_.start();
    Q_EMIT peerGone();
    return;
  }
}

void PtyChannel::write(const QByteArray &bytes) {
  if (master_ < 0) return;
  qsizetype done = 0;
  // Loops because a write may take only part of the bytes.
  while (done < bytes.size()) {
    const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
    if (n > 0) {
      done += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      pollfd pfd{master_, POLLOUT, 0};
      // When the terminal is full, waits up to 100 ms for room; if none comes, the rest of the
      // bytes is not sent.
      if (errno != EAGAIN || poll(&pfd, 1, 100) <= 0) return;  // the terminal is full or gone
    }
  }
}

// --- serial device -----------------------------------------------------------

SerialChannel::SerialChannel(const QString &device, QObject *parent) : SimChannel(parent) {
  port_.setPortName(device);
  connect(&port_, &QSerialPort::readyRead, this, [this] { Q_EMIT received(port_.readAll()); });
  connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
    // Other errors are ignored; closing here makes peerPresent false.
    if ((e == QSerialPort::ResourceError || e == QSerialPort::ReadError) && port_.isOpen()) {
      port_.close();
      Q_EMIT peerGone();
    }
  });
}

bool SerialChannel::open(QString *error) {
  if (!port_.open(QIODevice::ReadWrite)) {
    *error = port_.errorString();
    return false;
  }
  // Line settings are applied only after the port has opened.
  port_.setBaudRate(9600);
  port_.setDataBits(QSerialPort::Data8);
  port_.setParity(QSerialPort::NoParity);
  port_.setStopBits(QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  return true;
}

void SerialChannel::write(const QByteArray &bytes) {
  port_.write(bytes);
  // flush pushes the bytes out now rather than on a later event-loop pass.
  port_.flush();
}

// --- TCP connection ----------------------------------------------------------

TcpChannel::TcpChannel(QString host, quint16 port, int retryForMs, QObject *parent)
    : SimChannel(parent), host_(std::move(host)), port_(port), retryForMs_(retryForMs) {
  connect(&socket_, &QTcpSocket::readyRead, this, [this] { Q_EMIT received(socket_.readAll()); });
  connect(&socket_, &QTcpSocket::connected, this, [this] {
    everConnected_ = true;
    Q_EMIT peerArrived();
  });
  connect(&socket_, &QTcpSocket::disconnected, this, [this] {
    // Bytes still buffered are delivered before `peerGone`.
    if (socket_.bytesAvailable() > 0) Q_EMIT received(socket_.readAll());
    Q_EMIT peerGone();
  });
  connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
    // Only failures before the first connection lead to a retry; after a disconnect the channel
    // does not call again.
    if (!everConnected_) retry();
  });
}

void TcpChannel::start() {
  startedAt_ = QDateTime::currentMSecsSinceEpoch();
  socket_.connectToHost(host_, port_);
}

void TcpChannel::retry() {
  // With retryForMs_ = 5000, attempts repeat about every 200 ms until five seconds after start(),
  // then `failed` is emitted once.
  if (QDateTime::currentMSecsSinceEpoch() - startedAt_ > retryForMs_) {
    Q_EMIT failed(QStringLiteral("no server at %1:%2: %3").arg(host_).arg(port_).arg(socket_.errorString()));
    return;
  }
  QTimer::singleShot(kRetryMs, this, [this] {
    // Calls only when idle, so an attempt still in progress is not restarted.
    if (socket_.state() == QAbstractSocket::UnconnectedState) socket_.connectToHost(host_, port_);
  });
}

void TcpChannel::write(const QByteArray &bytes) {
  if (peerPresent()) socket_.write(bytes);
}

}  // namespace vr8::sim

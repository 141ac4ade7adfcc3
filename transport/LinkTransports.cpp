/*
 * Routes the link to either the serial port Comm1 or the TCP server, and tcpChosen_ decides which
 * one the toggle, open() and write() act on. Bytes Comm1 receives go through readSerial() to the
 * receiver in buffer-sized pieces. Each change of the serial port's state is logged and announced
 * through logPortState().
 */
#include "transport/LinkTransports.h"

#include "link/LinkLog.h"
#include "link/RxBuffer.h"

namespace vr8 {

LinkTransports::LinkTransports(DeviceModel &model, LinkReceiver &receiver, const LinkClock &clock,
                               QObject *parent)
    : QObject(parent), receiver_(receiver), server_(model, receiver, clock) {
  Comm1.DeviceName = QStringLiteral("COM1");
  Comm1.setBaudRate(cbr9600);
  connect(&Comm1, &TComm64::OnRxCharSignal, this, &LinkTransports::readSerial);
  // A lost device logs DeviceName + " 0" and turns the toggle's picture to closed, just as a
  // manual close does.
  connect(&Comm1, &TComm64::OnPortLost, this, &LinkTransports::logPortState);
}

void LinkTransports::togglePort() {
  if (tcpChosen_) {
    // Showing the window loads the port field from the configuration.
    server_.loadStoredPort();
    Q_EMIT showServerWindow();
    if (!server_.isListening()) server_.start();
    return;
  }
  if (Comm1.IsOpen()) {
    Comm1.Close();
  } else {
    // The line format is set afresh on every opening, so values loaded into Comm1 from the
    // settings are replaced here by 9600 8N1.
    Comm1.setBaudRate(cbr9600);
    Comm1.setDatabits(da8);
    Comm1.setParity(paNone);
    Comm1.setStopbits(sb1_0);
    Comm1.Open();
    Comm1.SetRTS(true);
    Comm1.SetDTR(true);
    receiver_.serialPortOpened();
  }
  logPortState();
}

void LinkTransports::logPortState() {
  const bool open = Comm1.IsOpen();
  receiver_.linkLog().add(Comm1.DeviceName + (open ? QStringLiteral(" 1") : QStringLiteral(" 0")));
  Q_EMIT serialPortToggled(open);
}

void LinkTransports::readSerial(int Count) {
  // A batch larger than a receive buffer goes to the link in buffer-sized
  // pieces; the port would not announce the rest again.
  for (int waiting = Count; waiting > 0; waiting = Comm1.BytesWaiting()) {
    QByteArray bytes(qMin(waiting, RxBuffer::kCapacity), Qt::Uninitialized);
    const int read = Comm1.Read(bytes.data(), int(bytes.size()));
    if (read <= 0) return;
    bytes.truncate(read);
    receiver_.serialBytesReceived(bytes);
  }
}

void LinkTransports::chooseSerial() {
  tcpChosen_ = false;
  if (server_.isListening()) server_.stop();
  Q_EMIT hideServerWindow();
}

void LinkTransports::chooseTcp() {
  // The toggle runs while tcpChosen_ is still false, so it takes its serial branch and closes the
  // port; setting the flag first would show the server window instead.
  if (Comm1.IsOpen()) togglePort();
  tcpChosen_ = true;
}

bool LinkTransports::isOpen() const { return tcpChosen_ ? server_.IsTcpLink() : Comm1.IsOpen(); }

// With TCP/IP chosen the toggle starts the server, and the result then tells whether a module is
// connected, not whether the server listens.
bool LinkTransports::open() {
  if (!Comm1.IsOpen()) togglePort();
  return isOpen();
}

// Both transports are shut, whichever one is chosen.
void LinkTransports::close() {
  if (Comm1.IsOpen()) {
    Comm1.Close();
    logPortState();
  }
  if (server_.IsTcpLink()) server_.stop();
}

void LinkTransports::restart() {
  if (tcpChosen_) server_.restartServer();
}

void LinkTransports::write(const QByteArray &bytes) {
  if (tcpChosen_)
    server_.SendToModule(bytes);
  else
    Comm1.Write(bytes.constData(), int(bytes.size()));
}

}  // namespace vr8

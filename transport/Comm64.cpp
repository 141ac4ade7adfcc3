#include "transport/Comm64.h"

#include "transport/PortNames.h"

namespace vr8 {

namespace {

constexpr qint32 kBaudRates[] = {110,   300,    1200,   2400,   4800,   9600,  19200,
                                 38400, 57600, 115200, 230400, 460800, 921600};

QSerialPort::Parity QtParity(TParity parity) {
  switch (parity) {
    case paOdd: return QSerialPort::OddParity;
    case paEven: return QSerialPort::EvenParity;
    case paMark: return QSerialPort::MarkParity;
    case paSpace: return QSerialPort::SpaceParity;
    case paNone: break;
  }
  return QSerialPort::NoParity;
}

QSerialPort::StopBits QtStopBits(TStopbits bits) {
  switch (bits) {
    case sb1_5: return QSerialPort::OneAndHalfStop;
    case sb2_0: return QSerialPort::TwoStop;
    case sb1_0: break;
  }
  return QSerialPort::OneStop;
}

// Four data bits have no Qt counterpart; the nearest the driver knows is five.
QSerialPort::DataBits QtDataBits(TDatabits bits) {
  switch (bits) {
    case da4:
    case da5: return QSerialPort::Data5;
    case da6: return QSerialPort::Data6;
    case da7: return QSerialPort::Data7;
    case da8: break;
  }
  return QSerialPort::Data8;
}

}  // namespace

qint32 BaudRateValue(TBaudRate rate) { return kBaudRates[rate]; }

TComm64::TComm64(QObject *parent) : QObject(parent) {
  connect(&port_, &QSerialPort::readyRead, this,
          [this] { Q_EMIT OnRxCharSignal(int(port_.bytesAvailable())); });
  connect(&port_, &QSerialPort::errorOccurred, this, &TComm64::onError);
}

TComm64::~TComm64() { Close(); }

void TComm64::setBaudRate(TBaudRate value) {
  baudRate_ = value;
  if (IsOpen()) port_.setBaudRate(BaudRateValue(value));
}

void TComm64::setParity(TParity value) {
  parity_ = value;
  if (IsOpen()) port_.setParity(QtParity(value));
}

void TComm64::setStopbits(TStopbits value) {
  stopbits_ = value;
  if (IsOpen()) port_.setStopBits(QtStopBits(value));
}

void TComm64::setDatabits(TDatabits value) {
  databits_ = value;
  if (IsOpen()) port_.setDataBits(QtDataBits(value));
}

bool TComm64::IsOpen() const { return port_.isOpen(); }

QString TComm64::devicePath() const { return DevicePathForName(DeviceName); }

bool TComm64::Open() {
  Close();
  port_.setPortName(devicePath());
  if (!port_.open(QIODevice::ReadWrite)) return false;
  applyLineFormat();
  return true;
}

void TComm64::applyLineFormat() {
  port_.setBaudRate(BaudRateValue(baudRate_));
  port_.setParity(QtParity(parity_));
  port_.setStopBits(QtStopBits(stopbits_));
  port_.setDataBits(QtDataBits(databits_));
  port_.setFlowControl(QSerialPort::NoFlowControl);
}

void TComm64::Close() {
  if (port_.isOpen()) port_.close();
}

void TComm64::SetDTR(bool on) {
  if (IsOpen()) port_.setDataTerminalReady(on);
}

void TComm64::SetRTS(bool on) {
  if (IsOpen()) port_.setRequestToSend(on);
}

int TComm64::Write(const char *buffer, int count) {
  if (!IsOpen()) return -1;
  const qint64 written = port_.write(buffer, count);
  if (written < 0) return -1;
  port_.flush();  // hand the bytes to the driver now rather than on the next event
  return int(written);
}

int TComm64::Read(char *buffer, int count) {
  if (!IsOpen()) return -1;
  return int(port_.read(buffer, count));
}

void TComm64::onError(QSerialPort::SerialPortError error) {
  // A vanished device ends the port: a USB adapter pulled out reports a
  // resource error; a pseudo-terminal whose far end closed makes every read
  // fail, and left open it would report that in a tight loop. A modem line
  // the device lacks, a parity or framing error or a time-out leave it open.
  const bool gone = error == QSerialPort::ResourceError || error == QSerialPort::ReadError;
  if (!gone || !port_.isOpen()) return;
  port_.close();
  Q_EMIT OnPortLost();
}

}  // namespace vr8

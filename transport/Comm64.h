#pragma once
#include "link/LinkPort.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

namespace vr8 {

// Line values of the serial port component, in the order the registry keeps
// their ordinals.
enum TBaudRate {
  cbr110, cbr300, cbr1200, cbr2400, cbr4800, cbr9600, cbr19200,
  cbr38400, cbr57600, cbr115200, cbr230400, cbr460800, cbr921600
};
enum TParity { paNone, paOdd, paEven, paMark, paSpace };
enum TStopbits { sb1_0, sb1_5, sb2_0 };
enum TDatabits { da4, da5, da6, da7, da8 };

// Baud rate of a TBaudRate value (cbr9600 -> 9600).
qint32 BaudRateValue(TBaudRate rate);

// The serial port component: a named port with its line format, opened and
// closed on demand, reporting received bytes by OnRxCharSignal(Count). Built
// on QSerialPort, which delivers its events on the thread that owns it, so no
// reader thread is needed.
class TComm64 : public QObject, public LinkPort {
  Q_OBJECT
public:
  explicit TComm64(QObject *parent = nullptr);
  ~TComm64() override;

  // The name the user picks ("COM1", "ttyUSB0", "/dev/pts/3"); takes effect
  // at the next Open().
  QString DeviceName = QStringLiteral("COM2");

  TBaudRate BaudRate() const { return baudRate_; }
  TParity Parity() const { return parity_; }
  TStopbits Stopbits() const { return stopbits_; }
  TDatabits Databits() const { return databits_; }
  // Each setter keeps the value and, on an open port, applies it at once.
  void setBaudRate(TBaudRate value);
  void setParity(TParity value);
  void setStopbits(TStopbits value);
  void setDatabits(TDatabits value);

  bool IsOpen() const;
  // Closes the port if open, then opens DeviceName with the line format set
  // above. False, without a message, when the device cannot be had.
  bool Open();
  void Close();
  // Raise or drop a modem line; only on an open port. Pseudo-terminals have
  // no modem lines, which is not an error.
  void SetDTR(bool on);
  void SetRTS(bool on);
  // Bytes taken for sending, or -1 on a closed port or a failed write.
  int Write(const char *buffer, int count);
  // Bytes read (at most count), or -1 on a closed port.
  int Read(char *buffer, int count);
  // Bytes received and not read yet. OnRxCharSignal announces only bytes that
  // newly arrived, so a handler that reads part of them looks here for the rest.
  int BytesWaiting() const { return IsOpen() ? int(port_.bytesAvailable()) : 0; }

  // The operating system's device behind the name, as Open() uses it.
  QString devicePath() const;

  // LinkPort: the port as it is, with no side effects beyond opening.
  bool isTcp() const override { return false; }
  bool isOpen() const override { return IsOpen(); }
  bool open() override { return IsOpen() || Open(); }
  void write(const QByteArray &bytes) override { Write(bytes.constData(), int(bytes.size())); }
  void close() override { Close(); }

Q_SIGNALS:
  // Bytes are waiting; Count is how many.
  void OnRxCharSignal(int Count);
  // The device went away while open (a USB adapter pulled, the far end of a
  // pseudo-terminal closed); the port is closed by then.
  void OnPortLost();

private:
  void applyLineFormat();
  void onError(QSerialPort::SerialPortError error);

  QSerialPort port_;
  TBaudRate baudRate_ = cbr2400;
  TParity parity_ = paNone;
  TStopbits stopbits_ = sb1_0;
  TDatabits databits_ = da8;
};

}  // namespace vr8

#pragma once
#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace vr8::sim {

// The line between a simulated device and the PC: a pseudo-terminal, a
// serial device or a TCP connection to the program's server.
class SimChannel : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual void write(const QByteArray &bytes) = 0;
  // Someone is at the other end (the PC has the port open, or the TCP
  // connection stands).
  virtual bool peerPresent() const = 0;
  // Ends the line from the device's side, as a device that loses power or
  // its connection: the far end sees the device vanish.
  virtual void hangUp() = 0;

Q_SIGNALS:
  void received(const QByteArray &bytes);
  void peerArrived();
  // The PC closed its end; bytes it sent before are delivered first.
  void peerGone();
  // The channel cannot work (the device will not open, the server never answered).
  void failed(const QString &why);
};

// A pseudo-terminal: the PC opens slavePath() as its serial port. The line is
// raw from the start, so nothing the PC sends is echoed or translated.
class PtyChannel : public SimChannel {
  Q_OBJECT
public:
  // Null, with the reason in `error`, when no pseudo-terminal can be had.
  static std::unique_ptr<PtyChannel> create(QString *error);
  ~PtyChannel() override;

  QString slavePath() const { return slavePath_; }
  void write(const QByteArray &bytes) override;
  bool peerPresent() const override { return present_; }
  void hangUp() override;

private:
  explicit PtyChannel(int master, QString slavePath);
  void watchForPeer();
  void readAvailable();

  int master_;
  QString slavePath_;
  bool present_ = false;
  QTimer peerWatch_;
  std::unique_ptr<QSocketNotifier> readNotifier_;
};

// A serial device at 9600 8N1 (for example one end of a null-modem pair).
class SerialChannel : public SimChannel {
  Q_OBJECT
public:
  explicit SerialChannel(const QString &device, QObject *parent = nullptr);
  bool open(QString *error);
  void write(const QByteArray &bytes) override;
  bool peerPresent() const override { return port_.isOpen(); }
  void hangUp() override { port_.close(); }

private:
  QSerialPort port_;
};

// The module's GPRS connection: it calls the program's TCP/IP server,
// retrying for a while if nobody answers yet.
class TcpChannel : public SimChannel {
  Q_OBJECT
public:
  TcpChannel(QString host, quint16 port, int retryForMs, QObject *parent = nullptr);
  void start();
  void write(const QByteArray &bytes) override;
  bool peerPresent() const override { return socket_.state() == QAbstractSocket::ConnectedState; }
  void hangUp() override { socket_.disconnectFromHost(); }

private:
  void retry();

  QString host_;
  quint16 port_;
  int retryForMs_;
  qint64 startedAt_ = 0;
  QTcpSocket socket_;
  bool everConnected_ = false;
};

}  // namespace vr8::sim

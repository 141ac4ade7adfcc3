#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <random>

namespace vr8::sim {

// Faults a test can ask for, each a probability per frame sent.
struct FaultRates {
  double noise = 0;   // line noise (1..8 random bytes) before the frame
  double badSum = 0;  // the frame's checksum corrupted
  double drop = 0;    // the frame never sent
};

// Everything a simulated device sends goes through here: faults are injected
// as asked (deterministically for a given seed), and with pacing the bytes
// leave at the speed of a 9600-baud line, about 1.04 ms each.
class Transmitter : public QObject {
  Q_OBJECT
public:
  using Write = std::function<void(const QByteArray &bytes)>;
  using Log = std::function<void(const QString &line)>;

  Transmitter(FaultRates faults, quint32 seed, bool pace, Write write, Log log,
              QObject *parent = nullptr);

  // One whole frame; sumAt is the offset of its checksum.
  void send(QByteArray frame, int sumAt);
  // A random byte from the same generator (the module's frame keys).
  quint8 randomByte();
  int queuedBytes() const { return int(queue_.size()); }

private:
  bool chance(double probability);
  void drain();

  FaultRates faults_;
  std::mt19937 random_;
  bool pace_;
  Write write_;
  Log log_;
  QByteArray queue_;
  QTimer paceTimer_;
  QElapsedTimer paceClock_;
  qint64 bytesPaced_ = 0;
};

}  // namespace vr8::sim

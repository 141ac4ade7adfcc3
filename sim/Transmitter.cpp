/*
 * Passes each device frame to the write callback, after optionally injecting faults and pacing the
 * bytes. send draws the drop, bad-sum and noise chances in a fixed order from one mt19937, and
 * randomByte draws from the same one. So a given seed repeats both the faults and the module's
 * keys, as long as the calls come in the same order. With pacing, frames join a queue, and drain
 * writes as many bytes as the elapsed time allows, on a 1 ms timer that stops once the queue is
 * empty.
 */
#include "sim/Transmitter.h"

namespace vr8::sim {

namespace {
// 10 bits per byte (start, 8 data, stop) at 9600 baud.
constexpr qint64 kNanosecondsPerByte = 10 * 1000000000LL / 9600;
constexpr int kPaceTickMs = 1;
constexpr int kMaxNoiseBytes = 8;
}  // namespace

Transmitter::Transmitter(FaultRates faults, quint32 seed, bool pace, Write write, Log log,
                         QObject *parent)
    : QObject(parent),
      faults_(faults),
      random_(seed),
      pace_(pace),
      write_(std::move(write)),
      log_(std::move(log)) {
  paceTimer_.setTimerType(Qt::PreciseTimer);
  paceTimer_.setInterval(kPaceTickMs);
  connect(&paceTimer_, &QTimer::timeout, this, &Transmitter::drain);
}

// The roll lies in [0, 1). So a probability of 0 never hits and a probability of 1 always does.
bool Transmitter::chance(double probability) {
  // Always draw, so that one fault's rate does not shift another's dice.
  const double roll = std::uniform_real_distribution<double>(0.0, 1.0)(random_);
  return roll < probability;
}

quint8 Transmitter::randomByte() { return quint8(std::uniform_int_distribution<int>(0, 255)(random_)); }

void Transmitter::send(QByteArray frame, int sumAt) {
  // All three chances are drawn before the drop is acted on, so a dropped frame still uses up
  // three rolls.
  const bool drop = chance(faults_.drop);
  const bool badSum = chance(faults_.badSum);
  const bool noise = chance(faults_.noise);
  if (drop) {
    log_(QStringLiteral("fault: frame of %1 bytes dropped").arg(frame.size()));
    return;
  }
  // The lowest bit of the checksum byte is flipped. If the offset is outside the frame, such as
  // -1, the frame is left whole, though the roll was still spent.
  if (badSum && sumAt >= 0 && sumAt < frame.size()) {
    frame[sumAt] = char(frame[sumAt] ^ 0x01);
    log_(QStringLiteral("fault: checksum corrupted"));
  }
  if (noise) {
    const int count = std::uniform_int_distribution<int>(1, kMaxNoiseBytes)(random_);
    QByteArray junk;
    for (int i = 0; i < count; ++i) junk += char(randomByte());
    log_(QStringLiteral("fault: %1 bytes of noise").arg(count));
    frame.prepend(junk);
  }
  if (!pace_) {
    write_(frame);
    return;
  }
  // The clock restarts only when the queue is empty, so idle time is never counted as allowance
  // for a later burst.
  if (queue_.isEmpty()) {
    paceClock_.start();
    bytesPaced_ = 0;
  }
  queue_ += frame;
  if (!paceTimer_.isActive()) paceTimer_.start();
  // The queue is drained at once so the first byte leaves without waiting for a timer tick.
  drain();
}

void Transmitter::drain() {
  // With 1041666 ns per byte, 3 ms elapsed gives 3000000 / 1041666 = 2. The +1 makes that 3 bytes
  // due, minus those already written, which lets the first byte out at time zero.
  const qint64 due = paceClock_.nsecsElapsed() / kNanosecondsPerByte + 1 - bytesPaced_;
  const qint64 count = qMin<qint64>(due, queue_.size());
  if (count > 0) {
    write_(queue_.left(count));
    queue_.remove(0, count);
    bytesPaced_ += count;
  }
  if (queue_.isEmpty()) paceTimer_.stop();
}

}  // namespace vr8::sim

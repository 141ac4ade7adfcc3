/*
 * Simulates the panel's side of the PC link. Incoming bytes are buffered in a request reader, and
 * each complete request goes to handle(). handle() logs status answers, passes text commands to
 * handleCommand() and copies configuration block writes into the shared memory image. Replies and
 * status frames are built by PanelReply with the panel's serial number and go out through send_
 * together with the position PanelReplySumAt reports.
 */
#include "sim/PanelSim.h"

#include <QRegularExpression>

namespace vr8::sim {

namespace {

constexpr quint8 kStatusAnswer = 0x23;  // '#' "OK"
constexpr quint8 kCommand = 0x43;       // 'C' "R<n>" or "T6=<12 digits>"
constexpr quint8 kWriteBlock = 0x80;    // + block
constexpr quint8 kStatusCode = 0x23;
// Memory is eight blocks of 256 bytes; all eight can be read, but only the first kWritableBlocks
// can be written.
constexpr int kBlockSize = 256;
constexpr int kBlocks = 8;
// The panel takes writes of its configuration only, never of the event log.
constexpr int kWritableBlocks = 3;
// The name is padded with spaces or cut to this width, so the status frame always carries 24 data
// bytes: 21 of text and three state bytes.
constexpr int kStatusTextSize = 21;

}  // namespace

PanelSim::PanelSim(Image &memory, Send send, Log log)
    : memory_(memory), send_(std::move(send)), log_(std::move(log)) {}

void PanelSim::receive(const QByteArray &bytes) {
  reader_.append(bytes);
  TakeRequests(reader_, log_, [this](const PanelRequest &request) { handle(request); });
}

void PanelSim::reply(quint8 code, const QByteArray &data) {
  const QByteArray frame = PanelReply(code, serialNumber, data);
  send_(frame, PanelReplySumAt(frame));
}

QByteArray PanelSim::statusFrame() const {
  QByteArray data = nameText.leftJustified(kStatusTextSize, ' ', true);
  data += char(state);
  data += char(troubles1);
  data += char(troubles2);
  return PanelReply(kStatusCode, serialNumber, data);
}

void PanelSim::sendStatus() {
  const QByteArray frame = statusFrame();
  send_(frame, PanelReplySumAt(frame));
}

void PanelSim::handle(const PanelRequest &request) {
  if (request.code == kStatusAnswer) {
    log_(QStringLiteral("status answered (%1)").arg(QString::fromLatin1(request.data)));
    return;
  }
  if (request.code == kCommand) return handleCommand(request.data);
  // Write codes are kWriteBlock plus the block number, 0x80 to 0x87. Lower codes make block
  // negative and fail the first test, codes from 0x88 up fail the second, and both fall through to
  // the unknown-request log.
  const int block = request.code - kWriteBlock;
  if (request.code >= kWriteBlock && block < kBlocks) {
    if (block >= kWritableBlocks || request.data.size() != kBlockSize) {
      log_(QStringLiteral("write of block %1 (%2 bytes) refused").arg(block).arg(request.data.size()));
      return;
    }
    std::copy(request.data.begin(), request.data.end(), memory_.begin() + block * kBlockSize);
    log_(QStringLiteral("write block %1").arg(block));
    reply(request.code, QByteArrayLiteral("W+"));
    return;
  }
  log_(QStringLiteral("unknown request code %1 with %2 bytes")
           .arg(request.code, 2, 16, QLatin1Char('0'))
           .arg(request.data.size()));
}

void PanelSim::handleCommand(const QByteArray &text) {
  // Both patterns must match the whole text: R with one digit from 0 to 7, or T6= followed by
  // exactly twelve digits.
  static const QRegularExpression read(QStringLiteral("^R([0-7])$"));
  static const QRegularExpression clock(QStringLiteral("^T6=(\\d{12})$"));
  const QString command = QString::fromLatin1(text);
  if (const auto m = read.match(command); m.hasMatch()) {
    const int block = m.captured(1).toInt();
    log_(QStringLiteral("read block %1").arg(block));
    // The read reply uses the block number itself as its code.
    reply(quint8(block), QByteArray(reinterpret_cast<const char *>(memory_.data()) + block * kBlockSize,
                                    kBlockSize));
    return;
  }
  if (const auto m = clock.match(command); m.hasMatch()) {
    clockDigits = m.captured(1).toLatin1();
    log_(QStringLiteral("clock set: %1").arg(QString::fromLatin1(clockDigits)));
    reply(kCommand, QByteArrayLiteral("T+"));
    return;
  }
  log_(QStringLiteral("unknown command \"%1\"").arg(command));
}

}  // namespace vr8::sim

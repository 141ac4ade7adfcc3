/*
 * Builds the frames both devices send and cuts the PC's requests out of a byte stream. Each reader
 * buffers bytes across calls, finds a start marker, waits until a whole frame has arrived, and
 * checks its sum. On a mismatch it drops one byte and searches again, so a frame that begins
 * inside rejected bytes is still found. Module frames are scrambled with their key from the
 * payload on, and the reader descrambles a copy before summing it.
 */
#include "sim/SimFrames.h"

namespace vr8::sim {

namespace {

constexpr quint8 kPanelSumSeed = 0x13;
const QByteArray kRequestStart("\x01\x01\x01", 3);
const QByteArray kPcTag("DWNL-PC-");
constexpr int kRequestTagAt = 5;
constexpr int kRequestDataAt = 13;
// 3 start bytes + length + code + 8 tag bytes + 2 checksum digits + FF = 16.
constexpr int kRequestOverhead = 16;  // start, length, code, tag, sum digits, FF
constexpr quint8 kRequestEnd = 0xFF;

const QByteArray kModuleMarker("\xFF\xFF", 2);
constexpr int kModuleHeader = 4;  // marker, length, key
// Marker, length byte, key, tunnel code and the two bytes of the inner length.
constexpr int kModuleTunnelHeader = 7;
// Length byte 0 stands for 516, and a frame's total is its length byte + 3: 516 + 3 = 519.
constexpr int kModuleFrameOfLengthZero = 519;
constexpr int kScrambleFrom = 4;
constexpr int kShortestScrambled = 6;
constexpr quint8 kScrambleOffset = 43;

// Upper-case hex digit, for example 11 gives 'B'.
quint8 Nibble(int n) { return quint8(n < 10 ? '0' + n : 'A' + n - 10); }

QByteArray HexDigits(quint8 sum) {
  const char digits[] = {char(Nibble(sum >> 4)), char(Nibble(sum & 15))};
  return QByteArray(digits, 2);
}

// Example: seed 0x13 plus bytes 0x01 and 0x10 gives 0x24, sent as "24"; the sum wraps modulo 256.
quint8 PanelChecksum(const QByteArray &bytes, int from, int count) {
  quint8 sum = kPanelSumSeed;
  for (int i = from; i < from + count; ++i) sum = quint8(sum + quint8(bytes[i]));
  return sum;
}

int DataLength(quint8 lengthByte) { return lengthByte == 0 ? 256 : lengthByte; }

// The two functions are inverses. With key 0x05, 0x50 - 43 = 0x25, and 0x25 xor 0x05 = 0x20; going
// back, 0x20 xor 0x05 = 0x25, and 0x25 + 43 = 0x50.
quint8 Scrambled(quint8 x, quint8 key) { return quint8(quint8(x - kScrambleOffset) ^ key); }
quint8 Descrambled(quint8 y, quint8 key) { return quint8(quint8(y ^ key) + kScrambleOffset); }

quint8 ByteSum(const QByteArray &bytes, int count) {
  quint8 sum = 0;
  for (int i = 0; i < count; ++i) sum = quint8(sum + quint8(bytes[i]));
  return sum;
}

}  // namespace

QByteArray PanelReply(quint8 code, const QByteArray &serial, const QByteArray &data) {
  QByteArray frame("\x01\x01", 2);
  // N mod 256, so 256 data bytes give a length byte of 0.
  frame += char(data.size() & 0xFF);
  frame += char(code);
  frame += serial.leftJustified(kPanelSerialSize, '\0', true);
  frame += data;
  // The sum runs from the length byte (index 2) through the last data byte.
  return frame + HexDigits(PanelChecksum(frame, 2, int(frame.size()) - 2));
}

std::optional<PanelRequest> PanelRequestReader::next(QString *complaint) {
  for (;;) {
    const qsizetype start = buffer_.indexOf(kRequestStart);
    if (start < 0) {
      // Keep a tail that may be the beginning of the next start.
      buffer_.remove(0, qMax<qsizetype>(0, buffer_.size() - 2));
      return std::nullopt;
    }
    buffer_.remove(0, start);
    // The tag can be checked only once all 13 bytes up to the data have arrived.
    if (buffer_.size() < kRequestDataAt) return std::nullopt;
    if (buffer_.mid(kRequestTagAt, kPcTag.size()) != kPcTag) {
      buffer_.remove(0, 1);  // a stray 01, or noise that looked like a start
      continue;
    }
    const int n = DataLength(quint8(buffer_[3]));
    const int total = n + kRequestOverhead;
    if (buffer_.size() < total) return std::nullopt;
    const QByteArray digits = buffer_.mid(kRequestDataAt + n, 2);
    // Summed bytes: length, code, 8 tag bytes and n data bytes. With n = 2 the digits sit at 15–16
    // and FF at 17, for a total of 18.
    const QByteArray expected = HexDigits(PanelChecksum(buffer_, 3, n + 10));
    if (digits != expected || quint8(buffer_[total - 1]) != kRequestEnd) {
      if (complaint)
        *complaint = QStringLiteral("bad request checksum %1, expected %2")
                         .arg(QString::fromLatin1(digits), QString::fromLatin1(expected));
      buffer_.remove(0, 1);
      continue;
    }
    PanelRequest request{quint8(buffer_[4]), buffer_.mid(kRequestDataAt, n)};
    buffer_.remove(0, total);
    return request;
  }
}

QByteArray ModuleFrame(const QByteArray &payload, quint8 key) {
  const bool tunnel = !payload.isEmpty() && quint8(payload[0]) == kTunnelCode;
  const qsizetype length = payload.size() + 2;
  QByteArray frame = kModuleMarker;
  // A tunnel frame carries length 1, with its real length inside the payload; any other length
  // above 255 is written as 0.
  frame += char(tunnel ? 1 : (length > 255 ? 0 : length));
  frame += char(key);
  frame += payload;
  // The sum covers the marker and key too, and is taken before scrambling.
  frame += char(ByteSum(frame, int(frame.size())));
  // An empty payload makes a 5-byte frame, which travels unscrambled.
  if (frame.size() >= kShortestScrambled)
    for (qsizetype i = kScrambleFrom; i < frame.size(); ++i)
      frame[i] = char(Scrambled(quint8(frame[i]), key));
  return frame;
}

std::optional<QByteArray> ModuleRequestReader::next(QString *complaint) {
  for (;;) {
    const qsizetype start = buffer_.indexOf(kModuleMarker);
    if (start < 0) {
      // A trailing FF may be the first half of the next marker.
      const bool keepLast = !buffer_.isEmpty() && quint8(buffer_.back()) == 0xFF;
      buffer_ = keepLast ? kModuleMarker.left(1) : QByteArray();
      return std::nullopt;
    }
    buffer_.remove(0, start);
    // A third FF means the marker starts one byte later, so 0xFF is never read as a length byte.
    if (buffer_.size() >= 3 && quint8(buffer_[2]) == 0xFF) {
      buffer_.remove(0, 1);  // FF FF FF: the frame starts one byte later
      continue;
    }
    if (buffer_.size() < kModuleHeader) return std::nullopt;
    const quint8 lengthByte = quint8(buffer_[2]);
    const quint8 key = quint8(buffer_[3]);
    int total = 0;
    if (lengthByte == 1) {
      if (buffer_.size() < kModuleTunnelHeader) return std::nullopt;
      if (Descrambled(quint8(buffer_[4]), key) != kTunnelCode) {
        if (complaint) *complaint = QStringLiteral("length 1 without a tunnel code");
        buffer_.remove(0, 1);
        continue;
      }
      // A tunnel payload is tunnel code, two length bytes and d panel bytes, so the total is 4 + 3
      // + d + 1 = d + 8.
      total = (Descrambled(quint8(buffer_[5]), key) << 8 | Descrambled(quint8(buffer_[6]), key)) + 8;
    } else {
      total = lengthByte == 0 ? kModuleFrameOfLengthZero : lengthByte + 3;
    }
    if (buffer_.size() < total) return std::nullopt;
    QByteArray frame = buffer_.left(total);
    // Only a copy is descrambled, so a one-byte resync still searches the raw bytes.
    if (total >= kShortestScrambled)
      for (int i = kScrambleFrom; i < total; ++i) frame[i] = char(Descrambled(quint8(frame[i]), key));
    if (total < 5 || ByteSum(frame, total - 1) != quint8(frame[total - 1])) {
      if (complaint) *complaint = QStringLiteral("bad frame sum");
      buffer_.remove(0, 1);
      continue;
    }
    buffer_.remove(0, total);
    // Payload only: the 4-byte header and the trailing sum are cut off.
    return frame.mid(kModuleHeader, total - kModuleHeader - 1);
  }
}

}  // namespace vr8::sim

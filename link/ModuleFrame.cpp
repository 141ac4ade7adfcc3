#include "link/ModuleFrame.h"

namespace vr8 {
namespace {

constexpr quint8 kMarkerByte = 0xFF;
constexpr char kMarker[] = "\xFF\xFF";
constexpr quint8 kScrambleOffset = 43;
constexpr int kShortestScrambled = 6;
constexpr int kShortestChecked = 5;
constexpr quint8 kTunnelLength = 1;
constexpr int kTunnelOverhead = 8;
constexpr int kLongFrameLength = 516;  // the length byte 0 on reception

quint8 Descrambled(quint8 byte, quint8 key) { return quint8((byte ^ key) + kScrambleOffset); }

// Drops what cannot begin a frame, leaving the buffer starting with a marker
// (or with a single FF, or empty). False when no marker was found.
bool SeekMarker(RxBuffer &buffer) {
  for (;;) {
    const int at = FindPattern(QByteArrayView(kMarker, 2), buffer, buffer.count());
    if (at == 0) {
      const bool keepLast = !buffer.isEmpty() && buffer.at(buffer.count() - 1) == kMarkerByte;
      buffer.dropFront(buffer.count() - (keepLast ? 1 : 0));
      return false;
    }
    if (at > 1) {
      DropLeading(buffer, at);
      continue;
    }
    // FF FF FF: the marker starts one byte later.
    if (buffer.count() > 3 && buffer.at(2) == kMarkerByte) {
      buffer.dropFront(1);
      continue;
    }
    return true;
  }
}

// Takes the frame of the given length off the buffer's front, checked.
ModuleRxResult TakeFrame(RxBuffer &buffer, int length, ModuleRxStatus goodStatus) {
  ModuleRxResult result;
  result.frame = buffer.mid(0, length);
  DescrambleFrame(result.frame);
  if (ModuleSumGood(result.frame)) {
    result.status = goodStatus;
    buffer.dropFront(length);
  } else {
    result.status = ModuleRxStatus::BadSum;
    buffer.dropFront(1);
  }
  return result;
}

}  // namespace

void ScrambleFrame(QByteArray &frame) {
  if (frame.size() < kShortestScrambled) return;
  const quint8 key = quint8(frame[kModuleKeyAt]);
  for (qsizetype i = kModuleCodeAt; i < frame.size(); ++i)
    frame[i] = char(quint8(quint8(frame[i]) - kScrambleOffset) ^ key);
}

void DescrambleFrame(QByteArray &frame) {
  if (frame.size() < kShortestScrambled) return;
  const quint8 key = quint8(frame[kModuleKeyAt]);
  for (qsizetype i = kModuleCodeAt; i < frame.size(); ++i)
    frame[i] = char(Descrambled(quint8(frame[i]), key));
}

QByteArray BuildModuleFrame(QByteArrayView payload, quint8 key) {
  const bool tunnel = !payload.isEmpty() && quint8(payload[0]) == kModuleTunnel;
  QByteArray frame(kMarker, 2);
  frame += char(tunnel ? kTunnelLength : quint8(payload.size() + 2));
  frame += char(key);
  frame += payload;
  quint8 sum = 0;
  for (char byte : frame) sum += quint8(byte);
  frame += char(sum);
  return frame;
}

bool ModuleSumGood(const QByteArray &frame) {
  if (frame.size() < kShortestChecked) return false;
  quint8 sum = 0;
  for (qsizetype i = 0; i + 1 < frame.size(); ++i) sum += quint8(frame[i]);
  return sum == quint8(frame.back());
}

ModuleRxResult ExtractModuleFrame(RxBuffer &buffer) {
  if (!SeekMarker(buffer)) return {};
  const ModuleRxResult incomplete{ModuleRxStatus::Incomplete, {}};
  const int count = buffer.count();
  if (count < 3) return incomplete;
  const quint8 length = buffer.at(kModuleLengthAt);
  if (length == kTunnelLength) {
    // The code and the tunnel's own length follow; until they are here a
    // tunnel frame cannot be told from noise, so wait for them.
    const quint8 key = count > kModuleKeyAt ? buffer.at(kModuleKeyAt) : 0;
    const bool maybeTunnel =
        count <= kModuleCodeAt || Descrambled(buffer.at(kModuleCodeAt), key) == kModuleTunnel;
    if (maybeTunnel && count < kModuleTunnelDataAt + 1) return incomplete;
    if (maybeTunnel) {
      const int d = Descrambled(buffer.at(kModuleTunnelLengthAt), key) << 8 |
                    Descrambled(buffer.at(kModuleTunnelLengthAt + 1), key);
      const int frameLength = d + kTunnelOverhead;
      // A length the buffer could never hold is no frame: drop its start.
      if (frameLength > RxBuffer::kCapacity) {
        ModuleRxResult rejected{ModuleRxStatus::BadSum, buffer.mid(0, kModuleTunnelDataAt)};
        DescrambleFrame(rejected.frame);
        buffer.dropFront(1);
        return rejected;
      }
      if (count < frameLength) return incomplete;
      return TakeFrame(buffer, frameLength, ModuleRxStatus::Tunnel);
    }
  }
  const int frameLength = (length == 0 ? kLongFrameLength : length) + 3;
  if (count < frameLength) return incomplete;
  return TakeFrame(buffer, frameLength, ModuleRxStatus::Good);
}

}  // namespace vr8

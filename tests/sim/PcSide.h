#pragma once
// The PC's side of the wire, as the program's link codecs build and check
// frames: the simulator is tested against them, not against itself.
#include "link/ModuleFrame.h"
#include "link/PanelFrame.h"
#include "link/RxBuffer.h"

#include <QByteArray>
#include <optional>

namespace vr8::test {

inline QByteArray PanelRequest(quint8 code, const QByteArray &data) { return BuildPanelFrame(code, data); }

// A request frame the way the PC scrambles it for the module.
inline QByteArray ModuleRequest(const QByteArray &payload, quint8 key) {
  QByteArray frame = BuildModuleFrame(payload, key);
  ScrambleFrame(frame);
  return frame;
}

struct PanelReplyFound {
  QByteArray frame;
  bool sumGood = false;
  int length() const { return PanelDataLength(quint8(frame[kPanelReplyLengthAt])); }
  quint8 code() const { return quint8(frame[kPanelReplyCodeAt]); }
  QByteArray data() const { return frame.mid(kPanelReplyDataAt, length()); }
};

// Cuts the next whole panel reply out of the bytes received so far.
inline std::optional<PanelReplyFound> TakePanelReply(RxBuffer &buffer) {
  AlignPanelRx(buffer);
  const int length = CompletePanelReplyLength(buffer);
  if (length == 0) return std::nullopt;
  PanelReplyFound found{buffer.mid(0, length)};
  const int n = PanelDataLength(quint8(found.frame[kPanelReplyLengthAt]));
  found.sumGood = PanelSumDigits(PanelSum(QByteArrayView(found.frame).sliced(kPanelReplyLengthAt))) ==
                  found.frame.mid(n + kPanelReplyDataAt, 2);
  buffer.dropFront(length);
  return found;
}

// The payload of a tunnel request carrying a panel request.
inline QByteArray TunnelPayload(const QByteArray &panelRequest) {
  return QByteArray(1, char(kModuleTunnel)) + char(panelRequest.size() >> 8) +
         char(panelRequest.size() & 0xFF) + panelRequest;
}

// The panel reply inside a (descrambled) tunnel frame.
inline std::optional<PanelReplyFound> PanelReplyInTunnel(const QByteArray &tunnelFrame) {
  RxBuffer panelBytes;
  panelBytes.append(QByteArrayView(tunnelFrame).sliced(kModuleTunnelDataAt, tunnelFrame.size() - kModuleTunnelDataAt - 1));
  return TakePanelReply(panelBytes);
}

// Cuts the next module frame (descrambled) out of the bytes received so far.
inline std::optional<ModuleRxResult> TakeModuleFrame(RxBuffer &buffer) {
  ModuleRxResult result = ExtractModuleFrame(buffer);
  if (result.status == ModuleRxStatus::NoMarker || result.status == ModuleRxStatus::Incomplete)
    return std::nullopt;
  return result;
}

}  // namespace vr8::test

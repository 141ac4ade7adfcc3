#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The device side of the two wire protocols, written from the devices' point
// of view: what the VR8 panel and the Q2 module read and send.
namespace vr8::sim {

// --- VR8 panel ---------------------------------------------------------------
// Request (PC to panel): 01 01 01, N mod 256, code, "DWNL-PC-", N data bytes,
//   two hex digits of the checksum, FF.
// Reply (panel to PC): 01 01, N mod 256, code, 8-byte serial number, N data
//   bytes, two hex digits of the checksum.
// The checksum is 0x13 plus every byte from the length byte to the last data
// byte, modulo 256, written as upper-case hex text.

constexpr int kPanelSerialSize = 8;

struct PanelRequest {
  quint8 code = 0;
  QByteArray data;
};

// A panel reply frame; data holds 1..256 bytes.
QByteArray PanelReply(quint8 code, const QByteArray &serial, const QByteArray &data);
// Offset of the first checksum digit of a reply (the digits end the frame).
inline int PanelReplySumAt(const QByteArray &reply) { return int(reply.size()) - 2; }

// Gathers the PC's bytes and cuts requests out of them, wherever the line cut
// them: a request is taken once all of it has arrived.
class PanelRequestReader {
public:
  void append(const QByteArray &bytes) { buffer_.append(bytes); }
  // The next whole request with a good checksum. Bytes that cannot begin one
  // are skipped; a request with a bad checksum is reported in `complaint`
  // (when given) and skipped.
  std::optional<PanelRequest> next(QString *complaint = nullptr);
  int pending() const { return int(buffer_.size()); }

private:
  QByteArray buffer_;
};

// --- Q2 module ---------------------------------------------------------------
// Frame: FF FF, L (payload length + 2; 1 for a tunnel frame; 0 stands for
//   516), key K, payload, sum of every byte before it. From the payload on
//   every byte x travels as ((x - 43) mod 256) xor K; frames under 6 bytes
//   travel in clear.

constexpr quint8 kTunnelCode = 0x0A;

// A module frame for the payload, summed and scrambled with the key.
QByteArray ModuleFrame(const QByteArray &payload, quint8 key);
// A tunnel frame carrying a panel frame.
inline QByteArray TunnelFrame(const QByteArray &panelFrame, quint8 key) {
  const int d = int(panelFrame.size());
  return ModuleFrame(QByteArray(1, char(kTunnelCode)) + char(d >> 8) + char(d & 0xFF) + panelFrame,
                     key);
}
inline int ModuleSumAt(const QByteArray &frame) { return int(frame.size()) - 1; }

// Gathers the PC's bytes and cuts module frames out of them.
class ModuleRequestReader {
public:
  void append(const QByteArray &bytes) { buffer_.append(bytes); }
  // The payload of the next whole frame with a good sum (descrambled);
  // frames with a bad sum are reported and skipped.
  std::optional<QByteArray> next(QString *complaint = nullptr);
  int pending() const { return int(buffer_.size()); }

private:
  QByteArray buffer_;
};

// Takes every whole request out of a reader, in order, logging what it had
// to skip.
template <typename Reader, typename Handle, typename Log>
void TakeRequests(Reader &reader, const Log &log, Handle handle) {
  for (;;) {
    QString complaint;
    auto request = reader.next(&complaint);
    if (!complaint.isEmpty()) log(complaint);
    if (!request) return;
    handle(*request);
  }
}

}  // namespace vr8::sim

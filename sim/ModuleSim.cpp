#include "sim/ModuleSim.h"

#include "module/ModuleMap.h"
#include "sim/PanelSim.h"

namespace vr8::sim {

namespace {

constexpr quint8 kWriteBlock = 0x01;
constexpr quint8 kIdentify = 0x02;
constexpr quint8 kResetDone = 0x03;
constexpr quint8 kReadBlock = 0x06;
constexpr quint8 kRelease = 0x0E;
constexpr quint8 kIdRejected = 0x20;
// The factory reset request; the module also takes the second form, which
// some PC software sends.
const QByteArray kFactoryReset("\x59\x90\x20", 3);
const QByteArray kFactoryResetOther("\x25\x79\x98", 3);

constexpr int kReadBlockSize = 512;
constexpr int kReadBlocks = 4;
constexpr quint8 kQ2DeviceType = 0xCB;
const QByteArray kBuildDate("\x20\x15\x05\x07", 4);  // BCD year, month, day
constexpr int kUnusedStatusBytes = 3;
// The PC reads a panel status record from the status text's 18th character
// on. Its first four bytes, of which the PC only needs the first to be
// non-zero, are the module serial number's last four; the rest is the panel's
// status frame from its serial number on.
constexpr int kPanelRecordFrom = 4;
constexpr int kPanelRecordSize = 36;

QByteArray ImageBytes(const Image &image, int offset, int count) {
  return QByteArray(reinterpret_cast<const char *>(image.data()) + offset, count);
}

}  // namespace

ModuleSim::ModuleSim(Image &memory, const Image &factory, std::array<quint8, 3> version, Send send,
                     NextKey nextKey, Log log)
    : memory_(memory),
      factory_(factory),
      version_(version),
      send_(std::move(send)),
      nextKey_(std::move(nextKey)),
      log_(std::move(log)) {}

void ModuleSim::reply(const QByteArray &payload) {
  const QByteArray frame = ModuleFrame(payload, nextKey_());
  send_(frame, ModuleSumAt(frame));
}

void ModuleSim::sendFromPanel(const QByteArray &panelFrame) {
  const QByteArray frame = TunnelFrame(panelFrame, nextKey_());
  send_(frame, ModuleSumAt(frame));
}

void ModuleSim::receive(const QByteArray &bytes) {
  reader_.append(bytes);
  TakeRequests(reader_, log_, [this](const QByteArray &payload) {
    if (!payload.isEmpty()) handle(payload);
  });
}

QByteArray ModuleSim::statusText() const {
  QByteArray text;
  text += char(kQ2DeviceType);
  for (quint8 v : version_) text += char(v);
  text += kBuildDate;
  text += QByteArray(kUnusedStatusBytes, '\0');
  text += char(gsmState);
  text += char(supply);
  text += serialNumber.leftJustified(kModuleIdWidth, ' ', true);
  if (panel_) text += panel_->statusFrame().mid(kPanelRecordFrom, kPanelRecordSize - kPanelRecordFrom);
  return text;
}

void ModuleSim::identify(const QByteArray &presented) {
  const QByteArray own = ImageBytes(memory_, kModuleId, kModuleIdWidth);
  // A module without an identifier (all zero, as from the factory) answers
  // whoever asks.
  const bool open = own.count('\0') == own.size();
  const bool accepted = open || presented == own;
  log_(QStringLiteral("identify with \"%1\": %2")
           .arg(QString::fromLatin1(presented.toHex(' ')), accepted ? "accepted" : "rejected"));
  reply(QByteArray(1, char(accepted ? kIdentify : kIdRejected)) + statusText());
}

void ModuleSim::handle(const QByteArray &payload) {
  const quint8 code = quint8(payload[0]);
  const int n = payload.size() > 1 ? quint8(payload[1]) : -1;
  if (code == kWriteBlock && payload.size() == 2 + kModuleWriteBlockSize &&
      (n + 1) * kModuleWriteBlockSize <= kImageSize) {
    std::copy(payload.begin() + 2, payload.end(), memory_.begin() + n * kModuleWriteBlockSize);
    log_(QStringLiteral("write block %1").arg(n));
    reply(payload.left(2));
  } else if (code == kIdentify && payload.size() == 1 + kModuleIdWidth) {
    identify(payload.mid(1));
  } else if (code == kReadBlock && payload.size() == 2 && n < kReadBlocks) {
    log_(QStringLiteral("read block %1").arg(n));
    reply(payload + ImageBytes(memory_, n * kReadBlockSize, kReadBlockSize));
  } else if (code == kTunnelCode && payload.size() >= 3) {
    const QByteArray panelBytes = payload.mid(3);
    if (!panel_) {
      log_(QStringLiteral("tunnel frame of %1 bytes, but no panel behind the module").arg(panelBytes.size()));
      return;
    }
    log_(QStringLiteral("tunnel frame of %1 bytes to the panel").arg(panelBytes.size()));
    panel_->receive(panelBytes);
  } else if (code == kRelease && payload.size() == 1) {
    log_(QStringLiteral("link released for monitoring"));
    reply(payload);
  } else if (payload == kFactoryReset || payload == kFactoryResetOther) {
    memory_ = factory_;
    log_(QStringLiteral("factory settings restored"));
    reply(QByteArray(1, char(kResetDone)));
  } else {
    log_(QStringLiteral("unknown request %1").arg(QString::fromLatin1(payload.left(8).toHex(' '))));
  }
}

}  // namespace vr8::sim

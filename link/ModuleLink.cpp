#include "link/LinkSequencer.h"

#include "link/LinkTexts.h"
#include "link/ModuleFrame.h"
#include "link/ModuleIdentity.h"
#include "link/PanelFrame.h"

#include <algorithm>

namespace vr8 {
namespace {

// A status reply this long or longer is not a status report.
constexpr int kLongestStatusReply = 255;
// Over TCP/IP the module's status reply carries the panel's status record from here on.
constexpr int kPanelRecordInStatusAt = 22;
constexpr int kShortestWriteAck = 7;  // up to the block number, and the sum

}  // namespace

void LinkSequencer::SendModuleFrame(QByteArrayView payload) {
  QByteArray frame = BuildModuleFrame(payload, quint8(clock_.tickCount()));
  log_.addDump(QStringLiteral("Tx: "), frame);
  ScrambleFrame(frame);
  if (port_ && port_->isOpen()) port_->write(frame);
  Timer1.start();
}

void LinkSequencer::HandleModuleRx() {
  for (;;) {
    const ModuleRxResult result = ExtractModuleFrame(ModuleRxBuffer);
    switch (result.status) {
      case ModuleRxStatus::NoMarker:
      case ModuleRxStatus::Incomplete:
        return;
      case ModuleRxStatus::BadSum:
        log_.addDump(QStringLiteral("bad CRC,      ss: "), result.frame, LinkLog::Dump::Hex,
                     LinkLog::Stamp::None);
        log_.add(QStringLiteral("bad crc"));
        // With the byte the extractor dropped, this drops the whole start marker.
        ModuleRxBuffer.dropFront(1);
        break;
      case ModuleRxStatus::Tunnel: {
        // Only the panel's bytes go to the panel: the module's header could
        // look like the start of a panel reply.
        const int d = int(result.frame.size()) - kModuleTunnelDataAt - 1;
        appendReceived(PanelRxBuffer, result.frame.mid(kModuleTunnelDataAt, d), "panel");
        drainPanelRx();
        log_.add(QStringLiteral("VR8+ retr. RX"));
        break;
      }
      case ModuleRxStatus::Good:
        log_.addDump(QStringLiteral("Q2Rx: "), result.frame);
        actOnModuleReply(result.frame);
        break;
    }
  }
}

void LinkSequencer::actOnModuleReply(const QByteArray &frame) {
  const quint8 code = quint8(frame[kModuleCodeAt]);
  const auto blockNumberIs = [&](int block) {
    return frame.size() > kModuleArgumentAt && quint8(frame[kModuleArgumentAt]) == block;
  };
  switch (code) {
    case kModuleIdentify:
      if (frame.size() < kLongestStatusReply) moduleIdentified(frame);
      return;
    case kModuleReadBlock:
      if (frame.size() >= kModuleBlockReplyLength && BlockCounter < kModuleReadBlocks &&
          blockNumberIs(BlockCounter))
        moduleBlockRead(frame);
      return;
    case kModuleWriteBlock:
      // Only a running write takes an acknowledgement (see the panel's).
      if (frame.size() >= kShortestWriteAck && CurrentOperation == kWriteModule &&
          BlockCounter <= kModuleLastWrittenBlock && blockNumberIs(BlockCounter))
        moduleBlockWritten();
      return;
    case kModuleResetDone:
      if (CurrentOperation != kFactoryReset) return;
      CurrentOperation = kIdle;
      model_.moduleIdentifier = QByteArray(kModuleIdWidth, '\0');
      model_.ModuleStatusText.clear();
      setLinkIdentity({});
      Q_EMIT operationFinished(kFactoryReset);
      prompts_.tell(Prompts::Kind::Information, LinkText(kTextFactoryResetDone));
      return;
    case kModuleRelease:
      CurrentOperation = kIdle;
      // The server starts afresh; the module calls the monitoring station meanwhile.
      if (port_ && port_->isTcp()) port_->restart();
      Q_EMIT operationFinished(kReleaseModule);
      prompts_.tell(Prompts::Kind::Information, LinkText(kTextReleased));
      return;
    case kModuleIdRejected:
      moduleIdRejected(frame);
      return;
    default:
      return;  // logged above, nothing to do
  }
}

void LinkSequencer::moduleIdentified(const QByteArray &frame) {
  const QByteArray status = frame.mid(kModuleArgumentAt);
  model_.ModuleStatusText = status;
  model_.moduleFirmwareVersion = ModuleFirmwareVersion(status);
  const QString identity = ModuleIdentityText(status);
  const QString problem = ModuleSupportProblem(status);
  if (!problem.isEmpty()) {
    refuseModule(identity, problem, Prompts::Kind::Error);
    return;
  }
  setLinkIdentity(identity);
  if (CurrentOperation == kPollModule) {
    CurrentOperation = kIdle;
    Q_EMIT operationFinished(kPollModule);
  }
  // What waited for the identification goes on.
  if (DeferredOperation != kIdle) {
    PendingOperation = DeferredOperation;
    DeferredOperation = kIdle;
  }
  runDirectStep();
  ShowModuleStatus(status);
  retryCount = 0;
  if (IsTcpLink()) ShowPanelStatus(frame.mid(kPanelRecordInStatusAt));
}

void LinkSequencer::moduleIdRejected(const QByteArray &frame) {
  model_.ModuleStatusText.clear();
  setLinkIdentity({});
  ShowModuleStatus({});
  const QByteArray fromImage = moduleIdFromImage();
  if (fromImage != model_.moduleIdentifier) {
    // Try again with the identifier of the configuration in hand.
    model_.moduleIdentifier = fromImage;
    runDirectStep();
    return;
  }
  model_.ModuleStatusText = frame.mid(kModuleArgumentAt);
  refuseModule(ModuleIdentityText(model_.ModuleStatusText),
               LinkText(kTextWrongIdentifier), Prompts::Kind::Warning);
}

void LinkSequencer::refuseModule(const QString &identity, const QString &problem,
                                 Prompts::Kind kind) {
  const quint8 operation = CurrentOperation;
  stop();
  // Closing the link keeps the refused module from being polled again and again.
  if (port_) port_->close();
  const QString message =
      LinkText(kTextConnectionWith) + QStringLiteral(": ") + identity +
      QStringLiteral("\r\r") + problem;
  Q_EMIT operationFailed(operation, message);
  prompts_.tell(kind, message);
}

void LinkSequencer::moduleBlockRead(const QByteArray &frame) {
  const int offset = BlockCounter * kModuleReadBlockSize;
  const auto data = frame.cbegin() + kModuleBlockDataAt;
  std::copy_n(data, kModuleReadBlockSize, model_.ModuleImage.begin() + offset);
  std::copy_n(data, kModuleReadBlockSize, model_.ModuleBaseline.begin() + offset);
  Q_EMIT blockRead(Device::Module, BlockCounter);
  ++BlockCounter;
  runDirectStep();
}

void LinkSequencer::moduleBlockWritten() {
  const int offset = BlockCounter * kModuleWriteBlockSize;
  std::copy_n(model_.ModuleImage.begin() + offset, kModuleWriteBlockSize,
              model_.ModuleBaseline.begin() + offset);
  Q_EMIT blockWritten(Device::Module, BlockCounter);
  ++BlockCounter;
  runDirectStep();
}

QByteArray LinkSequencer::moduleIdFromImage() const {
  return QByteArray(reinterpret_cast<const char *>(model_.ModuleImage.data()) + kModuleId,
                    kModuleIdWidth);
}

}  // namespace vr8

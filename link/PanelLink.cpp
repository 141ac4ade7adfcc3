#include "link/LinkSequencer.h"

#include "events/EventRecord.h"
#include "events/PanelStatus.h"
#include "link/ModuleFrame.h"
#include "link/PanelFrame.h"

#include <algorithm>

namespace vr8 {
namespace {

constexpr char kStatusAnswer[] = "OK";
constexpr char kWritten[] = "W+";
constexpr char kClockSet[] = "T+";

}  // namespace

void LinkSequencer::SendPanelFrame(quint8 code, QByteArrayView data) {
  openLinkIfClosed();
  const QByteArray frame = BuildPanelFrame(code, data);
  if (IsTcpLink()) {
    // Through the module: a tunnel payload with the frame's length, high byte first.
    QByteArray payload(1, char(kModuleTunnel));
    payload += char(quint8(frame.size() >> 8));
    payload += char(quint8(frame.size()));
    payload += frame;
    SendModuleFrame(payload);
  } else if (port_ && !port_->isTcp() && port_->isOpen()) {
    port_->write(frame);
  }
  log_.addDump(QStringLiteral("VrTx: "), frame, LinkLog::Dump::Text);
  log_.addDump(QStringLiteral("VrTx: "), frame);
  Timer1.start();
}

bool LinkSequencer::HandlePanelRx() {
  AlignPanelRx(PanelRxBuffer);
  const int length = CompletePanelReplyLength(PanelRxBuffer);
  if (length == 0) return false;

  const QByteArray frame = PanelRxBuffer.mid(0, length);
  log_.addDump(QStringLiteral("Rx: "), frame, LinkLog::Dump::Text);
  log_.addDump(QStringLiteral("Rx: "), frame);
  const QByteArray digits =
      PanelSumDigits(PanelSum(QByteArrayView(frame).sliced(kPanelReplyLengthAt)));
  if (!PanelReplySumOk(frame)) {
    log_.add(QStringLiteral("BAD CRC:") + QLatin1String(digits));
    PanelRxBuffer.dropFront(1);  // what follows is looked at again
    return true;
  }
  log_.add(QStringLiteral("CRC OK:") + QLatin1String(digits));
  PanelSeenAt = clock_.now();
  if (!IsTcpLink()) ShowModuleStatus({});  // the panel is on the serial line, not the module

  // Off the buffer before acting on it: acting may send, show questions and
  // so take in more bytes.
  PanelRxBuffer.dropFront(length);
  actOnPanelReply(frame);
  PanelFrameDoneAt = clock_.now();
  runDirectStep();
  return true;
}

void LinkSequencer::actOnPanelReply(const QByteArray &frame) {
  const quint8 lengthByte = quint8(frame[kPanelReplyLengthAt]);
  const quint8 code = quint8(frame[kPanelReplyCodeAt]);
  const QByteArray data = frame.mid(kPanelReplyDataAt, PanelDataLength(lengthByte));

  if (IsPanelStatusFrame(frame)) {
    setLinkIdentity(PanelIdentityText(frame));
    ShowPanelStatus(frame);
    // Over TCP/IP the module answers the panel itself.
    if (!IsTcpLink()) SendPanelFrame(kPanelStatusAnswer, kStatusAnswer);
    return;
  }

  if (lengthByte == 0 && code <= kPanelLastEventBlock && code == BlockCounter) {
    const int offset = code * kPanelBlockSize;
    std::copy(data.begin(), data.end(), model_.PanelBaseline.begin() + offset);
    std::copy(data.begin(), data.end(), model_.PanelImage.begin() + offset);
    Q_EMIT blockRead(Device::Panel, code);
    ++BlockCounter;
    if (wasLastPanelBlock(kReadPanel, kPanelConfigBlocks - 1)) finishPanelTransfer(0);
    if (wasLastPanelBlock(kReadEvents, kPanelLastEventBlock)) {
      Q_EMIT eventLogRead();
      finishPanelTransfer(kPanelFirstEventBlock);
    }
    return;
  }

  // Only a running write takes an acknowledgement: a late duplicate arriving
  // after the write would otherwise mark edits made since as written.
  if (lengthByte == kPanelAckLength && CurrentOperation == kWritePanel &&
      BlockCounter <= kPanelLastEventBlock && code == kPanelWriteBlock + BlockCounter &&
      data == kWritten) {
    const int offset = BlockCounter * kPanelBlockSize;
    std::copy_n(model_.PanelImage.begin() + offset, kPanelBlockSize,
                model_.PanelBaseline.begin() + offset);
    Q_EMIT blockWritten(Device::Panel, BlockCounter);
    ++BlockCounter;
    if (wasLastPanelBlock(kWritePanel, kPanelConfigBlocks - 1)) finishPanelTransfer(0);
    return;
  }

  if (lengthByte == kPanelAckLength && code == kPanelCommand && data == kClockSet &&
      CurrentOperation == kSetClock)
    finishPanelTransfer(BlockCounter);
}

bool LinkSequencer::wasLastPanelBlock(quint8 operation, int lastBlock) {
  if (CurrentOperation != operation) return false;
  if (BlockCounter > lastBlock) return true;
  PendingOperation = operation;  // the next block follows
  return false;
}

void LinkSequencer::finishPanelTransfer(quint8 nextBlock) {
  const quint8 operation = CurrentOperation;
  BlockCounter = nextBlock;
  setProgress(0);
  CurrentOperation = kIdle;
  Q_EMIT operationFinished(operation);
}

}  // namespace vr8

#include "link/LinkSequencer.h"

#include "link/LinkTexts.h"
#include "link/ModuleFrame.h"
#include "link/PanelFrame.h"
#include "module/ModuleMap.h"

namespace vr8 {
namespace {

constexpr int kTcpPacingMs = 500;        // before every step over TCP/IP
constexpr int kTransferEndPauseMs = 100;  // after the last module block
constexpr int kMaxRetries = 5;
constexpr quint8 kNoBlockLeft = 255;

// Timer1 intervals of the requests: serial link, TCP/IP link.
struct Interval {
  int serialMs;
  int tcpMs;
};
constexpr Interval kPanelReadInterval{1000, 15000};
constexpr Interval kPanelWriteInterval{5000, 15000};
constexpr Interval kClockInterval{2000, 15000};
constexpr Interval kModulePollInterval{1000, 15000};
constexpr Interval kModuleBlockInterval{2000, 15000};
constexpr Interval kFactoryResetInterval{5000, 15000};
constexpr Interval kReleaseInterval{15000, 15000};

int IntervalFor(Interval interval, bool tcp) { return tcp ? interval.tcpMs : interval.serialMs; }

// A module request for one block: the code and the block number.
QByteArray BlockRequest(quint8 code, quint8 block) {
  QByteArray payload(1, char(code));
  payload += char(block);
  return payload;
}

}  // namespace

void LinkSequencer::enableTimer1() {
  if (!Timer1.isActive()) Timer1.start();
}

void LinkSequencer::idleUpdate() {
  if (statusPolling_ || (IsTcpLink() && CurrentOperation == kIdle)) enableTimer1();
}

void LinkSequencer::schedule(Scheduled what, int delayMs) {
  if (scheduled_ != Scheduled::None) return;  // one step pending at most
  scheduled_ = what;
  scheduleTimer_.start(delayMs);
}

void LinkSequencer::setProgress(int position) { Q_EMIT progressChanged(position); }

void LinkSequencer::setProgressRange(int minimum, int maximum) {
  if (minimum == progressMinimum_ && maximum == progressMaximum_) return;
  progressMinimum_ = minimum;
  progressMaximum_ = maximum;
  Q_EMIT progressRangeChanged(minimum, maximum);
}

void LinkSequencer::step(StepSource source) {
  if (IsTcpLink()) {
    schedule(Scheduled::Step, kTcpPacingMs);
    return;
  }
  if (serialStepMayRun(source)) runOperation();
}

void LinkSequencer::runScheduledStep() {
  const Scheduled what = scheduled_;
  scheduled_ = Scheduled::None;
  scheduleTimer_.stop();
  switch (what) {
    case Scheduled::None:
      return;
    case Scheduled::Step:
      if (!IsTcpLink()) return;  // the module went away meanwhile
      // Over TCP/IP the module is polled whenever nothing else runs.
      if (PendingOperation == kIdle && CurrentOperation == kIdle) PendingOperation = kPollModule;
      runOperation();
      break;
    case Scheduled::FinishModuleRead:
      finishModuleTransfer(kReadModule, kReadPanel);
      break;
    case Scheduled::FinishModuleWrite:
      finishModuleTransfer(kWriteModule, kWritePanel);
      break;
  }
  idleUpdate();
}

bool LinkSequencer::serialStepMayRun(StepSource source) {
  Timer1.stop();
  retryCount = source == StepSource::Timer ? retryCount + 1 : 0;
  if (retryCount > kMaxRetries) {
    // The device has stopped answering: the module is shown as gone (which
    // clears the polling flag and starts the timer again). The operation goes on.
    retryCount = 0;
    ShowModuleStatus({});
  }
  if (IsModuleLink()) ShowPanelStatus(QByteArray(kPanelStatusFrameLength, '\0'));
  // A panel that has gone quiet is not asked anything; its next frame runs a step.
  if (!IsModuleLink() && !PanelRecentlyActive()) return false;
  // The next poll waits for the timer. A step run at once by the module's
  // answer would poll again straight away, as fast as the module answers.
  if (source == StepSource::Timer && statusPolling_ && PendingOperation == kIdle &&
      CurrentOperation == kIdle)
    PendingOperation = kPollModule;
  // A module is identified before it is read or written.
  if (IsModuleLink() && LinkIdentity.isEmpty() && PendingOperation != kIdle &&
      PendingOperation != kPollModule && PendingOperation != kFactoryReset) {
    DeferredOperation = PendingOperation;
    PendingOperation = kPollModule;
  }
  return true;
}

void LinkSequencer::runOperation() {
  if (PendingOperation != kIdle) {
    CurrentOperation = PendingOperation;
    PendingOperation = kIdle;
  }
  switch (CurrentOperation) {
    case kFactoryReset:
      if (!IsModuleLink()) return;
      Timer1.setInterval(IntervalFor(kFactoryResetInterval, IsTcpLink()));
      SendModuleFrame(
          QByteArrayView(kModuleFactoryResetRequest, sizeof kModuleFactoryResetRequest));
      return;
    case kReleaseModule:
      if (!IsTcpLink()) return;
      Timer1.setInterval(IntervalFor(kReleaseInterval, IsTcpLink()));
      SendModuleFrame(QByteArray(1, char(kModuleRelease)));
      return;
    case kPollModule: {
      // A panel on the serial link is not polled: the state stays, sending nothing.
      if (!IsModuleLink()) return;
      if (model_.moduleIdentifier.size() != kModuleIdWidth)
        model_.moduleIdentifier = QByteArray(kModuleIdWidth, '\0');
      Timer1.setInterval(IntervalFor(kModulePollInterval, IsTcpLink()));
      SendModuleFrame(char(kModuleIdentify) + model_.moduleIdentifier);
      return;
    }
    case kReadModule:
      Timer1.stop();
      setProgress(BlockCounter);
      if (BlockCounter >= kModuleReadBlocks) {
        schedule(Scheduled::FinishModuleRead, kTransferEndPauseMs);
        return;
      }
      setProgressRange(0, kModuleReadBlocks);
      Timer1.setInterval(IntervalFor(kModuleBlockInterval, IsTcpLink()));
      SendModuleFrame(BlockRequest(kModuleReadBlock, BlockCounter));
      return;
    case kWriteModule:
      if (passedOver_ == Device::Module) {
        // Nothing goes to the module; over TCP/IP the panel behind it follows.
        CurrentOperation = kIdle;
        if (IsTcpLink()) {
          PendingOperation = kWritePanel;
          BlockCounter = 0;
          runDirectStep();
        }
        return;
      }
      runWriteModule();
      return;
    case kReadPanel:
    case kReadEvents:
      sendPanelBlockRequest();
      return;
    case kWritePanel:
      if (passedOver_ == Device::Panel) {
        CurrentOperation = kIdle;
        return;
      }
      setProgress(BlockCounter);
      setProgressRange(0, kPanelConfigBlocks);
      if (BlockCounter >= kPanelConfigBlocks) {
        finishPanelTransfer(0);
        return;
      }
      Timer1.setInterval(IntervalFor(kPanelWriteInterval, IsTcpLink()));
      SendPanelFrame(kPanelWriteBlock + BlockCounter,
                     QByteArrayView(model_.PanelImage.data() + BlockCounter * kPanelBlockSize,
                                    kPanelBlockSize));
      return;
    case kSetClock:
      Timer1.setInterval(IntervalFor(kClockInterval, IsTcpLink()));
      SendPanelFrame(kPanelCommand, PanelClockCommand(clock_.now()));
      return;
  }
}

void LinkSequencer::sendPanelBlockRequest() {
  const bool events = CurrentOperation == kReadEvents;
  const int last = events ? kPanelLastEventBlock : kPanelConfigBlocks - 1;
  if (BlockCounter > last) {
    finishPanelTransfer(events ? kPanelFirstEventBlock : 0);
    return;
  }
  setProgressRange(events ? kPanelFirstEventBlock : 0, last + 1);
  setProgress(BlockCounter);
  Timer1.setInterval(IntervalFor(kPanelReadInterval, IsTcpLink()));
  SendPanelFrame(kPanelCommand, PanelReadCommand(BlockCounter));
}

void LinkSequencer::runWriteModule() {
  // NextModuleBlock may ask a question, and the timer goes on firing meanwhile.
  if (stepGuard_) return;
  stepGuard_ = true;
  BlockCounter = NextModuleBlock(BlockCounter);
  stepGuard_ = false;
  if (CurrentOperation != kWriteModule) return;  // stopped while the question was open
  if (BlockCounter * kModuleWriteBlockSize > kModuleMapEnd) {
    schedule(Scheduled::FinishModuleWrite, kTransferEndPauseMs);
    return;
  }
  setProgress(BlockCounter);
  setProgressRange(0, kModuleLastWrittenBlock + 1);
  Timer1.setInterval(IntervalFor(kModuleBlockInterval, IsTcpLink()));
  QByteArray payload = BlockRequest(kModuleWriteBlock, BlockCounter);
  payload.append(reinterpret_cast<const char *>(model_.ModuleImage.data()) +
                     BlockCounter * kModuleWriteBlockSize,
                 kModuleWriteBlockSize);
  SendModuleFrame(payload);
}

void LinkSequencer::finishModuleTransfer(quint8 operation, quint8 panelFollowUp) {
  if (CurrentOperation != operation) return;  // stopped during the pause
  BlockCounter = 0;
  setProgress(0);
  CurrentOperation = kIdle;
  Q_EMIT operationFinished(operation);
  // Over TCP/IP the panel behind the module follows.
  if (IsTcpLink()) {
    PendingOperation = panelFollowUp;
    BlockCounter = 0;
    runDirectStep();
  }
}

quint8 LinkSequencer::NextModuleBlock(quint8 n) {
  if (n == 0) writeAll_ = false;
  if (writeAll_) return n;
  // The search runs one block past the end of the map; a change there ends the write.
  const int searchEnd = kModuleMapEnd + kModuleWriteBlockSize;
  for (int offset = 0; offset < searchEnd; ++offset)
    if (model_.ModuleImage[offset] != model_.ModuleBaseline[offset])
      return quint8(offset / kModuleWriteBlockSize);
  if (n == 0 &&
      prompts_.ask(Prompts::Kind::Confirmation, LinkText(kTextWriteAll), false)) {
    writeAll_ = true;
    return 0;
  }
  return kNoBlockLeft;
}

}  // namespace vr8

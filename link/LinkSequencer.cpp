#include "link/LinkSequencer.h"

#include "link/LinkTexts.h"
#include "link/PanelFrame.h"
#include "module/ModuleMap.h"

namespace vr8 {
namespace {

constexpr int kDefaultTimer1Interval = 1000;
constexpr int kAcceptedTimer1Interval = 1500;  // first poll 1.5 s after a module connects
constexpr int kModuleLinkAfterSeconds = 5;     // no good panel reply for longer: the module
constexpr int kPanelActiveMs = 2500;
constexpr int kShortestModuleStatus = 15;  // anything shorter: no module
constexpr int kGsmStateIndex = 11;         // the 12th character
constexpr quint8 kEventsWaitingBit = 0x20;
constexpr int kAskAboutEventsAt = 3;       // consecutive reports with events waiting
constexpr int kCountWhileAsking = 6;
constexpr int kAnswerQuestionAbove = 9;

}  // namespace

LinkSequencer::LinkSequencer(DeviceModel &model, Prompts &prompts, const LinkClock &clock,
                             QObject *parent)
    : QObject(parent), model_(model), prompts_(prompts), clock_(clock), log_(clock) {
  connect(&Timer1, &QTimer::timeout, this, [this] {
    step(StepSource::Timer);
    idleUpdate();
  });
  scheduleTimer_.setSingleShot(true);
  connect(&scheduleTimer_, &QTimer::timeout, this, &LinkSequencer::runScheduledStep);
  Timer1.setInterval(kDefaultTimer1Interval);
  Timer1.start();
}

// --- Link tests ---

bool LinkSequencer::IsTcpLink() const { return port_ && port_->isTcp() && port_->isOpen(); }

bool LinkSequencer::IsModuleLink() const {
  if (IsTcpLink()) return true;
  // Never a good panel reply: the link counts as the module's.
  if (!PanelSeenAt.isValid()) return true;
  return PanelSeenAt.secsTo(clock_.now()) > kModuleLinkAfterSeconds;
}

bool LinkSequencer::PanelRecentlyActive() const {
  return PanelFrameDoneAt.isValid() && PanelFrameDoneAt.msecsTo(clock_.now()) < kPanelActiveMs;
}

// --- Transport entry points ---

void LinkSequencer::serialBytesReceived(const QByteArray &bytes) {
  if (bytes.isEmpty()) return;
  appendReceived(PanelRxBuffer, bytes, "panel");
  if (IsModuleLink()) appendReceived(ModuleRxBuffer, bytes, "module");
  drainPanelRx();
  if (IsModuleLink()) HandleModuleRx();
  idleUpdate();
}

void LinkSequencer::serialPortOpened() {
  PanelRxBuffer.clear();
  ModuleRxBuffer.clear();
  PanelFrameDoneAt = {};
  setLinkIdentity({});
  stop();
  model_.moduleIdentifier = QByteArray(kModuleIdWidth, '\0');
  ShowModuleStatus({});
}

void LinkSequencer::tcpBytesReceived(const QByteArray &bytes) {
  if (bytes.isEmpty()) return;
  appendReceived(ModuleRxBuffer, bytes, "module");
  HandleModuleRx();
  idleUpdate();
}

void LinkSequencer::tcpModuleAccepted() { Timer1.start(kAcceptedTimer1Interval); }

void LinkSequencer::tcpLinkDown() {
  stop();
  ShowModuleStatus({});
  ShowPanelStatus(QByteArray(kPanelStatusFrameLength, '\0'));
}

void LinkSequencer::appendReceived(RxBuffer &buffer, const QByteArray &bytes, const char *name) {
  const int dropped = buffer.append(bytes);
  if (dropped > 0)
    log_.add(QStringLiteral("%1 receive buffer full: %2 oldest bytes dropped")
                 .arg(QLatin1String(name))
                 .arg(dropped));
}

void LinkSequencer::drainPanelRx() {
  // Every complete reply held is handled now, not left for the next bytes.
  while (HandlePanelRx()) {
  }
}

// --- Commands ---

void LinkSequencer::openLinkIfClosed() {
  if (port_ && !port_->isOpen()) port_->open();
}

// Read and write: the module (and over TCP/IP the panel after it) on a module
// link, otherwise the panel.
void LinkSequencer::startTransfer(quint8 moduleOperation, quint8 panelOperation) {
  openLinkIfClosed();
  BlockCounter = 0;
  if (IsModuleLink()) {
    // The module is identified anew before it is read or written; the first
    // request goes out at the timer's next expiry.
    setLinkIdentity({});
    PendingOperation = moduleOperation;
    enableTimer1();
  } else {
    PendingOperation = panelOperation;
    runDirectStep();
  }
  idleUpdate();
}

void LinkSequencer::startRead() { startTransfer(kReadModule, kReadPanel); }

void LinkSequencer::startWrite() {
  passedOver_.reset();
  startTransfer(kWriteModule, kWritePanel);
}

void LinkSequencer::startWriteOf(Device device) {
  passedOver_ = device == Device::Panel ? Device::Module : Device::Panel;
  startTransfer(kWriteModule, kWritePanel);
}

// Event log and clock: the panel's only.
void LinkSequencer::requestPanelOperation(quint8 operation) {
  if (!IsTcpLink()) {
    // A module plugged into the serial port has neither.
    if (IsModuleLink()) return;
    openLinkIfClosed();
  }
  // No step here: the panel's next frame or the timer starts it.
  PendingOperation = operation;
  BlockCounter = kPanelFirstEventBlock;
  idleUpdate();
}

void LinkSequencer::startEventRead() { requestPanelOperation(kReadEvents); }

void LinkSequencer::startClockSet() { requestPanelOperation(kSetClock); }

void LinkSequencer::stop() {
  passedOver_.reset();
  DeferredOperation = kIdle;
  PendingOperation = kIdle;
  CurrentOperation = kIdle;
  Q_EMIT operationStopped();
}

bool LinkSequencer::canFactoryReset() const {
  return port_ && !port_->isTcp() && port_->isOpen() && IsModuleLink();
}

void LinkSequencer::ModuleFactoryReset() {
  if (!canFactoryReset()) return;
  if (!prompts_.ask(Prompts::Kind::Confirmation, LinkText(kTextFactoryResetQuestion),
                    false))
    return;
  if (!prompts_.ask(Prompts::Kind::Warning, LinkText(kTextFactoryResetWarning), false))
    return;
  PendingOperation = kFactoryReset;
  runDirectStep();
  idleUpdate();
}

void LinkSequencer::ReleaseModule() {
  PendingOperation = kReleaseModule;
  runDirectStep();
}

void LinkSequencer::setLinkIdentity(const QString &identity) {
  if (identity == LinkIdentity) return;
  LinkIdentity = identity;
  Q_EMIT linkIdentityChanged(identity);
}

// --- Status reports ---

void LinkSequencer::ShowPanelStatus(const QByteArray &record) {
  Q_EMIT panelStatusChanged(record);
  if (!record.isEmpty() && record[0] != 0) statusPolling_ = true;
}

void LinkSequencer::ShowModuleStatus(const QByteArray &statusText) {
  Q_EMIT moduleStatusChanged(statusText);
  if (statusText.size() < kShortestModuleStatus) {
    statusPolling_ = false;
    enableTimer1();
    return;
  }
  statusPolling_ = true;

  // Over TCP/IP the module says when it holds events for the monitoring
  // station; it can only send them once the link is released.
  const bool eventsWaiting = quint8(statusText[kGsmStateIndex]) & kEventsWaitingBit;
  waitingEvents_ = IsTcpLink() && eventsWaiting ? waitingEvents_ + 1 : 0;
  if (waitingEvents_ == kAskAboutEventsAt) {
    // Reports go on arriving while the question is open and count on from here.
    waitingEvents_ = kCountWhileAsking;
    const bool release =
        prompts_.ask(Prompts::Kind::Warning, LinkText(kTextEventsWaiting), true);
    waitingEvents_ = 0;
    if (release) {
      ReleaseModule();
      return;
    }
  }
  if (waitingEvents_ != 0) log_.add(QStringLiteral("Need2rep: %1").arg(waitingEvents_));
  if (waitingEvents_ > kAnswerQuestionAbove) {
    // Nobody answers the open question: take its default, Yes.
    waitingEvents_ = 0;
    prompts_.answerOpenQuestion();
  }
}

}  // namespace vr8

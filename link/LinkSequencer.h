#pragma once
#include "images/DeviceModel.h"
#include "link/LinkClock.h"
#include "link/LinkLog.h"
#include "link/LinkPort.h"
#include "link/LinkReceiver.h"
#include "link/Prompts.h"
#include "link/RxBuffer.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <optional>

namespace vr8 {

// What the sequencer is doing or is asked to do next (CurrentOperation,
// PendingOperation, DeferredOperation).
enum Operation : quint8 {
  kIdle = 0,
  kReadPanel = 1,      // panel blocks 0, 1, 2
  kWritePanel = 2,     // panel blocks 0, 1, 2
  kReadEvents = 3,     // panel blocks 4 to 7
  kSetClock = 4,       // panel clock
  kReadModule = 5,     // module memory, four 512-byte blocks
  kWriteModule = 6,    // the module's changed 16-byte blocks
  kPollModule = 7,     // identify the module and read its status
  kFactoryReset = 8,   // the module's factory settings
  kReleaseModule = 9,  // TCP/IP: let the module report its waiting events
};

// Who runs a step: the timer (an unanswered request is repeated), or a reply
// handler or command directly.
enum class StepSource { Timer, Direct };

// The device link: the panel's frames, the module's frames with the panel
// tunnelled through them, and the state machine that turns the user's
// commands into paced requests. One step (step(), what Timer1 runs) sends at most one
// request; every accepted reply runs the next step at once, and Timer1 only
// repeats a request that went unanswered.
//
// Everything runs on the UI thread. Nothing here blocks: the waits that pace
// the link (500 ms before each step over TCP/IP, 100 ms at the end of a module
// transfer) are scheduled, at most one at a time.
class LinkSequencer : public QObject, public LinkReceiver {
  Q_OBJECT
public:
  LinkSequencer(DeviceModel &model, Prompts &prompts, const LinkClock &clock,
                QObject *parent = nullptr);

  // The transport in use (serial port or TCP/IP server); may be null while
  // none is chosen. Not owned.
  void setPort(LinkPort *port) { port_ = port; }
  LinkPort *port() const { return port_; }

  // --- Transport entry points (LinkReceiver) ---
  void serialBytesReceived(const QByteArray &bytes) override;
  void serialPortOpened() override;
  void tcpBytesReceived(const QByteArray &bytes) override;
  void tcpModuleAccepted() override;
  void tcpLinkDown() override;
  LinkLog &linkLog() override { return log_; }

  // --- Commands ---
  void startRead();       // read: the module (and over TCP/IP then the panel), or the panel
  void startWrite();      // write: likewise
  // Write one device only, where a write would reach both (TCP/IP) or the
  // line does not tell yet which one answers: the other is passed over.
  void startWriteOf(Device device);
  void startEventRead();   // read the panel's event log
  void startClockSet();   // set the panel's clock
  void stop();            // Stop: every operation code back to idle
  // The module's factory settings, after two questions; only over the serial
  // port with the module on it (canFactoryReset).
  bool canFactoryReset() const;
  void ModuleFactoryReset();
  // Operation 9: the module may drop the link to report its waiting events.
  void ReleaseModule();

  // --- Link tests ---
  bool IsTcpLink() const;
  // TCP/IP, or no good panel reply for 6 whole seconds (5 seconds passed).
  bool IsModuleLink() const;
  // A panel reply finished less than 2.5 s ago.
  bool PanelRecentlyActive() const;

  // --- The step ---
  void step(StepSource source);
  // The scheduled step (TCP/IP pacing, end of a module transfer); its
  // single-shot timer calls it, tests may call it instead of waiting.
  void runScheduledStep();
  bool stepScheduled() const { return scheduled_ != Scheduled::None; }
  int scheduledDelay() const { return scheduleTimer_.interval(); }
  // The next module block to write from block n on: the lowest block where
  // the image differs from the baseline, or every block in turn after the
  // user chose to write everything; 255 when none is left.
  quint8 NextModuleBlock(quint8 n);
  // What the idle handler of the shell does: keeps Timer1 running while the
  // devices report or the TCP/IP link is idle. Run after every event here.
  void idleUpdate();

  // --- Frames ---
  void SendPanelFrame(quint8 code, QByteArrayView data);
  void SendModuleFrame(QByteArrayView payload);
  // Processes at most one complete panel reply; true when it took one off the
  // buffer (good or with a bad checksum), so the caller may look again.
  bool HandlePanelRx();
  void HandleModuleRx();

  // --- Status reports (the link's part of the status strips) ---
  // A panel status record; byte 0 of 0 (or an empty record) means no panel.
  void ShowPanelStatus(const QByteArray &record);
  // A module status text; 14 characters or fewer means no module.
  void ShowModuleStatus(const QByteArray &statusText);
  bool statusPolling() const { return statusPolling_; }
  int waitingEventsCount() const { return waitingEvents_; }

  // --- Sequencer variables ---
  quint8 CurrentOperation = kIdle;
  quint8 PendingOperation = kIdle;
  quint8 DeferredOperation = kIdle;
  quint8 BlockCounter = 0;
  QString LinkIdentity;
  QDateTime PanelSeenAt;       // last panel reply with a good checksum
  QDateTime PanelFrameDoneAt;  // when that reply was done with
  int retryCount = 0;          // timer expiries without a reply in between
  RxBuffer PanelRxBuffer;
  RxBuffer ModuleRxBuffer;
  QTimer Timer1;

Q_SIGNALS:
  // A block was stored in both images (read) or copied to the baseline
  // (write acknowledged): the page on view shows the images again.
  void blockRead(vr8::Device device, int block);
  void blockWritten(vr8::Device device, int block);
  // An operation ran to its end; over TCP/IP a read finishes kReadModule,
  // then kReadPanel (a write likewise).
  void operationFinished(int operation);
  // The device refused the link (unsupported module, wrong identifier).
  void operationFailed(int operation, const QString &message);
  // Stop: the user's, or the link going down.
  void operationStopped();
  // The progress gauge.
  void progressChanged(int position);
  void progressRangeChanged(int minimum, int maximum);
  // Status strips: the panel's status record, the module's status text.
  void panelStatusChanged(const QByteArray &record);
  void moduleStatusChanged(const QByteArray &statusText);
  void linkIdentityChanged(const QString &identity);
  // The event log blocks are all read into the panel image.
  void eventLogRead();

private:
  enum class Scheduled { None, Step, FinishModuleRead, FinishModuleWrite };

  void openLinkIfClosed();
  void startTransfer(quint8 moduleOperation, quint8 panelOperation);
  void requestPanelOperation(quint8 operation);
  void setLinkIdentity(const QString &identity);
  void runDirectStep() { step(StepSource::Direct); }
  void schedule(Scheduled what, int delayMs);
  void enableTimer1();
  bool serialStepMayRun(StepSource source);
  void runOperation();
  void runReadModule();
  void runWriteModule();
  void finishModuleTransfer(quint8 operation, quint8 panelFollowUp);
  // After a block of a running operation: true when it was the last one,
  // otherwise the next block is asked for.
  bool wasLastPanelBlock(quint8 operation, int lastBlock);
  void finishPanelTransfer(quint8 nextBlock);
  void sendPanelBlockRequest();
  void setProgress(int position);
  void setProgressRange(int minimum, int maximum);
  void appendReceived(RxBuffer &buffer, const QByteArray &bytes, const char *name);
  void drainPanelRx();
  void actOnPanelReply(const QByteArray &frame);
  void actOnModuleReply(const QByteArray &frame);
  void moduleIdentified(const QByteArray &frame);
  void moduleIdRejected(const QByteArray &frame);
  void moduleBlockRead(const QByteArray &frame);
  void moduleBlockWritten();
  void refuseModule(const QString &identity, const QString &problem, Prompts::Kind kind);
  QByteArray moduleIdFromImage() const;

  DeviceModel &model_;
  Prompts &prompts_;
  const LinkClock &clock_;
  LinkLog log_;
  LinkPort *port_ = nullptr;
  QTimer scheduleTimer_;
  Scheduled scheduled_ = Scheduled::None;
  bool statusPolling_ = false;
  bool writeAll_ = false;
  std::optional<Device> passedOver_;  // the device the running write leaves alone
  bool stepGuard_ = false;
  int waitingEvents_ = 0;
  int progressMinimum_ = 0;
  int progressMaximum_ = 0;
};

}  // namespace vr8

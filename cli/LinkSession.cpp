/*
 * Drives one link command through the shared sequencer and transports. The constructor turns the
 * sequencer's and the serial port's signals into session state: finished operations, refusal,
 * stop, port loss, the kind of peer, progress and blocks written. Each command loads its file if
 * it has one, opens the link, waits through awaitPeer for the device to make itself known, runs
 * one transfer and turns the outcome into an exit code. Every wait goes through waitUntil, which
 * runs a nested event loop checked before each sleep, and all of them share the one deadline that
 * run() sets.
 */
#include "cli/LinkSession.h"

#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/TransferSafety.h"
#include "events/EventLines.h"
#include "events/ModuleStatus.h"
#include "events/PanelStatus.h"
#include "images/ConfigFile.h"
#include "link/LinkLog.h"
#include "link/ModuleIdentity.h"

#include <QAbstractEventDispatcher>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace vr8::cli {
namespace {

// A panel reports itself about once a second; the link is taken to be the
// module once none has been heard for more than 5 whole seconds.
constexpr qint64 kPanelSilenceMs = 6500;

// Wall-clock milliseconds; deadline_ and every wait limit are on the same clock.
qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// An empty record, or one whose first byte is zero, does not count as a panel report.
bool isPanelRecord(const QByteArray &record) { return !record.isEmpty() && record[0] != 0; }

// Message-box texts break lines with CR.
QStringList textLines(const QString &text) {
  // "A\r- B\r\r C " becomes "A", "B" and "C": CRs turn into line breaks, empty lines drop, each
  // line is trimmed, and a leading "- " is removed.
  QString t = text;
  t.replace(u'\r', u'\n');
  QStringList lines;
  for (const QString &line : t.split(u'\n', Qt::SkipEmptyParts)) {
    QString l = line.trimmed();
    if (l.startsWith(QStringLiteral("- "))) l = l.mid(2);
    if (!l.isEmpty()) lines << l;
  }
  return lines;
}

}  // namespace

// The members are built in the order the header declares them, so model_, clock_ and prompts_
// already exist when the sequencer and transports take them.
LinkSession::LinkSession(const LinkOptions &options)
    : options_(options),
      prompts_(options.answer),
      sequencer_(model_, prompts_, clock_),
      transports_(model_, sequencer_, clock_) {
  // The sequencer talks to the device through the transports, and this can only be set once both
  // exist.
  sequencer_.setPort(&transports_);
  // The progress line is drawn only when stderr is a terminal, so redirected output gets no
  // carriage-return noise.
  showProgress_ = ::isatty(fileno(stderr));

  connect(&sequencer_, &LinkSequencer::operationFinished, this,
          [this](int operation) { finished_ << operation; });
  connect(&sequencer_, &LinkSequencer::operationFailed, this, [this] { refused_ = true; });
  connect(&sequencer_, &LinkSequencer::operationStopped, this, [this] { stopped_ = true; });
  connect(&sequencer_, &LinkSequencer::panelStatusChanged, this, [this](const QByteArray &r) {
    if (isPanelRecord(r)) {
      panelStatus_ = r;
      // Over TCP/IP the peer is always the module, even when it passes the
      // panel's own status frames up before it has identified itself.
      if (peer_ == Peer::None && !options_.tcp()) peer_ = Peer::Panel;
    }
  });
  // A module counts only once it has an identity and has sent its status text, and only if no peer
  // has been decided yet.
  connect(&sequencer_, &LinkSequencer::linkIdentityChanged, this, [this](const QString &id) {
    if (!id.isEmpty() && !model_.ModuleStatusText.isEmpty() && peer_ == Peer::None)
      peer_ = Peer::Module;
  });
  connect(&sequencer_, &LinkSequencer::progressRangeChanged, this,
          [this](int, int maximum) { progressMaximum_ = maximum; });
  connect(&sequencer_, &LinkSequencer::progressChanged, this, &LinkSession::printProgress);
  connect(&sequencer_, &LinkSequencer::blockWritten, this, [this] { ++blocksWritten_; });
  // Losing the port also sets the stop flag, which ends any wait; portLost_ then chooses the
  // message in exitCodeOf.
  connect(&transports_.Comm1, &TComm64::OnPortLost, this, [this] {
    portLost_ = true;
    stopped_ = true;
  });

  // The desktop's idle handler: keeps the sequencer's timer running while
  // the devices report.
  if (auto *dispatcher = QAbstractEventDispatcher::instance())
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &sequencer_,
            &LinkSequencer::idleUpdate);
}

int LinkSession::run() {
  if (!options_.logFile.isEmpty()) {
    logFile_.setFileName(options_.logFile);
    // A non-empty reason refuses the path before anything is opened.
    if (const QString why = NotARegularFile(options_.logFile); !why.isEmpty())
      return fail(QStringLiteral("cannot write the log %1: %2").arg(options_.logFile, why));
    // Opened for appending, so lines from earlier runs stay in the log.
    if (!logFile_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
      return fail(QStringLiteral("cannot write the log %1: %2")
                      .arg(options_.logFile, logFile_.errorString()));
    connect(&sequencer_.linkLog(), &LinkLog::lineAdded, this, &LinkSession::logLine);
    connect(&transports_.server(), &TcpServerLink::logLine, this, &LinkSession::logLine);
  }
  // One deadline covers the whole command: opening, the wait for the peer and the transfer. With
  // 120 s it lies 120000 ms after this moment.
  deadline_ = nowMs() + qint64(options_.timeoutSeconds) * 1000;

  const Command *command = FindCommand(options_.command);
  // The command is checked again here, because options built without ParseLinkOptions reach this
  // point unchecked.
  if (!command || !command->onLink) return fail(QStringLiteral("unknown command \"%1\"").arg(options_.command));
  return (this->*command->onLink)();
}

// --- Commands ---

int LinkSession::cmdRead() {
  int code = kExitDone;
  const QString path = options_.arguments[0];
  // An existing file is loaded first, so the read lands in its model; a missing file just starts
  // empty.
  if (!loadIfExists(path, code)) return code;
  if (!openLink()) return kExitUsage;
  if (Outcome o = awaitPeer(); o != Outcome::Done) return exitCodeOf(o, "waiting for the device");
  // The read is over when this operation finishes: the panel read over TCP/IP or with a panel,
  // otherwise the module read.
  const int last = (options_.tcp() || peer_ == Peer::Panel) ? kReadPanel : kReadModule;
  if (Outcome o = transfer([this] { sequencer_.startRead(); }, last); o != Outcome::Done)
    return exitCodeOf(o, "reading");
  // Backups come after the read and before the file is overwritten.
  if (options_.backup && !WriteBackups(model_, peerDevices())) return kExitUsage;
  return saveTo(path);
}

int LinkSession::cmdWrite() {
  const QString path = options_.arguments[0];
  // Unlike read, write needs the file to exist.
  if (const FileResult r = LoadImages(model_, path); !r) return fail(r.error);
  if (!openLink()) return kExitUsage;
  if (Outcome o = awaitPeer(); o != Outcome::Done) return exitCodeOf(o, "waiting for the device");
  const int last = (options_.tcp() || peer_ == Peer::Panel) ? kWritePanel : kWriteModule;
  // The question comes only once the peer is known, because the devices it names depend on the
  // peer.
  if (!ConfirmWrite(model_, peerDevices(), prompts_)) {
    err() << "vr8q2-cli: nothing written; --yes writes it all the same" << Qt::endl;
    return kExitUsage;
  }
  if (options_.backup && !WriteBackups(model_, peerDevices())) return kExitUsage;
  if (Outcome o = transfer([this] { sequencer_.startWrite(); }, last); o != Outcome::Done) {
    const int code = exitCodeOf(o, "writing");
    // What the device acknowledged is written: the file says so, and keeps
    // every other edit pending for the next write.
    if (blocksWritten_ > 0 && saveTo(path) == kExitDone)
      err() << "vr8q2-cli: zapisane bloki: " << blocksWritten_ << "; pozostałe zmiany w " << path
            << " czekają na zapis" << Qt::endl;
    return code;
  }
  return saveTo(path);
}

int LinkSession::cmdEvents() {
  int code = kExitDone;
  const QString path = options_.arguments.value(0);
  // The file is optional; without one, the log is only printed.
  if (!path.isEmpty() && !loadIfExists(path, code)) return code;
  if (!openLink()) return kExitUsage;
  if (Outcome o = awaitPeer(); o != Outcome::Done) return exitCodeOf(o, "waiting for the device");
  // On the serial port a module cannot serve the event log, so it is refused before any transfer.
  if (!options_.tcp() && peer_ != Peer::Panel) {
    err() << "Na łączu jest moduł: dziennik zdarzeń czyta się z centrali." << Qt::endl;
    return kExitRefused;
  }
  if (Outcome o = transfer([this] { sequencer_.startEventRead(); }, kReadEvents); o != Outcome::Done)
    return exitCodeOf(o, "reading the event log");
  for (const QString &line : EventLines(model_.PanelImage)) out() << line << '\n';
  out().flush();
  // The lines are printed before the save, so a failed save still leaves them on stdout.
  return path.isEmpty() ? kExitDone : saveTo(path);
}

int LinkSession::cmdClock() {
  if (!openLink()) return kExitUsage;
  if (Outcome o = awaitPeer(); o != Outcome::Done) return exitCodeOf(o, "waiting for the device");
  // Clock setting is refused on a serial link to a module, as with events.
  if (!options_.tcp() && peer_ != Peer::Panel) {
    err() << "Na łączu jest moduł: zegar ustawia się w centrali." << Qt::endl;
    return kExitRefused;
  }
  const Outcome o = transfer([this] { sequencer_.startClockSet(); }, kSetClock);
  return exitCodeOf(o, "setting the clock");
}

int LinkSession::cmdStatus() {
  if (!openLink()) return kExitUsage;
  if (Outcome o = awaitPeer(); o != Outcome::Done) return exitCodeOf(o, "waiting for the device");
  if (options_.tcp()) {
    // Over TCP/IP the module's reports carry the panel's status record too.
    waitUntil([this] { return isPanelRecord(panelStatus_); },
              std::min(deadline_, nowMs() + kPanelSilenceMs));
  }
  if (isPanelRecord(panelStatus_)) {
    const PanelStatusView p = DecodePanelStatus(panelStatus_);
    out() << "panel: " << p.text.trimmed() << '\n';
    if (!p.stateText.isEmpty()) out() << "panel state: " << p.stateText.trimmed() << '\n';
    for (const QString &t : textLines(p.troubleHint)) out() << "panel trouble: " << t << '\n';
  }
  if (!model_.ModuleStatusText.isEmpty()) {
    const ModuleStatusView m =
        DecodeModuleStatus(model_.ModuleStatusText, ModuleIdentityText(model_.ModuleStatusText));
    out() << "module: " << m.text.trimmed() << '\n';
    if (m.signalText) out() << "module signal: " << m.signalText->trimmed() << '\n';
    if (m.supplyText) out() << "module supply: " << m.supplyText->trimmed() << '\n';
    for (const QString &t : textLines(m.troubleHint)) out() << "module trouble: " << t << '\n';
    // Only the presence of waiting events is reported, always as the count 1.
    if (m.eventsWaiting) out() << "module events waiting: 1\n";
  }
  out().flush();
  return kExitDone;
}

int LinkSession::cmdFactoryReset() {
  // Only an explicit --yes passes; --no and an unset answer both refuse.
  if (options_.answer != true)
    return fail("factory-reset erases the module's settings; confirm with --yes");
  if (options_.tcp())
    return fail("factory-reset works with the module on the serial port only");
  if (!openLink()) return kExitUsage;
  // A module whose identifier is unknown refuses to be identified, and that
  // is when its factory settings are wanted: the reset needs no identification.
  if (Outcome o = awaitPeer(false); o != Outcome::Done)
    return exitCodeOf(o, "waiting for the device");
  // After the silent-line fallback the peer is either the panel or the module, so a panel ends up
  // here.
  if (peer_ != Peer::Module) {
    err() << "Na łączu nie ma modułu." << Qt::endl;
    return kExitRefused;
  }
  const Outcome o = transfer([this] { sequencer_.ModuleFactoryReset(); }, kFactoryReset);
  return exitCodeOf(o, "restoring the factory settings");
}

// --- The link ---

std::vector<Device> LinkSession::peerDevices() const {
  // Over TCP/IP the module and the panel behind it.
  if (options_.tcp()) return {Device::Module, Device::Panel};
  // On the serial port there is exactly one device, the peer that was heard.
  return {peer_ == Peer::Panel ? Device::Panel : Device::Module};
}

bool LinkSession::openLink() {
  if (options_.tcp()) {
    TcpServerLink &server = transports_.server();
    // The server is told TCP/IP was chosen before it is configured and started.
    transports_.markTcpChosen();
    if (!options_.bindAddress.isEmpty())
      server.setListenAddress(QHostAddress(options_.bindAddress));
    server.setPort(options_.listenPort);
    server.start();
    if (!server.isListening()) {
      fail(QStringLiteral("cannot listen on port %1").arg(options_.listenPort));
      return false;
    }
    return true;
  }
  transports_.Comm1.DeviceName = options_.serialDevice;
  // togglePort is expected to open the named device; IsOpen tells whether it did.
  transports_.togglePort();
  if (!transports_.Comm1.IsOpen()) {
    fail(QStringLiteral("cannot open the serial port %1").arg(options_.serialDevice));
    return false;
  }
  return true;
}

LinkSession::Outcome LinkSession::awaitPeer(bool identifyModule) {
  // Opening the link stops whatever ran before; that stop is not news.
  stopped_ = false;
  if (options_.tcp()) {
    // The sequencer identifies a module as soon as it connects. A connection
    // that ends before it has identified itself (a stray client, or one the
    // server dropped for its silence) was not the module: wait on.
    for (;;) {
      // Only a stop without an identified module restarts the wait; Done, Refused and TimedOut
      // return at once.
      const Outcome o = waitUntil([this] { return peer_ == Peer::Module; }, deadline_);
      if (o != Outcome::Stopped || peer_ == Peer::Module) return o;
      stopped_ = false;
    }
  }
  // A panel speaks first; silence means the module, which must be asked.
  const Outcome heard = waitUntil([this] { return peer_ == Peer::Panel; },
                                  std::min(deadline_, nowMs() + kPanelSilenceMs));
  if (heard == Outcome::Done || heard == Outcome::Refused) return heard;
  // The silence window can end before the deadline; only if the overall deadline has passed is
  // this a time-out.
  if (nowMs() >= deadline_) return Outcome::TimedOut;
  if (!identifyModule) {
    // Silence on the line: the module, which speaks only when asked.
    peer_ = Peer::Module;
    return Outcome::Done;
  }
  // The module is asked with the poll operation, and its answer sets peer_ through
  // linkIdentityChanged.
  return transfer(
      [this] {
        sequencer_.PendingOperation = kPollModule;
        sequencer_.step(StepSource::Direct);
      },
      kPollModule);
}

LinkSession::Outcome LinkSession::transfer(const std::function<void()> &start,
                                           int finalOperation) {
  // Earlier operations' finishes are cleared, so only one from this transfer counts.
  finished_.clear();
  stopped_ = false;
  start();
  return waitUntil([&] { return finished_.contains(finalOperation); }, deadline_);
}

LinkSession::Outcome LinkSession::waitUntil(const std::function<bool()> &done,
                                            qint64 deadlineMs) {
  QEventLoop loop;
  // A deadline already past skips the loop and yields TimedOut, unless a condition already holds.
  bool late = nowMs() >= deadlineMs;
  // The deadline is a precise timer of its own: a coarse one may fire early.
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setTimerType(Qt::PreciseTimer);
  connect(&deadline, &QTimer::timeout, &loop, [&] {
    late = true;
    loop.quit();
  });
  // Signals arrive between event-loop passes; looking before each sleep is
  // enough and costs nothing while the link is quiet.
  auto look = [&] {
    // The result is checked once per pass of the event loop, just before it would sleep.
    if (done() || refused_ || stopped_) loop.quit();
  };
  const auto connection = connect(QAbstractEventDispatcher::instance(),
                                  &QAbstractEventDispatcher::aboutToBlock, &loop, look);
  // If something already holds, the loop never starts; an early quit() would be lost before exec()
  // anyway.
  if (!late && !done() && !refused_ && !stopped_) {
    // The remaining time fits in an int, because the timeout cap of a day is 86,400,000 ms.
    deadline.start(int(deadlineMs - nowMs()));
    loop.exec();
  }
  disconnect(connection);
  // Ends the progress line drawn with carriage returns, so later messages start on a fresh line.
  if (showProgress_ && progressMaximum_ > 0) err() << Qt::endl;
  // The order matters: an operation that finished counts as done even if a refusal or stop came
  // after it.
  if (done()) return Outcome::Done;
  if (refused_) return Outcome::Refused;
  if (stopped_) return Outcome::Stopped;
  // Leaving the loop with no flag and no time-out counts as a stop.
  return late ? Outcome::TimedOut : Outcome::Stopped;
}

int LinkSession::exitCodeOf(Outcome outcome, const QString &what) {
  switch (outcome) {
    case Outcome::Done:
      return kExitDone;
    case Outcome::Refused:
      return kExitRefused;  // the device's refusal was told on stderr already
    case Outcome::Stopped:
      // The port loss set by the constructor's handler chooses the message; both cases exit with
      // the time-out code.
      if (portLost_)
        err() << "vr8q2-cli: port szeregowy " << options_.serialDevice
              << " zniknął w trakcie transmisji" << Qt::endl;
      else
        err() << "vr8q2-cli: the link went down while " << what << Qt::endl;
      return kExitTimeout;
    case Outcome::TimedOut:
      break;
  }
  // The sequencer is stopped only on a time-out; the other outcomes have already ended its
  // operation.
  sequencer_.stop();
  err() << "vr8q2-cli: timed out after " << options_.timeoutSeconds << " s while " << what
        << Qt::endl;
  return kExitTimeout;
}

// --- Files, progress, log ---

bool LinkSession::loadIfExists(const QString &path, int &exitCode) {
  // A missing file is not an error: the model stays as it was and the caller goes on.
  if (!QFileInfo::exists(path)) return true;
  if (const FileResult r = LoadImages(model_, path); !r) {
    exitCode = fail(r.error);
    return false;
  }
  return true;
}

int LinkSession::saveTo(const QString &path) {
  if (const FileResult r = SaveImages(model_, path); !r) return fail(r.error);
  return kExitDone;
}

void LinkSession::printProgress(int position) {
  if (!showProgress_ || progressMaximum_ <= 0) return;
  // The carriage return redraws the same line; the trailing blanks cover leftover digits of a
  // longer earlier line.
  err() << "\r" << options_.command << ": " << position << "/" << progressMaximum_ << "   ";
  err().flush();
}

void LinkSession::logLine(const QString &line) {
  logFile_.write(line.toUtf8() + '\n');
  // Each line is flushed at once, so the log is complete up to the last line even if the process
  // ends abruptly.
  logFile_.flush();
}

}  // namespace vr8::cli

/*
 * Runs one simulation. start builds or loads the devices' memory, applies --id, opens exactly one
 * line, and then creates the devices wired to it. Every device frame goes through transmit to the
 * one Transmitter, which writes to the channel; bytes received on the channel go to the panel, or
 * to the module when that role is chosen. Channel events and a hang-up become the finished signal
 * with an exit code. The answers_, silent_ and sendingStatus_ fields carry the --silent-after and
 * --hang-up-after counting across calls.
 */
#include "sim/SimRunner.h"

#include <cstdio>
#include <random>

namespace vr8::sim {

namespace {
// The interval of the unasked status frames, as sent by sendPanelStatus.
constexpr int kStatusEveryMs = 1000;
// How long the module keeps calling a server that does not answer.
constexpr int kConnectRetryMs = 10000;
}  // namespace

SimRunner::SimRunner(SimOptions options, QObject *parent)
    : QObject(parent), options_(std::move(options)) {}

SimRunner::~SimRunner() = default;

void SimRunner::log(const QString &device, const QString &line) const {
  std::fprintf(stderr, "vr8q2-sim %s: %s\n", qPrintable(device), line.toUtf8().constData());
  std::fflush(stderr);
}

// The memory comes first, so --id overrides the identifier in either the default or the loaded
// memory. The channel comes before the devices because startDevices connects to channel_ and the
// transmitter writes to it.
bool SimRunner::start(QString *error) {
  if (options_.memoryFile.isEmpty()) {
    QStringList problems;
    memory_ = DefaultMemory(&problems);
    for (const QString &problem : problems) log(QStringLiteral("memory"), problem);
  } else if (!LoadMemory(options_.memoryFile, memory_, error)) {
    return false;
  }
  if (options_.id) SetModuleIdentifier(memory_.module, *options_.id);
  if (!openChannel(error)) return false;
  startDevices();
  return true;
}

bool SimRunner::openChannel(QString *error) {
  if (options_.pty) {
    // openChannel takes --pty first, then a named serial device, and otherwise TCP.
    // ParseSimOptions guarantees exactly one was asked for.
    auto pty = PtyChannel::create(error);
    if (!pty) return false;
    // The path is printed before anything else goes to stdout, so a caller can read it as the
    // first line.
    std::printf("%s\n", qPrintable(pty->slavePath()));
    std::fflush(stdout);
    channel_ = std::move(pty);
  } else if (!options_.serialDevice.isEmpty()) {
    auto serial = std::make_unique<SerialChannel>(options_.serialDevice);
    if (!serial->open(error)) return false;
    channel_ = std::move(serial);
  } else {
    auto tcp = std::make_unique<TcpChannel>(options_.connectHost, options_.connectPort, kConnectRetryMs);
    // Nothing can fail here. A TCP line reports trouble later through the failed signal, which
    // ends the run with code 1.
    tcp->start();
    channel_ = std::move(tcp);
  }
  const QString line = QStringLiteral("line");
  connect(channel_.get(), &SimChannel::peerArrived, this,
          [this, line] { log(line, QStringLiteral("the PC is there")); });
  connect(channel_.get(), &SimChannel::peerGone, this, [this, line] {
    log(line, QStringLiteral("the PC went away"));
    if (!options_.stay) Q_EMIT finished(0);
  });
  connect(channel_.get(), &SimChannel::failed, this, [this, line](const QString &why) {
    log(line, why);
    Q_EMIT finished(1);
  });
  return true;
}

void SimRunner::startDevices() {
  // Without --seed each run draws its own seed. The same generator decides the faults and, through
  // randomByte, the module's frame keys.
  const quint32 seed = options_.seed ? *options_.seed : std::random_device{}();
  transmitter_ = std::make_unique<Transmitter>(
      options_.faults, seed, options_.pace,
      [this](const QByteArray &bytes) { channel_->write(bytes); },
      [this](const QString &line) { log(QStringLiteral("line"), line); });
  const auto send = [this](const QByteArray &frame, int sumAt) { transmit(frame, sumAt); };
  const auto panelLog = [this](const QString &line) { log(QStringLiteral("panel"), line); };
  // The panel reports its state on its own, about once a second, to whoever listens.
  statusTimer_.setInterval(kStatusEveryMs);
  connect(&statusTimer_, &QTimer::timeout, this, &SimRunner::sendPanelStatus);

  if (options_.role == SimRole::Panel) {
    panel_ = std::make_unique<PanelSim>(memory_.panel, send, panelLog);
    connect(channel_.get(), &SimChannel::received, this,
            [this](const QByteArray &bytes) { panel_->receive(bytes); });
    statusTimer_.start();
    return;
  }

  module_ = std::make_unique<ModuleSim>(
      memory_.module, FactoryModuleMemory(), options_.version, send,
      [this] { return transmitter_->randomByte(); },
      [this](const QString &line) { log(QStringLiteral("module"), line); });
  if (options_.withPanel) {
    // The panel behind the module hands its frames to the module instead of the line, and the
    // checksum offset is not used on this path.
    panel_ = std::make_unique<PanelSim>(
        memory_.panel, [this](const QByteArray &frame, int) { module_->sendFromPanel(frame); },
        panelLog);
    module_->attachPanel(panel_.get());
    // In the module role, status frames are only sent when --panel-status is given.
    if (options_.panelStatus) statusTimer_.start();
  }
  connect(channel_.get(), &SimChannel::received, this,
          [this](const QByteArray &bytes) { module_->receive(bytes); });
}

void SimRunner::sendPanelStatus() {
  // Status is skipped while no PC is present. The flag set around sendStatus tells transmit not to
  // count these frames as answers.
  if (!channel_->peerPresent()) return;
  sendingStatus_ = true;
  panel_->sendStatus();
  sendingStatus_ = false;
}

void SimRunner::transmit(const QByteArray &frame, int sumAt) {
  // Once silent, every frame is discarded before the Transmitter, so no fault dice are drawn for
  // it either.
  if (silent_) return;
  transmitter_->send(frame, sumAt);
  if (sendingStatus_) return;
  ++answers_;
  // For example, with --silent-after 3 the third answer is still sent in full, and only later
  // frames are dropped.
  if (options_.silentAfter && answers_ >= *options_.silentAfter) {
    silent_ = true;
    log(QStringLiteral("line"), QStringLiteral("silent after %1 answers").arg(answers_));
  }
  if (options_.hangUpAfter && answers_ >= *options_.hangUpAfter) {
    // Silence is set at once so nothing more joins the queue while the hang-up waits for it to
    // empty.
    silent_ = true;
    hangUpWhenSent();
  }
}

// This polls every 10 ms until the Transmitter's queue is empty. Unpaced, nothing is ever queued,
// so the hang-up happens on the first call.
void SimRunner::hangUpWhenSent() {
  // The last answer leaves whole (paced lines take a while), then the line ends.
  if (transmitter_->queuedBytes() > 0) {
    QTimer::singleShot(10, this, &SimRunner::hangUpWhenSent);
    return;
  }
  log(QStringLiteral("line"), QStringLiteral("hanging up after %1 answers").arg(answers_));
  statusTimer_.stop();
  channel_->hangUp();
  Q_EMIT finished(0);
}

bool SimRunner::saveIfAsked(QString *error) const {
  // With no --save file this succeeds without writing anything.
  return options_.saveFile.isEmpty() || SaveMemory(options_.saveFile, memory_, error);
}

}  // namespace vr8::sim

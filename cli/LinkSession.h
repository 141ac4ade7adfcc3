#pragma once
#include "cli/CliPrompts.h"
#include "cli/LinkOptions.h"
#include "images/DeviceModel.h"
#include "link/LinkClock.h"
#include "link/LinkSequencer.h"
#include "transport/LinkTransports.h"

#include <QFile>
#include <QObject>
#include <functional>

namespace vr8::cli {

// One run of a link command: the same sequencer and transports as the
// desktop program, driven as a careful installer would drive them. It opens
// the link, waits until the device on it has made itself known (a panel
// status frame, the module's identity), starts the transfer and waits for its
// end, a refusal by the device, or the time-out.
class LinkSession : public QObject {
  Q_OBJECT
public:
  explicit LinkSession(const LinkOptions &options);

  // The exit code of the command.
  int run();

  // The commands (see the table in cli/Commands.cpp); run() calls the one named.
  int cmdRead();
  int cmdWrite();
  int cmdEvents();
  int cmdClock();
  int cmdStatus();
  int cmdFactoryReset();

private:
  enum class Outcome { Done, Refused, TimedOut, Stopped };
  enum class Peer { None, Panel, Module };

  // Opens the serial port or starts the server; false with a message.
  bool openLink();
  // Waits until a panel or a module has made itself known. On the serial
  // port a silent line means the module, which is identified unless told not.
  Outcome awaitPeer(bool identifyModule = true);
  // Starts an operation and waits until `finalOperation` is finished.
  Outcome transfer(const std::function<void()> &start, int finalOperation);
  // Runs the event loop until `done` holds, the device refuses, the
  // operation is stopped, or the deadline passes.
  Outcome waitUntil(const std::function<bool()> &done, qint64 deadlineMs);
  int exitCodeOf(Outcome outcome, const QString &what);
  // The devices a read or write reaches on this link.
  std::vector<Device> peerDevices() const;

  bool loadIfExists(const QString &path, int &exitCode);
  int saveTo(const QString &path);
  void printProgress(int position);
  void logLine(const QString &line);

  LinkOptions options_;
  DeviceModel model_;
  SystemClock clock_;
  CliPrompts prompts_;
  LinkSequencer sequencer_;
  LinkTransports transports_;
  QFile logFile_;
  qint64 deadline_ = 0;  // ms since the epoch
  Peer peer_ = Peer::None;
  QByteArray panelStatus_;
  QList<int> finished_;
  bool refused_ = false;
  bool stopped_ = false;
  bool portLost_ = false;
  int blocksWritten_ = 0;
  bool showProgress_ = false;
  int progressMaximum_ = 0;
};

}  // namespace vr8::cli

#pragma once
#include "sim/ModuleSim.h"
#include "sim/PanelSim.h"
#include "sim/SimChannel.h"
#include "sim/SimMemory.h"
#include "sim/SimOptions.h"
#include "sim/Transmitter.h"

#include <QObject>
#include <QTimer>
#include <memory>

namespace vr8::sim {

// One run of the simulator: the devices the options ask for, on their line.
class SimRunner : public QObject {
  Q_OBJECT
public:
  explicit SimRunner(SimOptions options, QObject *parent = nullptr);
  ~SimRunner() override;

  // Loads the memory, opens the line (printing a pseudo-terminal's path as
  // the first line of stdout) and starts the devices.
  bool start(QString *error);
  // Writes the memory to the --save file, if one was named.
  bool saveIfAsked(QString *error) const;

Q_SIGNALS:
  // The run is over (the PC went away, or the line failed): the exit code.
  void finished(int exitCode);

private:
  bool openChannel(QString *error);
  void startDevices();
  void log(const QString &device, const QString &line) const;
  // Every frame a device sends passes here: the line faults are counted.
  void transmit(const QByteArray &frame, int sumAt);
  void sendPanelStatus();
  void hangUpWhenSent();

  SimOptions options_;
  SimMemory memory_;
  std::unique_ptr<SimChannel> channel_;
  std::unique_ptr<Transmitter> transmitter_;
  std::unique_ptr<PanelSim> panel_;
  std::unique_ptr<ModuleSim> module_;
  QTimer statusTimer_;
  int answers_ = 0;
  bool silent_ = false;
  bool sendingStatus_ = false;
};

}  // namespace vr8::sim

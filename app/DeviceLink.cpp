/*
 * Links the LinkSequencer, which runs the read, write and status operations over the transports,
 * to the shell. The sequencer's progress signals update progress_; block, write and event-log
 * signals become imagesChanged; status, finish, failure and stop signals are passed on. The
 * sequencer and transports share the model and clock. snapshot copies the current link state for
 * the shell, and the serial port's settings are read from and written to the settings store.
 */
#include "app/DeviceLink.h"

#include "app/SettingsStore.h"
#include "transport/PortSettings.h"

#include "transport/PortSettingsDialog.h"

namespace vr8 {
DeviceLink::DeviceLink(DeviceModel &model, QObject *parent)
    : ShellLink(parent), model_(model), sequencer_(model, prompts_, clock_),
      transports_(model, sequencer_, clock_) {
  // The sequencer is given the transports as its port only after both members exist.
  sequencer_.setPort(&transports_);
  connect(&sequencer_, &LinkSequencer::progressChanged, this,
          [this](int position) { progress_.value = position; });
  connect(&sequencer_, &LinkSequencer::progressRangeChanged, this, [this](int minimum, int maximum) {
    progress_.minimum = minimum;
    progress_.maximum = maximum;
  });
  for (auto changed : {&LinkSequencer::blockRead, &LinkSequencer::blockWritten})
    connect(&sequencer_, changed, this, &ShellLink::imagesChanged);
  connect(&sequencer_, &LinkSequencer::eventLogRead, this, &ShellLink::imagesChanged);
  connect(&sequencer_, &LinkSequencer::panelStatusChanged, this, &ShellLink::panelStatusChanged);
  connect(&sequencer_, &LinkSequencer::moduleStatusChanged, this, &ShellLink::moduleStatusChanged);
  connect(&sequencer_, &LinkSequencer::operationFinished, this, [this](int operation) {
    // A finished transfer stays full on the gauge for its moment, not empty.
    const bool transfer = operation == kReadPanel || operation == kWritePanel ||
                          operation == kReadEvents || operation == kReadModule ||
                          operation == kWriteModule;
    // Only transfers with a non-empty range are filled. For example, a read with range 0–120 that
    // ends with the value at 97 shows 120; a status poll keeps its value.
    if (transfer && progress_.maximum > progress_.minimum) progress_.value = progress_.maximum;
    // The signal is emitted after the gauge is filled, so handlers read the full value.
    Q_EMIT operationFinished(operation);
  });
  connect(&sequencer_, &LinkSequencer::operationFailed, this,
          [this](int operation) { Q_EMIT operationFailed(operation); });
  connect(&sequencer_, &LinkSequencer::operationStopped, this, &ShellLink::operationStopped);
}

LinkSnapshot DeviceLink::snapshot() const {
  LinkSnapshot s;
  // The fields are copied one by one, so the shell reads this state without holding the sequencer
  // or the transports.
  s.pendingOperation = sequencer_.PendingOperation;
  s.currentOperation = sequencer_.CurrentOperation;
  s.isTcpLink = sequencer_.IsTcpLink();
  s.isModuleLink = sequencer_.IsModuleLink();
  s.panelRecentlyActive = sequencer_.PanelRecentlyActive();
  s.serialOpen = transports_.Comm1.IsOpen();
  s.serverListening = transports_.server().isListening();
  s.statusPolling = sequencer_.statusPolling();
  s.tcpChosen = transports_.tcpChosen();
  s.serialDeviceName = transports_.Comm1.DeviceName;
  return s;
}

void DeviceLink::setPortDialog(PortSettingsDialog *dialog) { portDialog_ = dialog; }

void DeviceLink::portSettings(QWidget *) {
  // Does nothing until setPortDialog has given a dialog; the parent widget argument is unused.
  if (portDialog_) portDialog_->TB_konfClick();
}

void DeviceLink::configurationLoaded() {
  // The module identifier becomes zero bytes of the same length, and the module status shown is
  // cleared.
  model_.moduleIdentifier = QByteArray(model_.moduleIdentifier.size(), '\0');
  sequencer_.ShowModuleStatus({});
}

void DeviceLink::restorePortSettings() {
  QSettings settings = OpenSettingsKey();
  // The stored settings are read first, and the serial format below then overrides them.
  ReadPortSettings(settings, transports_.Comm1);
  // Whatever was stored, the devices talk at 9600 baud, 8 data bits, no parity, 1 stop bit.
  transports_.Comm1.setBaudRate(cbr9600);
  transports_.Comm1.setDatabits(da8);
  transports_.Comm1.setParity(paNone);
  transports_.Comm1.setStopbits(sb1_0);
}

void DeviceLink::storePortSettings() {
  QSettings settings = OpenSettingsKey();
  // Writes the serial port's current settings, including the fixed format set in
  // restorePortSettings.
  WritePortSettings(settings, transports_.Comm1);
}

}  // namespace vr8

#include "app/DeviceLink.h"

#include "app/SettingsStore.h"
#include "link/ModuleIdentity.h"
#include "transport/PortSettings.h"

#include <QMessageBox>

namespace vr8 {
DeviceLink::DeviceLink(DeviceModel &model, QObject *parent)
    : ShellLink(parent), model_(model), sequencer_(model, prompts_, clock_),
      transports_(model, sequencer_, clock_) {
  sequencer_.setPort(&transports_);
  connect(&sequencer_, &LinkSequencer::progressChanged, this,
          [this](int position) { progress_.value = position; });
  connect(&sequencer_, &LinkSequencer::progressRangeChanged, this, [this](int minimum, int maximum) {
    progress_.minimum = minimum;
    progress_.maximum = maximum;
  });
  for (auto changed : {&LinkSequencer::blockRead, &LinkSequencer::blockWritten})
    connect(&sequencer_, changed, this, &ShellLink::imagesChanged);
  connect(&sequencer_, &LinkSequencer::eventListRebuilt, this, &ShellLink::imagesChanged);
  connect(&sequencer_, &LinkSequencer::panelStatusChanged, this, &ShellLink::panelStatusChanged);
  connect(&sequencer_, &LinkSequencer::moduleStatusChanged, this, [this](const QByteArray &status) {
    Q_EMIT moduleStatusChanged(status, ModuleIdentityText(status));
  });
}

LinkSnapshot DeviceLink::snapshot() const {
  LinkSnapshot s;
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

void DeviceLink::portSettings(QWidget *owner) {
  const bool wasOpen = transports_.Comm1.IsOpen();
  if (wasOpen) transports_.TB_comClick();  // closes it, and shows the closed picture
  if (portDialog_)
    portDialog_(owner);
  else
    QMessageBox::information(owner, QStringLiteral("Ustawienia portów"),
                             QStringLiteral("Okno ustawień portów jest w przygotowaniu."));
  if (wasOpen) transports_.TB_comClick();  // opens again, perhaps on another port
}

void DeviceLink::configurationLoaded() {
  model_.moduleIdentifier = QByteArray(model_.moduleIdentifier.size(), '\0');
  sequencer_.ShowModuleStatus({});
}

void DeviceLink::restorePortSettings() {
  QSettings settings = OpenSettingsKey();
  ReadPortSettings(settings, transports_.Comm1);
  // Whatever was stored, the devices talk at 9600 baud, 8 data bits, no parity, 1 stop bit.
  transports_.Comm1.setBaudRate(cbr9600);
  transports_.Comm1.setDatabits(da8);
  transports_.Comm1.setParity(paNone);
  transports_.Comm1.setStopbits(sb1_0);
}

void DeviceLink::storePortSettings() {
  QSettings settings = OpenSettingsKey();
  WritePortSettings(settings, transports_.Comm1);
}

}  // namespace vr8

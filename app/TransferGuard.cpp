#include "app/TransferGuard.h"

#include "app/ShellLink.h"
#include "images/ConfigFile.h"
#include "images/DeviceBackups.h"
#include "link/LinkSequencer.h"
#include "link/Prompts.h"

namespace vr8 {

TransferGuard::TransferGuard(DeviceModel &model, ShellLink &link, const ConfigFile &file,
                             Prompts &prompts, QObject *parent)
    : QObject(parent), model_(model), link_(link), file_(file), prompts_(prompts) {
  connect(&link_, &ShellLink::operationFinished, this, &TransferGuard::operationFinished);
}

QString TransferGuard::backupFolder() const { return BackupFolder(file_.dataFolder); }

std::vector<Device> TransferGuard::writeTargets() const {
  const LinkSnapshot link = link_.snapshot();
  // Over TCP/IP the module and the panel behind it; on the serial line the
  // device that speaks there, both while that is not known yet.
  if (link.tcpChosen) return {Device::Module, Device::Panel};
  if (link.serialOpen && !link.isModuleLink) return {Device::Panel};
  if (link.serialOpen && !link.panelRecentlyActive) return {Device::Module};
  return {Device::Panel, Device::Module};
}

void TransferGuard::write() {
  const std::vector<Device> targets = writeTargets();
  // Each device that would get memory nobody has seen is asked about on its
  // own: "Nie" for one leaves the other's write as it was.
  std::vector<Device> written;
  for (Device d : targets)
    if (!WritesUnseenMemory(model_, seen_, d) ||
        prompts_.ask(Prompts::Kind::Warning, UnseenWriteQuestion({d}), false))
      written.push_back(d);
  if (written.empty()) return;
  // What the devices hold before the write, as far as the program knows it.
  for (Device d : written)
    if (!WritesUnseenMemory(model_, seen_, d)) backup(d, BackupKind::BeforeWrite);
  if (written.size() == targets.size())
    link_.write();
  else
    link_.writeOnly(written.front());
}

void TransferGuard::operationFinished(int operation) {
  if (operation != kReadPanel && operation != kReadModule) return;
  const Device device = operation == kReadPanel ? Device::Panel : Device::Module;
  seen_.markRead(device);
  backup(device, BackupKind::AfterRead);
}

void TransferGuard::backup(Device device, BackupKind kind) {
  QString path;
  const FileResult r = WriteBackup(model_, device, backupFolder(), QDateTime::currentDateTime(),
                                   &path, kBackupsKept, kind);
  if (r)
    Q_EMIT backupWritten(path);
  else
    Q_EMIT backupFailed(r.error);
}

}  // namespace vr8

#pragma once
#include "images/DeviceBackups.h"
#include "images/WriteSafety.h"

#include <QObject>
#include <QString>

namespace vr8 {

class ConfigFile;
class Prompts;
class ShellLink;

// What stands between the installer and a device's memory: Write asks
// first when it would send an image that was never read from a device nor
// loaded (default No), and every write is preceded, every complete read
// followed, by a backup of what the device holds.
class TransferGuard : public QObject {
  Q_OBJECT
public:
  TransferGuard(DeviceModel &model, ShellLink &link, const ConfigFile &file, Prompts &prompts,
                QObject *parent = nullptr);

  // The Write command: the question, the backups, then the write.
  void write();
  // A configuration file was loaded: its memory counts as seen.
  void configurationLoaded() { seen_.markLoaded(); }

  const SeenMemory &seen() const { return seen_; }
  QString backupFolder() const;

Q_SIGNALS:
  // A backup was written (path), or could not be (the reason, in Polish).
  void backupWritten(const QString &path);
  void backupFailed(const QString &reason);

private:
  void operationFinished(int operation);
  // The devices a Write will go to on the link as it is now.
  std::vector<Device> writeTargets() const;
  void backup(Device device, BackupKind kind);

  DeviceModel &model_;
  ShellLink &link_;
  const ConfigFile &file_;
  Prompts &prompts_;
  SeenMemory seen_;
};

}  // namespace vr8

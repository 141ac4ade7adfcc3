#pragma once
#include "images/ConfigFile.h"

#include <QDateTime>
#include <optional>
#include <QString>
#include <vector>

namespace vr8 {

// Automatic copies of what a device holds, kept as ordinary .r8j files so
// that any of them can be opened, compared and written back. One is made
// after every complete read and before every write; each holds one device's
// memory as its baseline, in both the image and the baseline of the file, so
// that a backup opens with no pending edits. The other device's part of the
// file is blank.

// The newest backups kept per device (per identifier); older ones are removed.
constexpr int kBackupsKept = 100;

// "Kopie zapasowe" under the data folder.
QString BackupFolder(const QString &dataFolder);

// What tells one device from another: the panel's identifier or the
// module's identifier, as the device holds them (its baseline); blank when
// it has none.
QString DeviceIdentifier(const DeviceModel &model, Device device);

// When a backup was taken: after a complete read, or before a write. The
// file name says it; files named before it did (and those of the command-line
// tool) say nothing.
enum class BackupKind { Unknown, AfterRead, BeforeWrite };

// One backup file.
struct BackupEntry {
  QString path;
  Device device = Device::Panel;
  QString identifier;  // as in the file name; "bez-numeru" for none
  QDateTime when;
  BackupKind kind = BackupKind::Unknown;
};

// "centrala-1234-2024-05-01_12-30-05-po-odczycie.r8j", "modul-Q2ABCDEF-...":
// the device, its identifier (only letters, digits and "_"), the local time
// and, when known, the kind ("po-odczycie", "przed-zapisem").
QString BackupFileName(Device device, const QString &identifier, const QDateTime &when,
                       BackupKind kind = BackupKind::Unknown);
// Reads a name made by BackupFileName; nothing for any other file name.
std::optional<BackupEntry> ParseBackupFileName(const QString &fileName);

// The file's contents: the device's baseline as both image and baseline.
DeviceModel BackupContents(const DeviceModel &model, Device device);

// Writes a backup of `device` into `folder` (created when missing), then
// removes that device's backups beyond the newest `kept`. `writtenPath`
// receives the new file's path.
FileResult WriteBackup(const DeviceModel &model, Device device, const QString &folder,
                       const QDateTime &when, QString *writtenPath = nullptr,
                       int kept = kBackupsKept, BackupKind kind = BackupKind::Unknown);

// Opens a backup of `device`: that device's image and baseline take the
// file's; the other device's stay as they are.
// A file that cannot be loaded changes nothing.
FileResult LoadBackup(DeviceModel &model, Device device, const QString &path);

// Every backup in the folder, newest first.
std::vector<BackupEntry> ListBackups(const QString &folder);

// "centrala" or "moduł" for the user; "centrala"/"modul" in file names.
QString DeviceWord(Device device);
// "po odczycie", "przed zapisem", "" for the user.
QString BackupKindWords(BackupKind kind);

}  // namespace vr8

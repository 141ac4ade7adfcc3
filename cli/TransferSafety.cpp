#include "cli/TransferSafety.h"

#include "cli/CliOutput.h"
#include "images/ConfigFile.h"
#include "images/DeviceBackups.h"
#include "images/WriteSafety.h"
#include "link/Prompts.h"

#include <QDateTime>
#include <QDir>

namespace vr8::cli {

bool TakeNoBackupOption(QStringList &args) {
  return args.removeAll(QStringLiteral("--no-backup")) > 0;
}

namespace {

// What a loaded file tells of the devices: only its contents.
SeenMemory fileContents() {
  SeenMemory loaded;
  loaded.markLoaded();
  return loaded;
}

}  // namespace

bool WriteBackups(const DeviceModel &model, const std::vector<Device> &devices) {
  const QString folder = BackupFolder(DataFolder());
  // A device of which nothing is known has nothing to keep.
  for (Device d : devices) {
    if (WritesUnseenMemory(model, fileContents(), d)) continue;
    QString path;
    if (const FileResult r = WriteBackup(model, d, folder, QDateTime::currentDateTime(), &path);
        !r) {
      fail(r.error);
      return false;
    }
    err() << "backup: " << QDir::toNativeSeparators(path) << Qt::endl;
  }
  return true;
}

bool ConfirmWrite(const DeviceModel &model, const std::vector<Device> &devices, Prompts &prompts) {
  const std::vector<Device> unseen = UnseenDevices(model, fileContents(), devices);
  return unseen.empty() || prompts.ask(Prompts::Kind::Warning, UnseenWriteQuestion(unseen), false);
}

}  // namespace vr8::cli

#pragma once
#include "images/DeviceModel.h"

#include <QStringList>
#include <vector>

namespace vr8 {
class Prompts;
}

namespace vr8::cli {

// "--no-backup": removed from the arguments; true when it was there.
bool TakeNoBackupOption(QStringList &args);

// Backups of what the devices hold, in the data folder's backups folder; a
// device whose baseline holds nothing is left out. Each path written is told
// on stderr ("backup: PATH"). False, with a message, when one could not be
// written.
bool WriteBackups(const DeviceModel &model, const std::vector<Device> &devices);

// Before a write: when the file holds no memory read from a device for one
// of `devices`, asks (default No; --yes proceeds). False when not to write.
bool ConfirmWrite(const DeviceModel &model, const std::vector<Device> &devices, Prompts &prompts);

}  // namespace vr8::cli

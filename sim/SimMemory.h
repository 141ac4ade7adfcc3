#pragma once
#include "images/Image.h"

#include <QString>
#include <QStringList>

namespace vr8::sim {

// What the simulated devices remember: the panel's 2048 bytes (configuration
// and event log) and the module's 2048 bytes.
struct SimMemory {
  Image panel{};
  Image module{};
};

// A plausible installation: Polish user and input names, monitoring and GPRS
// settings, SMS notification, and a full event log that has wrapped. The
// module has no identifier, so it answers any PC. Settings the field table
// refuses are listed in `problems`.
SimMemory DefaultMemory(QStringList *problems = nullptr);

// The module's memory after a factory reset: the default settings without
// an identifier.
Image FactoryModuleMemory();

// The module identifier as the module keeps it: up to 8 characters padded
// with blanks, or 8 zero bytes for none.
void SetModuleIdentifier(Image &module, const QString &id);

// A .r8j file: the working images are the devices' memories.
bool LoadMemory(const QString &path, SimMemory &memory, QString *error);
// Saves both memories as a .r8j file, each as image and baseline alike.
bool SaveMemory(const QString &path, const SimMemory &memory, QString *error);

}  // namespace vr8::sim

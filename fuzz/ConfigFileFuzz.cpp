// Loading a configuration file of any length and contents, then everything
// a loaded file is shown as: every field, the event log.
#include "events/EventLines.h"
#include "fuzz/FuzzSupport.h"
#include "images/ConfigFile.h"
#include "images/Field.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
QString g_path;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  vr8::fuzz::InitQt();
  g_path = QDir::temp().filePath(QStringLiteral("vr8fuzz-%1.r8j").arg(QCoreApplication::applicationPid()));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  {
    QFile file(g_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
  }
  vr8::DeviceModel model;
  vr8::ConfigFile config;
  if (config.load(model, g_path)) {
    for (const vr8::Field &f : vr8::AllFields()) {
      (void)vr8::ShowField(model, f);
      (void)vr8::FieldDiffers(model, f);
    }
    (void)vr8::EventLines(model.PanelImage);
  }
  return 0;
}

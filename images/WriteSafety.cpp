#include "images/WriteSafety.h"

#include "images/DeviceBackups.h"
#include "module/ModuleMap.h"
#include "panel/PanelMap.h"

#include <algorithm>

namespace vr8 {

bool WritesUnseenMemory(const DeviceModel &model, const SeenMemory &seen, Device device) {
  if (!seen.seen(device)) return true;
  const Image &baseline = model.baseline(device);
  const int written = device == Device::Panel ? kPanelConfigEnd : kModuleWrittenEnd;
  return std::all_of(baseline.begin(), baseline.begin() + written, [](quint8 b) { return b == 0; });
}

std::vector<Device> UnseenDevices(const DeviceModel &model, const SeenMemory &seen,
                                  const std::vector<Device> &devices) {
  std::vector<Device> unseen;
  for (Device d : devices)
    if (WritesUnseenMemory(model, seen, d)) unseen.push_back(d);
  return unseen;
}

QString UnseenWriteQuestion(const std::vector<Device> &devices) {
  QStringList words;
  for (Device d : devices) words << DeviceWord(d);
  return QStringLiteral(
             "Konfiguracja (%1) nie została odczytana z urządzenia.\r"
             "Zapis zastąpi ustawienia urządzenia tym, co jest w programie;\r"
             "czego nie wpisano, zostanie zapisane jako zera.\r\r"
             "Zapisać mimo to?")
      .arg(words.join(QStringLiteral(", ")));
}

}  // namespace vr8

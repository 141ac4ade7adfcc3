/*
 * Decides, before a Write, whether a device would be sent memory the program never saw, and words
 * the question asked then. Each test compares the working image and its baseline over the bytes a
 * Write sends; UnseenDevices filters a device list through WritesUnseenMemory, and
 * UnseenWriteQuestion names those devices in one prompt.
 */
#include "images/WriteSafety.h"

#include "images/Accessors.h"
#include "images/DeviceBackups.h"
#include "module/ModuleMap.h"
#include "panel/PanelMap.h"

#include <QCoreApplication>

#include <algorithm>

namespace vr8 {

namespace {

// True when the first `length` bytes are all zero, and also for a length of 0; `length` must not
// exceed the image's size.
bool blank(const Image &image, int length) {
  return std::all_of(image.begin(), image.begin() + length, [](quint8 b) { return b == 0; });
}

}  // namespace

int WrittenLength(Device device) {
  return device == Device::Panel ? int(kPanelConfigEnd) : kModuleWrittenEnd;
}

bool HasUnwrittenEdits(const DeviceModel &model, Device device) {
  return ImagesDiffer(model.image(device), model.baseline(device), WrittenLength(device));
}

// The whole image is checked, not only the written range, so a non-zero byte past it still counts
// as memory.
bool DeviceMemoryBlank(const DeviceModel &model, Device device) {
  return blank(model.image(device), kImageSize) && blank(model.baseline(device), kImageSize);
}

// A device already read or loaded still counts as unseen when its baseline is all zeros over the
// written bytes.
bool WritesUnseenMemory(const DeviceModel &model, const SeenMemory &seen, Device device) {
  return !seen.seen(device) || blank(model.baseline(device), WrittenLength(device));
}

std::vector<Device> UnseenDevices(const DeviceModel &model, const SeenMemory &seen,
                                  const std::vector<Device> &devices) {
  std::vector<Device> unseen;
  for (Device d : devices)
    if (WritesUnseenMemory(model, seen, d)) unseen.push_back(d);
  return unseen;
}

// The device words are joined with ", " into %1, e.g. two devices give one sentence naming both.
QString UnseenWriteQuestion(const std::vector<Device> &devices) {
  QStringList words;
  for (Device d : devices) words << DeviceWord(d);
  // Translated in the desktop program; the command-line tool keeps it Polish.
  return QCoreApplication::translate("WriteSafety",
             "Konfiguracja (%1) nie została odczytana z urządzenia.\r"
             "Zapis zastąpi ustawienia urządzenia tym, co jest w programie;\r"
             "czego nie wpisano, zostanie zapisane jako zera.\r\r"
             "Zapisać mimo to?")
      .arg(words.join(QStringLiteral(", ")));
}

}  // namespace vr8

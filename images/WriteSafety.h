#pragma once
#include "images/DeviceModel.h"

#include <QString>
#include <vector>

namespace vr8 {

// Which device memories the program has seen since it started: read from
// the device or loaded from a file. A write sends whole blocks of the image,
// so a write from an image nobody has seen (the zeros of start-up) would
// blank the device's settings.
class SeenMemory {
public:
  void markRead(Device device) { (device == Device::Panel ? panel_ : module_) = true; }
  void markLoaded() { panel_ = module_ = true; }
  bool seen(Device device) const { return device == Device::Panel ? panel_ : module_; }

private:
  bool panel_ = false;
  bool module_ = false;
};

// How many bytes from the start of a device's image a Write sends: the
// panel's blocks 0-2, the module's blocks 0-96.
int WrittenLength(Device device);

// Whether the working image holds edits that a Write would send and the
// device lacks, as far as the program knows: the image differs from its
// baseline over the written bytes.
bool HasUnwrittenEdits(const DeviceModel &model, Device device);

// Whether a device's memory was never read nor loaded: its image and its
// baseline are both blank, the zeros of start-up. Nothing in such an image
// is a setting; the pages show no values for it.
bool DeviceMemoryBlank(const DeviceModel &model, Device device);

// Whether writing `device` would send memory that was never read from a
// device: it was neither read nor loaded since start-up, or what was loaded
// holds no device memory (its baseline is blank over the written range, as in
// a file saved before any read).
bool WritesUnseenMemory(const DeviceModel &model, const SeenMemory &seen, Device device);

// The devices of `devices` for which WritesUnseenMemory holds.
std::vector<Device> UnseenDevices(const DeviceModel &model, const SeenMemory &seen,
                                  const std::vector<Device> &devices);

// The question before such a write (default No).
QString UnseenWriteQuestion(const std::vector<Device> &devices);

}  // namespace vr8

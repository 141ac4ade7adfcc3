/*
 * Finds the span of bytes an edit changed in each working image, and writes either side of that
 * span back for undo or redo.
 */
#include "images/ImageEdit.h"

#include <algorithm>

namespace vr8 {
namespace {

QByteArray Bytes(const Image &image, int offset, int count) {
  return QByteArray(reinterpret_cast<const char *>(image.data()) + offset, count);
}

void Put(Image &image, int offset, const QByteArray &bytes) {
  std::copy(bytes.begin(), bytes.end(), image.begin() + offset);
}

}  // namespace

std::vector<ImageChange> ChangesSince(const EditSnapshot &before, const DeviceModel &model) {
  std::vector<ImageChange> changes;
  for (Device device : {Device::Panel, Device::Module}) {
    const Image &old = device == Device::Panel ? before.panel : before.module;
    const Image &now = model.image(device);
    // One mismatch scan runs from the front and one from the back. If images differ only at bytes
    // 10 and 14, offset is 15−10… more precisely, offset is 10 and count is 15 − 10 = 5, so the
    // unchanged bytes 11 to 13 are included.
    const auto first = std::mismatch(old.begin(), old.end(), now.begin()).first;
    // If no byte differs, the device gets no entry.
    if (first == old.end()) continue;
    const auto last = std::mismatch(old.rbegin(), old.rend(), now.rbegin()).first;
    const int offset = int(first - old.begin());
    const int count = int(old.rend() - last) - offset;
    changes.push_back({device, offset, Bytes(old, offset, count), Bytes(now, offset, count)});
  }
  return changes;
}

void PutChange(DeviceModel &model, const ImageChange &change, bool after) {
  Put(model.image(change.device), change.offset, after ? change.after : change.before);
}

}  // namespace vr8

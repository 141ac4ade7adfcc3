#pragma once
#include "images/DeviceModel.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace vr8 {

// Both working images as they were before a user edit (for undo), and what
// the edit was.
struct EditSnapshot {
  Image panel;
  Image module;
  // Shown beside "Cofnij"/"Ponów": the caption of the edited setting.
  QString what;
  // Consecutive edits with the same non-empty key are one step of undo (the
  // letters typed into one text, the two digits of one byte).
  QString mergeKey;
};

// The bytes one edit changed in one working image: from the first to the
// last byte that differs, with their values before and after.
struct ImageChange {
  Device device = Device::Panel;
  int offset = 0;
  QByteArray before;
  QByteArray after;
};

// What changed in the working images since `before`, one entry per device
// that changed (panel first); the baselines are not looked at.
std::vector<ImageChange> ChangesSince(const EditSnapshot &before, const DeviceModel &model);
// Writes the change's bytes into the working image: its values after the
// edit (redo) or before it (undo).
void PutChange(DeviceModel &model, const ImageChange &change, bool after);
}  // namespace vr8

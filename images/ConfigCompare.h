#pragma once
#include "images/Field.h"

#include <QString>
#include <optional>
#include <vector>

namespace vr8 {

// The page of the program that shows a field, from its key's group
// ("panel.input3.name" is on "Wejścia"); the tree's node names.
QString FieldPage(const Field &field);
// "VR8+" or "Q2+": the device a field belongs to, as the lists name it.
QString DeviceTitle(Device device);

// A shown value as a person reads it in a list: a check box's "1"/"0" as
// "tak"/"nie", a radio or combo index as its item's text; others as shown.
QString ReadableValue(const Field &field, const QString &shown);

// One setting whose shown value differs between two configurations.
struct FieldDifference {
  const Field *field = nullptr;
  QString current;  // as the current configuration shows it
  QString other;    // as the other one shows it
};

// Every setting (in the order of the field tables) whose shown value in the
// working images of `current` differs from that in `other`; of one device
// only when `only` names it (a backup holds one device).
std::vector<FieldDifference> CompareConfigurations(const DeviceModel &current,
                                                   const DeviceModel &other,
                                                   std::optional<Device> only = std::nullopt);
// The pending edits of `model`: every setting marked changed, with the
// value its image shows as `current` and its baseline's as `other`.
std::vector<FieldDifference> PendingEdits(const DeviceModel &model);

// Stores the other configuration's values of the chosen differences into the
// working images of `model`, as a page would store them, in table order (so
// they become pending edits). Returns the refusals, one line each ("caption:
// why"); a refused value changes nothing.
QStringList ApplyDifferences(DeviceModel &model, const std::vector<FieldDifference> &chosen);

}  // namespace vr8

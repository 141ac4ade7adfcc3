/*
 * Compares and copies settings field by field through their shown text, and names the page and
 * device each field belongs to. Comparisons call ShowField on every field of AllFields, so two
 * configurations differ exactly where their displayed values do. ApplyDifferences stores the other
 * side's text through StoreFieldReason, the same path a page's control takes, and collects
 * refusals instead of stopping.
 */
#include "images/ConfigCompare.h"

#include <utility>

namespace vr8 {
namespace {

// The group of a key: "input" of "panel.input3.name", without its index.
QString KeyGroup(const QString &key) {
  QString group = key.section(u'.', 1, 1);
  while (!group.isEmpty() && group.back().isDigit()) group.chop(1);
  return group;
}

struct GroupPage {
  const char16_t *group;
  const char16_t *page;
};

// Groups of both maps and the page that shows them; names as the tree has them.
constexpr GroupPage kPanelPages[] = {
    {u"options", u"Opcje"},          {u"downloading", u"Opcje"},  {u"service", u"Opcje"},
    {u"user", u"Opcje"},             {u"usera", u"Opcje"},        {u"input", u"Wejścia"},
    {u"output", u"Wyjścia"},         {u"monitoring", u"Monitorowanie"},
    {u"station", u"Monitorowanie"},  {u"code", u"Monitorowanie"},
};
// "station" is in both tables, so the field's device decides which page it maps to.
constexpr GroupPage kModulePages[] = {
    {u"gsm", u"Telefon GSM"},           {u"gprs", u"Telefon GSM"},
    {u"module", u"Telefon GSM"},        {u"phone", u"Telefon GSM"},
    {u"smsconfirm", u"Telefon GSM"},    {u"station", u"Stacje Monitorujące"},
    {u"sms", u"Powiadamianie SMS"},     {u"smsevent", u"Powiadamianie SMS"},
    {u"smscontrol", u"Sterowanie SMS"}, {u"update", u"Zdalna aktualizacja"},
};

}  // namespace

QString FieldPage(const Field &field) {
  const QString group = KeyGroup(field.key);
  const auto find = [&](const auto &table) -> QString {
    for (const GroupPage &entry : table)
      if (group == QStringView(entry.group)) return QString::fromUtf16(entry.page);
    // A group found in neither table gives an empty page name.
    return {};
  };
  return field.device == Device::Panel ? find(kPanelPages) : find(kModulePages);
}

QString DeviceTitle(Device device) {
  return device == Device::Panel ? QStringLiteral("VR8+") : QStringLiteral("Q2+");
}

QString ReadableValue(const Field &field, const QString &shown) {
  switch (field.control) {
  case Control::CheckBox:
    return shown == u"1" ? QStringLiteral("tak") : shown == u"0" ? QStringLiteral("nie") : shown;
  case Control::RadioGroup:
  case Control::ComboBox: {
    bool number = false;
    const int index = shown.toInt(&number);
    if (number && index >= 0 && index < field.items.size()) return field.items[index];
    // A negative index reads "(brak)". An index past the items, or text that is no number, is
    // shown unchanged.
    return number && index < 0 ? QStringLiteral("(brak)") : shown;
  }
  default: return shown;
  }
}

std::vector<FieldDifference> CompareConfigurations(const DeviceModel &current,
                                                   const DeviceModel &other,
                                                   std::optional<Device> only) {
  std::vector<FieldDifference> found;
  for (const Field &f : AllFields()) {
    if (only && f.device != *only) continue;
    // Both sides show their working image, whereas PendingEdits compares an image with its own
    // baseline.
    QString mine = ShowField(current, f), theirs = ShowField(other, f);
    if (mine != theirs) found.push_back({&f, std::move(mine), std::move(theirs)});
  }
  return found;
}

std::vector<FieldDifference> PendingEdits(const DeviceModel &model) {
  std::vector<FieldDifference> found;
  for (const Field &f : AllFields())
    if (FieldDiffers(model, f)) found.push_back({&f, ShowField(model, f), ShowField(model, f, true)});
  return found;
}

QStringList ApplyDifferences(DeviceModel &model, const std::vector<FieldDifference> &chosen) {
  QStringList refusals;
  for (const FieldDifference &d : chosen) {
    const QString refused = StoreFieldReason(model, *d.field, d.other);
    // A refusal does not stop the loop, so later differences are still stored.
    if (!refused.isEmpty()) refusals << RefusalForPage(*d.field, refused);
  }
  return refusals;
}

}  // namespace vr8

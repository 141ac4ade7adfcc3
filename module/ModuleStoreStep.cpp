#include "module/ModuleStoreStep.h"

#include "module/ModuleMap.h"
#include "module/ModuleValues.h"

namespace vr8 {

namespace {
bool remoteProgrammingOn(const DeviceModel &model) {
  return model.ModuleImage[kModuleMonitoring] >> kBitRemoteProgramming & 1;
}

// Whether the control takes typed values now, and if not, why.
bool editableNow(Editable when, const DeviceModel &model, QString &why) {
  const QString &version = model.moduleFirmwareVersion;
  switch (when) {
    case Editable::Always:
      return true;
    case Editable::Never:
      why = QStringLiteral("the edit is hidden; the panel identifier writes it");
      return false;
    case Editable::WithRemoteProgramming:
      why = QStringLiteral("the edit is disabled while remote programming is off");
      return remoteProgrammingOn(model);
    case Editable::WhenAdvancedPortsShown:
      why = QStringLiteral("the advanced-mode port is shown only for module firmware below 2.00");
      return AdvancedPortsShown(version);
    case Editable::OnUpdatePage:
      why = QStringLiteral("the remote update page is disabled for module firmware %1").arg(version);
      return UpdatePageEnabled(version);
    case Editable::NoControl:
      why = QStringLiteral("it has no control of its own; storing the address sets it");
      return false;
  }
  return false;
}

// A disabled update page stores nothing, not even on loading; a hidden or
// disabled edit still has its loaded value stored back by the page loader.
bool loaderStoresWhenNotEditable(Editable when) {
  return when == Editable::Never || when == Editable::WithRemoteProgramming ||
         when == Editable::WhenAdvancedPortsShown;
}
}  // namespace

QString ModuleStoreStep(const Field &field, DeviceModel &model, const QString &value,
                        ShowFn show, CheckFn check, EncodeFn encode, Editable when) {
  const bool loaderValue = value == show(field, model.image(field.device));
  QString why;
  if (!editableNow(when, model, why) && !(loaderValue && loaderStoresWhenNotEditable(when)))
    return QStringLiteral("%1: not editable, %2").arg(field.key, why);
  if (!loaderValue && check) {
    const QString refused = check(field, value);
    if (!refused.isEmpty()) return QStringLiteral("%1: %2").arg(field.key, refused);
  }
  encode(field, model, value);
  return {};
}

}  // namespace vr8

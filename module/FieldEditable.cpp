/*
 * Decides whether a field's control takes typed values and, when it does not, gives a translated
 * reason. FieldEditable switches on the field's Editable rule. Only the module rules read the
 * device model: the remote programming bit of the monitoring byte, or the module firmware version.
 * LoaderStoresWhenNotEditable tells which of the non-editable rules still let a page loader store
 * the shown value back.
 */
#include "images/Field.h"
#include "module/ModuleMap.h"
#include "module/ModuleValues.h"
#include <QCoreApplication>

// When a field's control takes typed values. Only module fields depend on
// anything but the field itself: the firmware version and the remote
// programming switch.

namespace vr8 {

namespace {
bool remoteProgrammingOn(const DeviceModel &model) {
  // `>>` binds tighter than `&`, so the monitoring byte is shifted right by the bit number and
  // only its lowest bit is kept.
  return model.ModuleImage[kModuleMonitoring] >> kBitRemoteProgramming & 1;
}
}  // namespace

bool LoaderStoresWhenNotEditable(Editable when) {
  // Never, WithRemoteProgramming and WhenAdvancedPortsShown give true. NoControl, ShowOnly,
  // OnUpdatePage and Always give false, so a disabled update page stores nothing back.
  return when == Editable::Never || when == Editable::WithRemoteProgramming ||
         when == Editable::WhenAdvancedPortsShown;
}

bool FieldEditable(const DeviceModel &model, const Field &field, QString *why) {
  const QString &version = model.moduleFirmwareVersion;
  QString reason;
  // The reason is built in every branch but copied out only when the field is not editable; why
  // may be null.
  bool editable = false;
  switch (field.editable) {
    case Editable::Always:
      editable = true;
      break;
    case Editable::NoControl:
      reason = QCoreApplication::translate("FieldValue", "nie ma własnego pola; ustawia je zapis adresu");
      break;
    case Editable::ShowOnly:
      reason = QCoreApplication::translate("FieldValue", "pole jest tylko do odczytu");
      break;
    case Editable::Never:
      reason = QCoreApplication::translate("FieldValue", "pole jest ukryte; zapisuje je identyfikator centrali");
      break;
    case Editable::WithRemoteProgramming:
      editable = remoteProgrammingOn(model);
      reason = QCoreApplication::translate("FieldValue", "pole jest nieaktywne, gdy programowanie zdalne jest wyłączone");
      break;
    case Editable::WhenAdvancedPortsShown:
      editable = AdvancedPortsShown(version);
      reason = QCoreApplication::translate("FieldValue", "port trybu zaawansowanego jest widoczny tylko dla modułu z oprogramowaniem poniżej 2.00");
      break;
    case Editable::OnUpdatePage:
      editable = UpdatePageEnabled(version);
      reason = QCoreApplication::translate("FieldValue", "strona zdalnej aktualizacji jest nieaktywna dla oprogramowania modułu %1")
                   .arg(version.isEmpty() ? QCoreApplication::translate("FieldValue", "(nieznanego)") : version);
      break;
  }
  if (!editable && why) *why = reason;
  return editable;
}


}  // namespace vr8

#include "module/ModuleStoreStep.h"


namespace vr8 {

QString ModuleStoreStep(const Field &field, DeviceModel &model, const QString &value,
                        ShowFn show, CheckFn check, EncodeFn encode) {
  // What the control shows is always taken back: that is what a loader stores.
  const bool loaderValue = value == show(field, model.image(field.device));
  if (!loaderValue && check) {
    const QString refused = check(field, value);
    if (!refused.isEmpty()) return refused;
  }
  encode(field, model, value);
  return {};
}

}  // namespace vr8

#include "images/PageServices.h"

namespace vr8 {

bool PageServices::store(const Field &field, const QString &value) {
  const EditSnapshot before{model.PanelImage, model.ModuleImage};
  const QString refused = StoreField(model, field, value);
  lastRefusal_ = refused;
  if (!refused.isEmpty()) {
    if (showMessage) showMessage(refused);
    return false;
  }
  const bool changed = before.panel != model.PanelImage || before.module != model.ModuleImage;
  if (changed && edited) edited(before);
  return true;
}

bool PageServices::store(const QString &key, const QString &value) {
  const Field *field = FindField(key);
  return field && store(*field, value);
}

}  // namespace vr8

/*
 * Every user edit passes through here. Both working images are copied first, the change is made,
 * and the edited hook runs only when some byte actually changed.
 */
#include "images/PageServices.h"

namespace vr8 {

bool PageServices::store(const Field &field, const QString &value) {
  // Typed controls pass their key as the merge key, so consecutive keystrokes become one undo
  // step; clicks pass none.
  const bool typed = field.control == Control::LineEdit || field.control == Control::GridCell ||
                     field.control == Control::SpinBox;
  const EditSnapshot before{model.PanelImage, model.ModuleImage, field.caption,
                            typed ? field.key : QString()};
  const QString refused = StoreFieldReason(model, field, value);
  if (!refused.isEmpty()) {
    if (showMessage) showMessage(RefusalForPage(field, refused));
    return false;
  }
  // A refused value returns earlier and reports nothing. An accepted value that changes no byte is
  // also left unreported by reportEdit.
  reportEdit(before);
  return true;
}

bool PageServices::store(const QString &key, const QString &value) {
  const Field *field = FindField(key);
  return field && store(*field, value);
}

QStringList PageServices::apply(const std::vector<FieldDifference> &chosen, const QString &what) {
  const EditSnapshot before{model.PanelImage, model.ModuleImage, what, {}};
  // Edits are reported even when some differences were refused, since those that were stored are
  // already in the images.
  const QStringList refusals = ApplyDifferences(model, chosen);
  reportEdit(before);
  return refusals;
}

void PageServices::storeByte(Device device, int offset, quint8 value) {
  // Example: panel offset 26 is named "bajt 001A" and gets merge key "byte:0:26", because
  // int(Device::Panel) is 0.
  const EditSnapshot before{model.PanelImage, model.ModuleImage,
                            QStringLiteral("bajt %1").arg(QString::number(offset, 16).toUpper().rightJustified(4, u'0')),
                            QStringLiteral("byte:%1:%2").arg(int(device)).arg(offset)};
  model.image(device)[offset] = value;
  reportEdit(before);
}

void PageServices::reportEdit(const EditSnapshot &before) {
  // Only working images are compared; a change made only to a baseline is not reported.
  const bool changed = before.panel != model.PanelImage || before.module != model.ModuleImage;
  if (changed && edited) edited(before);
}

}  // namespace vr8

/*
 * Routes every user edit of the device images through one path. Each store, revert, apply or byte
 * write snapshots both working images, changes them, and passes the snapshot to reportEdit.
 * reportEdit calls the edited hook only when either image really differs. A field's refusal is
 * either said through showMessage or returned, so that typing can go on.
 */
#include "binding/PageServices.h"

#include "images/ShownTexts.h"

#include <QCoreApplication>

namespace vr8 {

namespace {
// Only typed controls (line edit, grid cell, spin box) carry the field's key as merge key; every
// other control gets an empty one.
EditSnapshot snapshot(const DeviceModel &model, const Field &field) {
  const bool typed = field.control == Control::LineEdit || field.control == Control::GridCell ||
                     field.control == Control::SpinBox;
  return {model.PanelImage, model.ModuleImage, ShownText(field.caption), typed ? field.key : QString()};
}
}  // namespace

bool PageServices::store(const Field &field, const QString &value) {
  const QString refused = storeTyped(field, value);
  if (!refused.isEmpty()) say(RefusalForPage(field, refused));
  return refused.isEmpty();
}

QString PageServices::storeTyped(const Field &field, const QString &value) {
  // The snapshot is taken before storing, so reportEdit compares against the images as they were.
  const EditSnapshot before = snapshot(model, field);
  const QString refused = StoreFieldReason(model, field, value);
  if (refused.isEmpty()) reportEdit(before);
  return refused;
}

void PageServices::revert(const EditSnapshot &before) {
  // The images being left become the reported snapshot, with the same name and merge key. The
  // revert is therefore reported like any edit, with the refused state as its before.
  const EditSnapshot now{model.PanelImage, model.ModuleImage, before.what, before.mergeKey};
  model.PanelImage = before.panel;
  model.ModuleImage = before.module;
  reportEdit(now);
}

bool PageServices::store(const QString &key, const QString &value) {
  const Field *field = FindField(key);
  return field && store(*field, value);
}

QStringList PageServices::apply(const std::vector<FieldDifference> &chosen, const QString &what) {
  const EditSnapshot before{model.PanelImage, model.ModuleImage, what, {}};
  const QStringList refusals = ApplyDifferences(model, chosen);
  reportEdit(before);
  return refusals;
}

void PageServices::storeByte(Device device, int offset, quint8 value) {
  const EditSnapshot before{model.PanelImage, model.ModuleImage,
                            QCoreApplication::translate("PageServices", "bajt %1").arg(QString::number(offset, 16).toUpper().rightJustified(4, u'0')),
                            QStringLiteral("byte:%1:%2").arg(int(device)).arg(offset)};
  model.image(device)[offset] = value;
  reportEdit(before);
}

void PageServices::reportEdit(const EditSnapshot &before) {
  // The bytes are compared, not the call counted: a store that leaves both images as they were
  // reports nothing.
  const bool changed = before.panel != model.PanelImage || before.module != model.ModuleImage;
  if (changed && edited) edited(before);
}

}  // namespace vr8

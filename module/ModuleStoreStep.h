#pragma once
#include "images/Field.h"

namespace vr8 {

// The common store step of the module's fields: whether the control could
// hold the value, then its encoding. Whether it is editable now is the
// field's own rule, checked by StoreField before any codec runs.

using ShowFn = QString (*)(const Field &, const Image &);
// Why the control could not hold the value, in Polish; empty when it could.
using CheckFn = QString (*)(const Field &, const QString &);
using EncodeFn = void (*)(const Field &, DeviceModel &, const QString &);

QString ModuleStoreStep(const Field &field, DeviceModel &model, const QString &value,
                        ShowFn show, CheckFn check, EncodeFn encode);

template <ShowFn Show, CheckFn Check, EncodeFn Encode>
QString ModuleStore(const Field &field, DeviceModel &model, const QString &value) {
  return ModuleStoreStep(field, model, value, Show, Check, Encode);
}

}  // namespace vr8

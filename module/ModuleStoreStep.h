#pragma once
#include "images/Field.h"

namespace vr8 {

// The common store step of the module's fields: one place decides whether a
// control is editable now, whether it could hold the value, and then encodes it.

using ShowFn = QString (*)(const Field &, const Image &);
// Why the control could not hold the value; empty when it could.
using CheckFn = QString (*)(const Field &, const QString &);
using EncodeFn = void (*)(const Field &, DeviceModel &, const QString &);

// When a field's control takes a value typed by the user.
enum class Editable {
  Always,
  Never,                   // hidden and disabled: only the loader stores its value back
  WithRemoteProgramming,   // enabled while "Programowanie zdalne" is checked
  WhenAdvancedPortsShown,  // visible only for module firmware below 2.00
  OnUpdatePage,            // the whole page is disabled (and stores nothing) below 2.00
  NoControl,               // set by another field's store step
};

QString ModuleStoreStep(const Field &field, DeviceModel &model, const QString &value,
                        ShowFn show, CheckFn check, EncodeFn encode, Editable when);

template <ShowFn Show, CheckFn Check, EncodeFn Encode, Editable When = Editable::Always>
QString ModuleStore(const Field &field, DeviceModel &model, const QString &value) {
  return ModuleStoreStep(field, model, value, Show, Check, Encode, When);
}

}  // namespace vr8

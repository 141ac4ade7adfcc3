#pragma once
#include "images/Field.h"

#include <QString>
#include <utility>
#include <vector>

namespace vr8 {

class FieldBinder;

// A control's standing hint, from what its field is: empty for most. No edit
// raises a message, so what a control will not take is said here before it
// is typed.
QString FieldHint(const Field &field);

// Every bound check box whose bits another bound check box also shows gets a
// hint naming that control and the page it is on. `pages` are the editor
// pages as (the page's name in the tree, its binder).
void HintSharedBits(const std::vector<std::pair<QString, FieldBinder *>> &pages);

}  // namespace vr8

#include "images/Field.h"

namespace vr8 {

const std::vector<Field> &PanelFields() {
  static const std::vector<Field> fields;
  return fields;
}

}  // namespace vr8

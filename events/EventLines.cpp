#include "events/EventLines.h"

namespace vr8 {

QStringList EventLines(const Image &) { return {}; }

}  // namespace vr8

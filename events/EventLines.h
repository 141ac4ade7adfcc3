#pragma once
#include "images/Image.h"

#include <QStringList>

namespace vr8 {

// The rows of the event page: entries 1..255 of the panel's event log, newest
// first, each exactly the event text (trailing blanks kept).
QStringList EventLines(const Image &panelImage);

}  // namespace vr8

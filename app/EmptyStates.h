#pragma once
#include "images/DeviceModel.h"

#include <QString>

namespace vr8 {

// What a page of a device shows in place of its controls while there is
// nothing of the device to show: the zeros of start-up decode to settings
// nobody made (zero times, "000 ???") and to a log of empty events.
enum class EmptyState {
  None,          // the page shows its controls
  PanelUnread,   // a page of the panel's settings; the panel was never read nor loaded
  ModuleUnread,  // likewise for the module
  NoEvents,      // the event page; the panel's event memory holds no event
};

EmptyState PageEmptyState(int node, const DeviceModel &model);

// The one line the page shows instead.
QString EmptyStateText(EmptyState state);

}  // namespace vr8

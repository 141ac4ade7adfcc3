/*
 * Decides from the images alone whether a page has anything to show. Panel settings pages test the
 * panel memory and module pages test the module memory. The event page tests only the event log's
 * bytes inside the panel image. EmptyStateText then gives the one translated line for the chosen
 * state.
 */
#include "app/EmptyStates.h"

#include "app/NavigationNodes.h"
#include "events/EventRecord.h"
#include "images/WriteSafety.h"
#include "panel/PanelMap.h"

#include <algorithm>

#include <QCoreApplication>

namespace vr8 {
namespace {

// One past the log's last byte: the log starts at kEventLog and holds kEventSlotCount records of
// kEventRecordSize bytes each.
constexpr int kEventLogEnd = kEventLog + kEventSlotCount * kEventRecordSize;

bool eventLogBlank(const DeviceModel &model) {
  // Every byte of the log must be zero; a single nonzero byte anywhere in it counts as an event,
  // and the page shows its controls.
  return std::all_of(model.PanelImage.begin() + kEventLog, model.PanelImage.begin() + kEventLogEnd,
                     [](quint8 b) { return b == 0; });
}

}  // namespace

EmptyState PageEmptyState(int node, const DeviceModel &model) {
  switch (node) {
  case kNodeOptions:
  case kNodeInputs:
  case kNodeOutputs:
  case kNodeMonitoring:
    return DeviceMemoryBlank(model, Device::Panel) ? EmptyState::PanelUnread : EmptyState::None;
  case kNodeTelephone:
  case kNodeStations:
  case kNodeSmsNotification:
  case kNodeSmsControl:
  case kNodeRemoteUpdate:
    return DeviceMemoryBlank(model, Device::Module) ? EmptyState::ModuleUnread : EmptyState::None;
  case kNodeEvents: return eventLogBlank(model) ? EmptyState::NoEvents : EmptyState::None;
  default: return EmptyState::None;  // the pictures, and the raw memory of the service pages
  }
}

QString EmptyStateText(EmptyState state) {
  switch (state) {
  case EmptyState::None: return {};
  case EmptyState::PanelUnread:
    return QCoreApplication::translate("EmptyStates", "Ustawienia centrali nie zostały jeszcze odczytane ani wczytane z pliku.");
  case EmptyState::ModuleUnread:
    return QCoreApplication::translate("EmptyStates", "Ustawienia modułu nie zostały jeszcze odczytane ani wczytane z pliku.");
  case EmptyState::NoEvents:
    return QCoreApplication::translate("EmptyStates", "Nie ma zdarzeń: pamięć zdarzeń centrali nie została odczytana albo jest pusta.");
  }
  // Reached only for a value outside the four named states, such as an integer cast to the enum.
  return {};
}

}  // namespace vr8

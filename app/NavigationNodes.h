#pragma once
#include <QString>

#include <span>

namespace vr8 {

// The nodes of the navigation tree by absolute index (depth-first order).
enum NavNode : int {
  kNodePanel = 0,  // panel group: picture of the panel
  kNodeOptions,
  kNodeInputs,
  kNodeOutputs,
  kNodeMonitoring,
  kNodeEvents,
  kNodeModule = 6,  // module group: picture of the module
  kNodeTelephone,
  kNodeStations,
  kNodeSmsNotification,
  kNodeSmsControl,
  kNodeRemoteUpdate,
  kNodeService = 12,  // service group: shows no page
  kNodePanelHex,
  kNodeModuleHex,
  kNodeLog,
  kNodeCount
};

inline constexpr int kOrdinaryNodeCount = kNodeService;  // without service mode
inline constexpr int kServiceNodeCount = kNodeCount;

// The event grid's column count: all seven in service mode, four otherwise.
inline constexpr int kEventColumnsService = 7;
inline constexpr int kEventColumnsOrdinary = 4;

struct NavNodeInfo {
  NavNode node;
  const char16_t *text;  // as shown after start-up
  int parent;            // -1 for a group node
};

// Every node, in absolute-index order; the first `NodeCount(service)` exist.
std::span<const NavNodeInfo> NavigationNodes();
int NodeCount(bool serviceMode);

// Service mode is chosen by "/vxqt", exactly so, as the first argument.
bool IsServiceSwitch(const QString &firstArgument);

}  // namespace vr8

/*
 * A fixed table of the navigation tree's nodes, each with its shown text and its parent's index
 * (-1 for a group). The service group comes last, so the ordinary count of 12 simply cuts it off
 * and 16 keeps it.
 */
#include "app/NavigationNodes.h"

#include <array>

namespace vr8 {
namespace {

// The order must follow the NavNode values and put each parent before its children, since the tree
// uses a node's position as its index.
constexpr std::array<NavNodeInfo, kNodeCount> kNodes{{
    {kNodePanel, u"VR-8 P Vuda", -1},
    {kNodeOptions, u"Opcje", kNodePanel},
    {kNodeInputs, u"Wejścia", kNodePanel},
    {kNodeOutputs, u"Wyjścia", kNodePanel},
    {kNodeMonitoring, u"Monitorowanie", kNodePanel},
    {kNodeEvents, u"Zdarzenia", kNodePanel},
    {kNodeModule, u"REDE-Z2 Arev", -1},
    {kNodeTelephone, u"Telefon GSM", kNodeModule},
    {kNodeStations, u"Stacje Monitorujące", kNodeModule},
    {kNodeSmsNotification, u"Powiadamianie SMS", kNodeModule},
    {kNodeSmsControl, u" Sterowanie SMS", kNodeModule},  // the leading blank is the device's
    {kNodeRemoteUpdate, u"Zdalna aktualizacja", kNodeModule},
    {kNodeService, u"TESTY", -1},
    {kNodePanelHex, u"VR8+", kNodeService},
    {kNodeModuleHex, u"Q2+", kNodeService},
    {kNodeLog, u"log", kNodeService},
}};

}  // namespace

std::span<const NavNodeInfo> NavigationNodes() { return kNodes; }

int NodeCount(bool serviceMode) { return serviceMode ? kServiceNodeCount : kOrdinaryNodeCount; }

// The comparison is exact and case-sensitive.
bool IsServiceSwitch(const QString &firstArgument) {
  return firstArgument == QStringLiteral("/vxqt");
}

}  // namespace vr8

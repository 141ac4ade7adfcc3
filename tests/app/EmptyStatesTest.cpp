// Which pages show that their device was never read nor loaded.
#include "app/EmptyStates.h"
#include "app/NavigationNodes.h"
#include "panel/PanelMap.h"

#include <gtest/gtest.h>

namespace vr8::test {
namespace {

TEST(EmptyStates, APageIsEmptyWhileItsDeviceHoldsOnlyTheZerosOfStartUp) {
  DeviceModel model;
  EXPECT_EQ(PageEmptyState(kNodeOptions, model), EmptyState::PanelUnread);
  EXPECT_EQ(PageEmptyState(kNodeRemoteUpdate, model), EmptyState::ModuleUnread);
  EXPECT_EQ(PageEmptyState(kNodeEvents, model), EmptyState::NoEvents);
  for (int node : {kNodePanel, kNodeModule, kNodeService, kNodePanelHex, kNodeModuleHex, kNodeLog})
    EXPECT_EQ(PageEmptyState(node, model), EmptyState::None) << node;  // pictures and raw bytes

  // Each device on its own: the module was read (or loaded), the panel not yet.
  model.ModuleBaseline[100] = 1;
  EXPECT_EQ(PageEmptyState(kNodeTelephone, model), EmptyState::None);
  EXPECT_EQ(PageEmptyState(kNodeInputs, model), EmptyState::PanelUnread);
  model.PanelImage[0] = 1;  // a loaded file whose panel was never read: its values are shown
  EXPECT_EQ(PageEmptyState(kNodeInputs, model), EmptyState::None);
  EXPECT_EQ(PageEmptyState(kNodeEvents, model), EmptyState::NoEvents);
  model.PanelImage[kEventLog + 1023] = 0x10;  // the last byte of the event log
  EXPECT_EQ(PageEmptyState(kNodeEvents, model), EmptyState::None);
  EXPECT_FALSE(EmptyStateText(EmptyState::PanelUnread).contains(u'\n'));
}

}  // namespace
}  // namespace vr8::test

// "vr8q2 --demo": the simulated panel on the serial line at start, and the
// simulated module calling in once TCP/IP is chosen later.
#include "app/DemoMode.h"
#include "app/DeviceLink.h"
#include "tests/support/FreePort.h"
#include "tests/support/WaitFor.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace vr8 {
namespace {

TEST(DemoMode, ChoosingTcpAfterStartBringsTheModuleCallingIn) {
  DeviceModel model;
  DeviceLink link{model};
  link.transports().server().setListenAddress(QHostAddress::LocalHost);
  link.transports().server().setPort(test::FreeLocalPort());
  link.chooseSerial();
  QWidget window;
  auto *demo = new DemoMode(link, &window);
  demo->start();
  ASSERT_TRUE(test::WaitFor([&] { return link.transports().Comm1.IsOpen(); }, 15000));

  link.chooseTcp();          // the menu's TCP/IP
  link.toggleConnection();   // the connection button: the server listens
  EXPECT_TRUE(test::WaitFor([&] { return link.transports().server().IsTcpLink(); }, 15000))
      << "no simulated module called in";
  delete demo;
}

}  // namespace
}  // namespace vr8

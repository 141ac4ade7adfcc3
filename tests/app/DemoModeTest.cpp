// "vr8q2 --demo": the simulated panel on the serial line at start, and the
// simulated module calling in once TCP/IP is chosen later.
#include "app/DemoMode.h"
#include "app/DeviceLink.h"
#include "tests/support/FreePort.h"
#include "tests/support/WaitFor.h"
#include "transport/PortSettingsDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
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

TEST(DemoMode, TheSimulatedPanelsPortIsListedAndTheSearchFindsThePanelOnIt) {
  DeviceModel model;
  DeviceLink link{model};
  link.chooseSerial();
  QWidget window;
  auto *demo = new DemoMode(link, &window);
  demo->start();
  ASSERT_TRUE(test::WaitFor([&] { return link.transports().Comm1.IsOpen(); }, 15000));
  const QString demoPort = link.transports().Comm1.DeviceName;
  link.toggleConnection();  // closed while the dialog is open, as its command does

  PortSettingsDialog dialog(link.transports(), model, &window);
  dialog.show();
  QComboBox *ports = dialog.portList();
  EXPECT_EQ(ports->currentText(), demoPort);
  ports->setCurrentIndex(0);  // another port chosen, then "Szukaj"
  Q_EMIT ports->activated(0);
  ASSERT_NE(link.transports().Comm1.DeviceName, demoPort);
  dialog.setSearchListenMs(5000);  // the panel speaks about once a second
  dialog.searchButton()->click();
  EXPECT_TRUE(test::WaitFor([&] { return dialog.searchButton()->isEnabled(); }, 15000));
  EXPECT_TRUE(dialog.searchResult()->text().contains(demoPort)) << dialog.searchResult()->text().toStdString();
  EXPECT_EQ(ports->currentText(), demoPort);
  EXPECT_EQ(link.transports().Comm1.DeviceName, demoPort);
  delete demo;
}

}  // namespace
}  // namespace vr8

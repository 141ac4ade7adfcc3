// The desktop program's TCP/IP server with vr8q2-sim playing a module that
// calls in from 127.0.0.1 with a panel behind it: the installer opens the
// site's file (which carries the server port), chooses TCP/IP, starts the
// server with the connection button, waits for the module and presses Read.
#include "app/NavigationNodes.h"
#include "images/Field.h"
#include "tests/desktop_e2e/DesktopE2eSupport.h"
#include "transport/TcpServerLink.h"
#include "transport/TcpServerWindow.h"

#include <QLabel>

using namespace vr8;
using namespace vr8::test;

using DesktopTcp = DesktopE2e;

TEST_F(DesktopTcp, ReadTakesTheModuleAndThenThePanelThroughIt) {
  const QString deviceFile = writeDeviceMemory(71);
  const int port = FreeLocalPort();

  // The port travels with the site's file; both devices have edits not yet sent.
  DeviceModel site = RandomMemory(72);
  StoreServerPort(site.PanelImage, port);
  StoreServerPort(site.PanelBaseline, port);
  ASSERT_EQ(StoreField(site, *FindField("module.gprs.apn"), "m2m.plus"), "");
  ASSERT_EQ(StoreField(site, *FindField("panel.input1.name"), "Brama"), "");
  ASSERT_NO_FATAL_FAILURE(startWithSiteFile(site));
  MainWindow &window = program->window();
  EXPECT_EQ(program->clickNodeAndReadMarker(kNodeModule), NavigationTree::kImageModified);
  EXPECT_EQ(program->tree().imageIndex(kNodePanel), NavigationTree::kImageModified);

  ASSERT_TRUE(program->chooseMenuItem(QStringLiteral("Konfiguracja"), QStringLiteral("TCP/IP")));
  TcpServerLink &server = program->link().transports().server();
  server.setListenAddress(QHostAddress::LocalHost);  // nothing from outside this machine
  ASSERT_TRUE(program->press(kConnectHint));
  ASSERT_TRUE(RunUntil([&] { return server.isListening(); }, 2000));
  EXPECT_EQ(server.serverPort(), port);
  const auto *serverWindow = window.findChild<TcpServerWindow *>();
  ASSERT_NE(serverWindow, nullptr);
  EXPECT_TRUE(serverWindow->isVisible());
  EXPECT_TRUE(serverWindow->windowTitle().endsWith(QStringLiteral("Port %1").arg(port)))
      << serverWindow->windowTitle().toStdString();
  const QLabel &transport = *window.toolbar()->transport;
  EXPECT_TRUE(RunUntil([&] { return transport.text() == QStringLiteral("TCP/IP"); }, 2000))
      << transport.text().toStdString();

  SimProcess module;
  ASSERT_TRUE(module.start({"module", "--connect", QStringLiteral("127.0.0.1:%1").arg(port),
                            "--with-panel", "--memory", deviceFile}));
  const QLabel &identity = *window.identityLabel();
  ASSERT_TRUE(RunUntil([&] { return !identity.text().isEmpty(); }, 10000))
      << module.stop().toStdString();

  ASSERT_TRUE(readThroughToolbar(30000)) << module.stop().toStdString();
  EXPECT_TRUE(finished.contains(kReadModule));
  EXPECT_LT(finished.indexOf(kReadModule), finished.indexOf(kReadPanel));
  EXPECT_EQ(program->clickNodeAndReadMarker(kNodeModule), NavigationTree::kImagePlain);
  EXPECT_EQ(program->tree().imageIndex(kNodePanel), NavigationTree::kImagePlain);
  EXPECT_TRUE(program->savePicture(dir.root(), QStringLiteral("tcp-read")));

  const DeviceModel saved = savedThroughToolbar();
  EXPECT_EQ(saved.ModuleImage, device.ModuleImage);
  EXPECT_EQ(saved.ModuleBaseline, device.ModuleImage);
  EXPECT_TRUE(SameRange(saved.PanelImage, device.PanelImage, 0, kPanelConfigEnd));
  EXPECT_TRUE(SameRange(saved.PanelBaseline, saved.PanelImage, 0, kPanelConfigEnd));
  EXPECT_EQ(ServerPort(saved.PanelImage), port);  // block 3 stays the program's own
}

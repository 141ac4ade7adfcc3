// The desktop program at the panel's serial port: the installer opens the
// site's file, opens the port with the connection button, waits for the panel
// to report, presses Read and saves.
#include "app/NavigationNodes.h"
#include "events/StatusColours.h"
#include "events/StatusStripWidget.h"
#include "images/Field.h"
#include "tests/desktop_e2e/DesktopE2eSupport.h"

#include <QLabel>

using namespace vr8;
using namespace vr8::test;

using DesktopSerial = DesktopE2e;

TEST_F(DesktopSerial, ReadTakesThePanelsConfigurationAndClearsItsPendingMark) {
  SimProcess panel;
  ASSERT_TRUE(panel.start({"panel", "--pty", "--stay", "--memory", writeDeviceMemory(61)}));

  // The site's file holds an input renamed and not yet sent.
  DeviceModel site = RandomMemory(62);
  ASSERT_EQ(StoreField(site, *FindField("panel.input1.name"), "Brama"), "");
  ASSERT_NO_FATAL_FAILURE(startWithSiteFile(site));
  MainWindow &window = program->window();
  ASSERT_TRUE(program->chooseMenuItem(QStringLiteral("Konfiguracja"), QStringLiteral("RS-232")));
  EXPECT_EQ(program->clickNodeAndReadMarker(kNodePanel), NavigationTree::kImageModified);

  program->link().transports().Comm1.DeviceName = panel.path();
  ASSERT_TRUE(program->press(kConnectHint));
  const PanelStatusStrip &strip = *window.panelStrip();
  ASSERT_TRUE(RunUntil([&] { return strip.colour() == kStripConnectedRgb; }, 5000))
      << strip.text().toStdString() << panel.stop().toStdString();
  EXPECT_TRUE(RunUntil(
      [&] { return window.toolbar()->connectionImage() == kConnectionWorking; }, 2000));
  EXPECT_EQ(window.toolbar()->transport->text().toStdString(), panel.path().toStdString());

  ASSERT_TRUE(readThroughToolbar(15000)) << panel.stop().toStdString();
  EXPECT_EQ(program->clickNodeAndReadMarker(kNodePanel), NavigationTree::kImagePlain);
  EXPECT_TRUE(program->savePicture(dir.root(), QStringLiteral("serial-read")));

  const DeviceModel saved = savedThroughToolbar();
  EXPECT_TRUE(SameRange(saved.PanelImage, device.PanelImage, 0, kPanelConfigEnd));
  EXPECT_TRUE(SameRange(saved.PanelBaseline, saved.PanelImage, 0, kPanelConfigEnd));
  // What a configuration read does not carry keeps the file's content.
  EXPECT_TRUE(SameRange(saved.PanelImage, site.PanelImage, kPanelConfigEnd, kImageSize));
  EXPECT_EQ(saved.ModuleImage, site.ModuleImage);
}

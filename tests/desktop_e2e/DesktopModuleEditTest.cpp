// The installer reads the module (with its panel) over TCP/IP, changes one
// setting on each module page with the keyboard and the mouse, and writes:
// only the 16-byte blocks holding those changes go to the module, and the
// module then holds exactly those changes.
#include "app/NavigationNodes.h"
#include "app/PageArea.h"
#include "images/Field.h"
#include "binding/FieldGrid.h"
#include "module/ModuleMap.h"
#include "tests/desktop_e2e/DesktopE2eSupport.h"
#include "transport/TcpServerLink.h"

#include <QCheckBox>
#include <QLabel>
#include <QSet>
#include <QSpinBox>

using namespace vr8;
using namespace vr8::test;

namespace {

const QString kSimulatedFirmware = QStringLiteral("2.01");  // vr8q2-sim's default

// Random memory as the devices could hold it: every value already in the
// form its page shows (with the module's firmware as the simulator reports
// it), so showing a page changes nothing by itself.
DeviceModel normalisedMemory(unsigned seed) {
  DeviceModel memory = RandomMemory(seed);
  memory.moduleFirmwareVersion = kSimulatedFirmware;
  for (const Field &f : AllFields()) LoadField(memory, f);
  memory.PanelBaseline = memory.PanelImage;
  memory.ModuleBaseline = memory.ModuleImage;
  return memory;
}

// The 16-byte blocks a module Write sends for these images.
QSet<int> changedBlocks(const Image &image, const Image &baseline) {
  QSet<int> blocks;
  for (int a = 0; a < kModuleWrittenEnd; ++a)
    if (image[a] != baseline[a]) blocks.insert(a / kModuleWriteBlockSize);
  return blocks;
}

void typeInto(QWidget *control, const QString &text) {
  control->setFocus();
  if (auto *edit = qobject_cast<QLineEdit *>(control)) edit->selectAll();
  if (auto *spin = qobject_cast<QAbstractSpinBox *>(control)) spin->selectAll();
  QTest::keyClicks(control, text);
}

using DesktopModuleEdit = DesktopE2e;

TEST_F(DesktopModuleEdit, ASettingChangedOnEachPageReachesTheModuleInItsBlocksAlone) {
  device = normalisedMemory(81);
  const QString memory = SaveOrFail(device, dir.path(QStringLiteral("device.r8j")));
  const int port = FreeLocalPort();
  DeviceModel site;
  StoreServerPort(site.PanelImage, port);
  StoreServerPort(site.PanelBaseline, port);
  ASSERT_NO_FATAL_FAILURE(startWithSiteFile(site));
  MainWindow &window = program->window();
  ASSERT_TRUE(program->chooseMenuItem(QStringLiteral("Konfiguracja"), QStringLiteral("TCP/IP")));
  TcpServerLink &server = program->link().transports().server();
  server.setListenAddress(QHostAddress::LocalHost);
  ASSERT_TRUE(program->press(kConnectHint));
  ASSERT_TRUE(RunUntil([&] { return server.isListening(); }, 2000));
  SimProcess module;
  ASSERT_TRUE(module.start({"module", "--connect", QStringLiteral("127.0.0.1:%1").arg(port), "--with-panel",
                            "--stay", "--memory", memory, "--save", dir.path("after.r8j")}));
  ASSERT_TRUE(RunUntil([&] { return !window.identityLabel()->text().isEmpty(); }, 10000))
      << module.stop().toStdString();
  ASSERT_TRUE(readThroughToolbar(30000)) << module.stop().toStdString();
  ASSERT_EQ(program->model().moduleFirmwareVersion, kSimulatedFirmware);

  DeviceModel expected = device;
  const auto page = [&](int node) {
    program->clickNodeAndReadMarker(node);
    return window.pages()->page(node);
  };
  const auto expectStored = [&](const char *key, const QString &value) {
    ASSERT_EQ(StoreField(expected, *FindField(QString::fromLatin1(key)), value), "") << key;
  };

  // "Telefon GSM": the APN typed anew.
  auto *apn = page(kNodeTelephone)->findChild<QLineEdit *>(QStringLiteral("Edit_APN"));
  ASSERT_NE(apn, nullptr);
  typeInto(apn, QStringLiteral("m2m.plus.pl"));
  expectStored("module.gprs.apn", QStringLiteral("m2m.plus.pl"));

  // "Stacje Monitorujące": station 2's port; with firmware 2.01 the hidden
  // advanced-mode port follows it.
  auto *port2 = page(kNodeStations)->findChild<QSpinBox *>(QStringLiteral("SE_S2port"));
  ASSERT_NE(port2, nullptr);
  typeInto(port2, QStringLiteral("4321"));
  expectStored("module.station2.port", QStringLiteral("4321"));

  // "Powiadamianie SMS": U2 of event 3 toggled with Space.
  auto *events = page(kNodeSmsNotification)->findChild<FieldGridView *>(QStringLiteral("SG_SMS"));
  ASSERT_NE(events, nullptr);
  events->setFocus();
  events->setCurrentIndex(events->model()->index(2, 6));
  QTest::keyClick(events, Qt::Key_Space);
  expected.ModuleImage[kModuleSmsRecipients + 2] ^= 0x04;

  // " Sterowanie SMS": the arming command typed into its cell.
  auto *commands = page(kNodeSmsControl)->findChild<FieldGridView *>(QStringLiteral("SG_SMSster"));
  ASSERT_NE(commands, nullptr);
  commands->setFocus();
  commands->setCurrentIndex(commands->model()->index(0, 1));
  commands->edit(commands->currentIndex());
  auto *command = commands->viewport()->findChild<QLineEdit *>();
  ASSERT_NE(command, nullptr);
  typeInto(command, QStringLiteral("UZBROJ 1234"));
  QTest::keyClick(command, Qt::Key_Return);
  QCoreApplication::processEvents();  // the grid closes its editor
  expectStored("module.smscontrol1.text", QStringLiteral("UZBROJ 1234"));

  // "Zdalna aktualizacja": "po każdym restarcie" clicked.
  auto *afterRestart = page(kNodeRemoteUpdate)->findChild<QCheckBox *>(QStringLiteral("CB_restart"));
  ASSERT_NE(afterRestart, nullptr);
  QTest::mouseClick(afterRestart, Qt::LeftButton, {}, QPoint(8, afterRestart->height() / 2));  // on the box
  expected.ModuleImage[kModuleUpdateOptions] ^= 0x80;

  ASSERT_TRUE(SameRange(program->model().ModuleImage, expected.ModuleImage, 0, kImageSize));
  const QSet<int> toSend = changedBlocks(expected.ModuleImage, device.ModuleImage);
  // APN, station 2's port, recipients of event 3, its advanced port, the
  // arming command, the update options (and the blocks a text runs on into).
  for (int block : {6, 16, 29, 79, 80, 96}) EXPECT_TRUE(toSend.contains(block)) << block;
  EXPECT_TRUE((toSend - QSet<int>{6, 7, 16, 29, 79, 80, 81, 96}).isEmpty());
  EXPECT_EQ(program->clickNodeAndReadMarker(kNodeModule), NavigationTree::kImageModified);

  QSet<int> written;
  QObject::connect(program->link().sequencer(), &LinkSequencer::blockWritten, &window,
                   [&](Device d, int block) {
                     if (d == Device::Module) written.insert(block);
                   });
  finished.clear();
  ASSERT_TRUE(program->press(kWriteHint));
  ASSERT_TRUE(RunUntil([this] { return finished.contains(kWritePanel); }, 40000)) << module.stop().toStdString();
  EXPECT_TRUE(finished.contains(kWriteModule));
  EXPECT_EQ(written, toSend);
  EXPECT_EQ(program->clickNodeAndReadMarker(kNodeModule), NavigationTree::kImagePlain);

  module.stop();  // the simulator saves its memory as it ends
  const DeviceModel after = LoadOrFail(dir.path(QStringLiteral("after.r8j")));
  EXPECT_TRUE(SameRange(after.ModuleImage, expected.ModuleImage, 0, kModuleWrittenEnd));
  EXPECT_TRUE(SameRange(after.PanelImage, device.PanelImage, 0, kPanelConfigEnd));
}

}  // namespace

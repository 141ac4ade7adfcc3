// vr8q2-cli's TCP/IP server with vr8q2-sim playing a module that calls in
// from 127.0.0.1, with the panel reached through the module's tunnel.
#include "images/Field.h"
#include "tests/e2e/E2eSupport.h"

#include <QFile>

using namespace vr8;
using namespace vr8::test;

namespace {

QStringList tcpCli(int port, const QStringList &command) {
  return QStringList{"--listen", QString::number(port), "--bind", "127.0.0.1", "--timeout", "60"} +
         command;
}

// A module that keeps calling the given port (it retries until the server
// listens) with a panel behind it.
bool startModule(SimProcess &sim, int port, const QString &memory, const QStringList &extra = {}) {
  return sim.start(QStringList{"module", "--connect", QStringLiteral("127.0.0.1:%1").arg(port),
                               "--with-panel", "--memory", memory} +
                   extra);
}

QString fileText(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

TEST(TcpLink, ReadTakesTheModuleAndThenThePanelThroughIt) {
  TempDir dir;
  const DeviceModel memory = RandomMemory(41);
  SaveOrFail(memory, dir.path("device.r8j"));
  const int port = FreeLocalPort();
  SimProcess module;
  ASSERT_TRUE(startModule(module, port, dir.path("device.r8j")));

  const QString file = dir.path("remote.r8j");
  const auto r = RunCli(tcpCli(port, {"read", file}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const DeviceModel got = LoadOrFail(file);
  EXPECT_EQ(got.ModuleImage, memory.ModuleImage);
  EXPECT_EQ(got.ModuleBaseline, memory.ModuleImage);
  EXPECT_TRUE(SameRange(got.PanelImage, memory.PanelImage, 0, kPanelConfigSize));
  EXPECT_TRUE(SameRange(got.PanelBaseline, memory.PanelImage, 0, kPanelConfigSize));
}

TEST(TcpLink, WriteSendsTheModulesChangedBlocksAndThenThePanel) {
  TempDir dir;
  const DeviceModel memory = RandomMemory(42);
  SaveOrFail(memory, dir.path("device.r8j"));
  const int port = FreeLocalPort();
  SimProcess module;
  ASSERT_TRUE(startModule(module, port, dir.path("device.r8j"),
                          {"--stay", "--save", dir.path("after.r8j")}));

  // Start from what the devices hold, with edits on both.
  DeviceModel edited = memory;
  ASSERT_EQ(StoreField(edited, *FindField("module.gprs.apn"), "m2m.plus"), "");
  ASSERT_EQ(StoreField(edited, *FindField("panel.input1.name"), "Brama"), "");
  const QString file = SaveOrFail(edited, dir.path("remote.r8j"));

  const auto r = RunCli(tcpCli(port, {"write", file}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const DeviceModel saved = LoadOrFail(file);
  EXPECT_TRUE(SameRange(saved.ModuleBaseline, edited.ModuleImage, 0, kModuleWrittenSize));
  EXPECT_TRUE(SameRange(saved.PanelBaseline, edited.PanelImage, 0, kPanelConfigSize));

  const QString log = module.stop();
  const DeviceModel device = LoadOrFail(dir.path("after.r8j"));
  EXPECT_TRUE(SameRange(device.ModuleImage, edited.ModuleImage, 0, kModuleWrittenSize));
  EXPECT_TRUE(SameRange(device.PanelImage, edited.PanelImage, 0, kPanelConfigSize));
}

TEST(TcpLink, ASecondModuleIsRefusedWhileTheFirstGoesOn) {
  TempDir dir;
  const DeviceModel memory = RandomMemory(43);
  SaveOrFail(memory, dir.path("device.r8j"));
  const int port = FreeLocalPort();
  SimProcess first, second;
  ASSERT_TRUE(startModule(first, port, dir.path("device.r8j")));
  ASSERT_TRUE(startModule(second, port, dir.path("device.r8j")));

  const QString file = dir.path("remote.r8j");
  const auto r = RunCli(tcpCli(port, {"--log", dir.path("link.log"), "read", file}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(LoadOrFail(file).ModuleImage, memory.ModuleImage);
  const QString log = fileText(dir.path("link.log"));
  EXPECT_EQ(log.count("Client Connect: 127.0.0.1"), 2) << log.toStdString();
  EXPECT_EQ(log.count("Client Disconnect: 127.0.0.1"), 1) << log.toStdString();
}

TEST(TcpLink, AModuleWithUnsupportedFirmwareIsRefused) {
  TempDir dir;
  SaveOrFail(RandomMemory(44), dir.path("device.r8j"));
  const int port = FreeLocalPort();
  SimProcess module;
  ASSERT_TRUE(startModule(module, port, dir.path("device.r8j"), {"--version", "2.02"}));
  const auto r = RunCli(tcpCli(port, {"read", dir.path("remote.r8j")}));
  EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QString::fromUtf8("Program nie obsługuje tej wersji.")));
}

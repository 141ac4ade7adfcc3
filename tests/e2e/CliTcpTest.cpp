// vr8q2-cli's TCP/IP server with vr8q2-sim playing a module that calls in
// from 127.0.0.1, with the panel reached through the module's tunnel.
#include "images/Field.h"
#include "tests/e2e/E2eSupport.h"

#include <QFile>

using namespace vr8;
using namespace vr8::test;

namespace {

QString fileText(const QString &path) {
  QFile f(path);
  // A file that cannot be opened gives an empty string, so a missing log makes the count checks
  // fail instead of the helper.
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The devices' memory in a file, and a free port on 127.0.0.1 that modules
// call (they retry until the tool listens).
class TcpLink : public ::testing::Test {
protected:
  // useMemory must come before startModule, because the module loads device.r8j as it starts.
  void useMemory(unsigned seed) {
    memory_ = RandomMemory(seed);
    SaveOrFail(memory_, dir_.path("device.r8j"));
  }
  // A module with a panel behind it, calling the tool's server.
  bool startModule(SimProcess &sim, const QStringList &extra = {}) {
    return sim.start(QStringList{"module", "--connect",
                                 QStringLiteral("127.0.0.1:%1").arg(port_), "--with-panel",
                                 "--memory", dir_.path("device.r8j")} +
                     extra);
  }
  QStringList cli(const QStringList &command) const {
    return QStringList{"--listen", QString::number(port_), "--bind", "127.0.0.1",
                       "--timeout", "60"} +
           command;
  }

  TempDir dir_;
  DeviceModel memory_;
  // The port is chosen once per test, so the tool and every module started by that test agree on
  // it.
  const int port_ = FreeLocalPort();
};

}  // namespace

TEST_F(TcpLink, ReadTakesTheModuleAndThenThePanelThroughIt) {
  useMemory(41);
  SimProcess module;
  ASSERT_TRUE(startModule(module));

  const QString file = dir_.path("remote.r8j");
  const auto r = RunCli(cli({"read", file}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const DeviceModel got = LoadOrFail(file);
  // The whole module image comes through, with its baseline, but the panel only up to
  // kPanelConfigEnd, the part a configuration read carries.
  EXPECT_EQ(got.ModuleImage, memory_.ModuleImage);
  EXPECT_EQ(got.ModuleBaseline, memory_.ModuleImage);
  EXPECT_TRUE(SameRange(got.PanelImage, memory_.PanelImage, 0, kPanelConfigEnd));
  EXPECT_TRUE(SameRange(got.PanelBaseline, memory_.PanelImage, 0, kPanelConfigEnd));
}

TEST_F(TcpLink, WriteSendsTheModulesChangedBlocksAndThenThePanel) {
  useMemory(42);
  SimProcess module;
  // --stay and --save make the simulator save its memory to after.r8j, read after it stops.
  ASSERT_TRUE(startModule(module, {"--stay", "--save", dir_.path("after.r8j")}));

  // Start from what the devices hold, with edits on both.
  DeviceModel edited = memory_;
  // StoreField returns an empty string when it accepts the value, so each assertion checks that
  // the edit was stored.
  ASSERT_EQ(StoreField(edited, *FindField("module.gprs.apn"), "m2m.plus"), "");
  ASSERT_EQ(StoreField(edited, *FindField("panel.input1.name"), "Brama"), "");
  const QString file = SaveOrFail(edited, dir_.path("remote.r8j"));

  const auto r = RunCli(cli({"write", file}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const DeviceModel saved = LoadOrFail(file);
  // On the module only the range below kModuleWrittenEnd is checked, since that is the part the
  // device takes.
  EXPECT_TRUE(SameRange(saved.ModuleBaseline, edited.ModuleImage, 0, kModuleWrittenEnd));
  EXPECT_TRUE(SameRange(saved.PanelBaseline, edited.PanelImage, 0, kPanelConfigEnd));

  module.stop();  // the simulator saves its memory as it ends
  const DeviceModel device = LoadOrFail(dir_.path("after.r8j"));
  EXPECT_TRUE(SameRange(device.ModuleImage, edited.ModuleImage, 0, kModuleWrittenEnd));
  EXPECT_TRUE(SameRange(device.PanelImage, edited.PanelImage, 0, kPanelConfigEnd));
}

TEST_F(TcpLink, ASecondModuleIsRefusedWhileTheFirstGoesOn) {
  useMemory(43);
  SimProcess first, second;
  ASSERT_TRUE(startModule(first));
  ASSERT_TRUE(startModule(second));

  const QString file = dir_.path("remote.r8j");
  const auto r = RunCli(cli({"--log", dir_.path("link.log"), "read", file}));
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(LoadOrFail(file).ModuleImage, memory_.ModuleImage);
  const QString log = fileText(dir_.path("link.log"));
  // Both modules reach the server, but only one disconnect shows in the log, so one connection was
  // closed while the other stayed for the read.
  EXPECT_EQ(log.count("Client Connect: 127.0.0.1"), 2) << log.toStdString();
  EXPECT_EQ(log.count("Client Disconnect: 127.0.0.1"), 1) << log.toStdString();
}

TEST_F(TcpLink, AModuleWithUnsupportedFirmwareIsRefused) {
  useMemory(44);
  SimProcess module;
  ASSERT_TRUE(startModule(module, {"--version", "2.02"}));
  const auto r = RunCli(cli({"read", dir_.path("remote.r8j")}));
  // Unsupported firmware ends with exit 1 and the same message as over the serial port.
  EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QString::fromUtf8("Program nie obsługuje tej wersji.")));
}

// The desktop program with the module, not the panel, at its serial port: the
// installer opens the port, reads the module and leaves the program running.
// The module is then asked for its identity once a second, as the timer
// paces it, and not again at once after every answer.
#include "app/IdleRules.h"
#include "tests/desktop_e2e/DesktopE2eSupport.h"

#include <QLabel>

#include <cstdio>

using namespace vr8;
using namespace vr8::test;

namespace {

const QString kStopHint = QStringLiteral("Przerwij operację");
constexpr int kPollIntervalMs = 1000;  // the module's poll on the serial link

// How long each half of the watch lasts: 7.5 s by default, or half of
// VR8Q2_POLL_WATCH_S seconds (for a longer measurement by hand).
int halfWatchMs() {
  const int seconds = qEnvironmentVariableIntValue("VR8Q2_POLL_WATCH_S");
  return seconds > 0 ? seconds * 500 : 7500;
}

int identityRequests(const QString &simulatorLog) {
  return int(simulatorLog.count(QStringLiteral("module: identify with")));
}

}  // namespace

using DesktopSerialModule = DesktopE2e;

TEST_F(DesktopSerialModule, AReportingModuleIsAskedItsIdentityOncePerIntervalAlsoAfterStop) {
  SimProcess module;
  ASSERT_TRUE(module.start({"module", "--pty", "--pace", "--memory", writeDeviceMemory(81)}));
  ASSERT_NO_FATAL_FAILURE(startWithSiteFile(RandomMemory(82)));
  MainWindow &window = program->window();
  ASSERT_TRUE(program->chooseMenuItem(QStringLiteral("Konfiguracja"), QStringLiteral("RS-232")));
  program->link().transports().Comm1.DeviceName = module.path();
  ASSERT_TRUE(program->press(kConnectHint));
  finished.clear();
  ASSERT_TRUE(program->press(kReadHint));
  ASSERT_TRUE(RunUntil([this] { return finished.contains(kReadModule); }, 20000))
      << module.stop().toStdString();
  module.newLog();

  // Polling on its own, then after Stop: the same pace.
  const int halfMs = halfWatchMs();
  const int most = halfMs / kPollIntervalMs + 2;  // a poll may straddle each end
  const int least = halfMs / kPollIntervalMs / 2;
  RunUntil([] { return false; }, halfMs);
  const int polled = identityRequests(module.newLog());
  ASSERT_TRUE(program->press(kStopHint));
  RunUntil([] { return false; }, halfMs);
  const int polledAfterStop = identityRequests(module.newLog());
  std::printf("identity requests: %d in %d ms, %d in %d ms after Stop\n", polled, halfMs,
              polledAfterStop, halfMs);
  EXPECT_LE(polled, most);
  EXPECT_GE(polled, least);  // still polled: it answers
  EXPECT_LE(polledAfterStop, most);
  EXPECT_GE(polledAfterStop, least);

  // It answers, and the connection picture says so.
  EXPECT_TRUE(RunUntil(
      [&] { return window.toolbar()->connectionImage() == kConnectionWorking; }, 3000));
  EXPECT_FALSE(window.identityLabel()->text().isEmpty());
}

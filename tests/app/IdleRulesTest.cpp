/*
 * Table-driven tests of IdleRules, which turns a LinkSnapshot into an IdleView: the connection
 * image, which commands are enabled, whether the link is idle, whether the sequencer timer runs
 * and the transport label. Each case builds a snapshot, runs the rules and names itself in the
 * failure message. WindowCaption is checked alongside it for how a file path becomes the caption.
 */
#include "app/IdleRules.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

// Builds a serial-line snapshot; current is the running operation, 0 when none.
LinkSnapshot serialWith(bool open, bool panelRecent, bool moduleLink, int current = 0) {
  LinkSnapshot s;
  s.serialOpen = open;
  s.panelRecentlyActive = panelRecent;
  s.isModuleLink = moduleLink;
  s.currentOperation = current;
  return s;
}

TEST(IdleRules, ConnectionImageFollowsTransportAndDeviceActivity) {
  struct Case {
    const char *what;
    LinkSnapshot link;
    ConnectionImage expected;
  };
  // The server snapshots build on one another: listening, then a module connected over TCP, then
  // that module busy with operation 5.
  LinkSnapshot serverIdle;
  serverIdle.serverListening = true;
  LinkSnapshot moduleOnServer = serverIdle;
  moduleOnServer.isTcpLink = true;
  LinkSnapshot moduleBusy = moduleOnServer;
  moduleBusy.currentOperation = 5;
  const Case cases[] = {
      {"nothing open", {}, kConnectionClosed},
      {"panel heard lately", serialWith(true, true, false), kConnectionWorking},
      {"panel heard lately, operation running", serialWith(true, true, false, 1), kConnectionWorking},
      {"panel quiet but not yet a module link", serialWith(true, false, false), kConnectionSilent},
      {"module link, idle", serialWith(true, false, true), kConnectionWorking},
      {"module link, operation unanswered", serialWith(true, false, true, 5), kConnectionSilent},
      {"server listening, no module", serverIdle, kConnectionSilent},
      {"module connected, idle", moduleOnServer, kConnectionWorking},
      {"module connected, operation running", moduleBusy, kConnectionSilent},
  };
  // An unanswered operation on a module link turns the image to silent, even with the port open.
  for (const Case &c : cases) EXPECT_EQ(IdleRules(c.link).connectionImage, c.expected) << c.what;
}

TEST(IdleRules, CommandsAreEnabledOnlyWhileTheLinkIsFree) {
  struct Case {
    // pending and current are operation numbers; 7 stands for status polling per the table's
    // comments, and the last three fields are the expected view.
    int pending, current;
    bool tcp, moduleLink;
    bool readWrite, eventsClock, linkIdle;
  } cases[] = {
      {0, 0, false, false, true, true, true},   // panel on the serial line
      {0, 0, false, true, true, false, true},   // the serial link is taken to be the module
      {0, 0, true, true, true, true, true},     // module over TCP/IP: the panel is reached through it
      {0, 7, false, true, true, false, true},   // status polling does not block commands
      {0, 7, true, true, true, true, true},
      {0, 1, false, false, false, false, false},
      {1, 0, false, false, false, false, false},
      {1, 7, false, false, true, true, false},  // polling, with a command waiting
      {7, 0, true, true, false, false, false},
  };
  // For example, pending 1 with current 7 keeps read and write enabled during polling, but the
  // link is not idle.
  for (const Case &c : cases) {
    LinkSnapshot s;
    s.pendingOperation = c.pending;
    s.currentOperation = c.current;
    s.isTcpLink = c.tcp;
    s.isModuleLink = c.moduleLink;
    const IdleView v = IdleRules(s);
    // The message names the case, since the table's rows carry no description.
    const std::string what = "pending " + std::to_string(c.pending) + " current " +
                             std::to_string(c.current) + (c.tcp ? " tcp" : "");
    EXPECT_EQ(v.readWriteEnabled, c.readWrite) << what;
    EXPECT_EQ(v.eventsClockEnabled, c.eventsClock) << what;
    EXPECT_EQ(v.linkIdle, c.linkIdle) << what;
  }
}

// The timer runs while polling, or while a TCP link is idle; operation 5 stops it.
TEST(IdleRules, SequencerTimerRunsWhilePollingOrAnIdleModuleIsConnected) {
  LinkSnapshot s;
  EXPECT_FALSE(IdleRules(s).enableSequencerTimer);
  s.statusPolling = true;
  EXPECT_TRUE(IdleRules(s).enableSequencerTimer);
  s.statusPolling = false;
  s.isTcpLink = true;
  EXPECT_TRUE(IdleRules(s).enableSequencerTimer);
  s.currentOperation = 5;
  EXPECT_FALSE(IdleRules(s).enableSequencerTimer);
}

// The serial device's name shows until TCP is chosen, then "TCP/IP".
TEST(IdleRules, TransportLabelNamesTheChosenTransport) {
  LinkSnapshot s;
  s.serialDeviceName = QStringLiteral("COM3");
  EXPECT_EQ(IdleRules(s).transportLabel, QStringLiteral("COM3"));
  s.tcpChosen = true;
  EXPECT_EQ(IdleRules(s).transportLabel, QStringLiteral("TCP/IP"));
}

// Only the last extension after the final separator goes: "site.old.r8j" gives "site.old"; an
// empty path gives the bare title.
TEST(WindowCaption, ShowsTheFileNameWithoutFolderAndExtension) {
  const struct {
    const char *path, *caption;
  } cases[] = {
      {"", "VR8 PLUS"},
      {"C:\\a\\site.r8j", "VR8 PLUS \"site\""},
      {"/home/jan/R8J/site.r8j", "VR8 PLUS \"site\""},
      {"/home/jan/site", "VR8 PLUS \"site\""},  // no extension: the whole name
      {"/home/jan/site.old.r8j", "VR8 PLUS \"site.old\""},
      {"C:\\my.dir\\site", "VR8 PLUS \"site\""},  // a dot in a folder is no extension
  };
  for (const auto &c : cases)
    EXPECT_EQ(WindowCaption(QString::fromLatin1(c.path)), QString::fromLatin1(c.caption)) << c.path;
}

}  // namespace
}  // namespace vr8

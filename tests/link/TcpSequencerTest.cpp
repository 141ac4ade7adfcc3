/*
 * Checks the sequencer when the module is connected through the TCP/IP server and the panel is
 * reached through it. The fixture fills the module's memory, puts a PanelDouble behind a
 * ModuleDouble and routes every write to the module. It then reports the module as accepted. On
 * this link an operation's first request goes out only when the timer expires, so tests call
 * expire before settle. Then the module is handled first, and panel blocks go through tunnel
 * requests.
 */
#include "LinkDoubles.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

using test::LinkRig;
using test::ModuleDouble;
using test::ModuleReply;
using test::PanelDouble;

// These are the request codes as they appear in module.codes().
constexpr quint8 kIdentify = 0x02, kRead = 0x06, kTunnel = 0x0A, kRelease = 0x0E;
constexpr quint8 kEventsWaiting = 0x23;  // GSM state: events waiting, 3 signal bars

// A module connected to the TCP/IP server, with the panel behind it.
class TcpLink : public ::testing::Test {
protected:
  TcpLink() : rig(true) {
    // Values of i*5+3 cut to a byte make the module image differ from the model's, so the
    // comparison after a read proves a copy.
    for (int i = 0; i < kImageSize; ++i) module.memory[i] = quint8(i * 5 + 3);
    module.panel = &panel;
    rig.port.device = [this](const QByteArray &bytes) { return module.answer(bytes); };
    QObject::connect(&rig.seq, &LinkSequencer::operationFinished,
                     [this](int operation) { finished << operation; });
    rig.seq.tcpModuleAccepted();
  }
  // A status report of the module arrives.
  void moduleReports(quint8 gsm) {
    rig.seq.tcpBytesReceived(ModuleReply(char(kIdentify) + test::ModuleStatus(0xCB, 2, 0, 1, gsm)));
  }
  LinkRig rig;
  ModuleDouble module;
  PanelDouble panel;
  QList<int> finished;
};

TEST_F(TcpLink, ReadTakesTheModuleThenThePanelThroughIt) {
  rig.seq.startRead();
  rig.expire();  // on the module's link the timer sends the first request
  rig.settle(1 << 20, [this] { return finished.contains(kReadPanel); });
  // Four module reads come first, then one tunnel request for each of panel blocks 0 to 2.
  EXPECT_EQ(module.codes(),
            (QList<quint8>{kRead, kRead, kRead, kRead, kTunnel, kTunnel, kTunnel}));
  EXPECT_EQ(panel.blocksRead(), (QList<int>{0, 1, 2}));
  EXPECT_EQ(rig.model.ModuleImage, module.memory);
  EXPECT_EQ(test::ImageBytes(rig.model.PanelImage, 0, 768), test::ImageBytes(panel.memory, 0, 768));
  EXPECT_EQ(finished, (QList<int>{kReadModule, kReadPanel}));
}

TEST_F(TcpLink, WriteTakesTheModuleThenThePanel) {
  rig.model.ModuleImage[100] = 0x42;
  rig.model.PanelImage.fill(0x11);
  rig.seq.startWrite();
  rig.expire();  // on the module's link the timer sends the first request
  rig.settle(1 << 20, [this] { return finished.contains(kWritePanel); });
  // Only module block 6 is written.
  EXPECT_EQ(module.blocksWritten(), QList<int>{6});
  EXPECT_EQ(panel.blocksWritten(), (QList<int>{0, 1, 2}));
  EXPECT_EQ(finished, (QList<int>{kWriteModule, kWritePanel}));
}

// The installer declined one device's write: the other alone is written,
// and nothing is sent to (or asked about) the one passed over.
TEST_F(TcpLink, WritingOneDevicePassesOverTheOther) {
  rig.model.ModuleImage[100] = 0x42;
  rig.model.PanelImage.fill(0x11);
  rig.seq.startWriteOf(Device::Panel);
  rig.expire();
  rig.settle(1 << 20, [this] { return finished.contains(kWritePanel); });
  EXPECT_TRUE(module.blocksWritten().isEmpty());
  EXPECT_EQ(panel.blocksWritten(), (QList<int>{0, 1, 2}));
  EXPECT_EQ(finished, QList<int>{kWritePanel});

  finished.clear();
  rig.seq.startWriteOf(Device::Module);
  rig.expire();
  rig.settle(1 << 20, [this] { return finished.contains(kWriteModule); });
  // This predicate is never true, so settle runs its full count and leaves time for any panel
  // write to show.
  rig.settle(1 << 16, [] { return false; });  // time for a panel write that must not come
  EXPECT_EQ(module.blocksWritten(), QList<int>{6});
  EXPECT_EQ(panel.blocksWritten(), (QList<int>{0, 1, 2}));  // no second time
  EXPECT_EQ(finished, QList<int>{kWriteModule});
  EXPECT_EQ(rig.seq.CurrentOperation, kIdle);
}

TEST_F(TcpLink, EveryStepWaits500MsAndOnlyOneWaits) {
  rig.port.device = nullptr;
  // None of the three calls writes at once; only one step stays scheduled, 500 ms later.
  rig.seq.step(StepSource::Timer);
  rig.seq.step(StepSource::Direct);
  rig.seq.step(StepSource::Direct);
  EXPECT_TRUE(rig.port.written.isEmpty());
  ASSERT_TRUE(rig.seq.stepScheduled());
  EXPECT_EQ(rig.seq.scheduledDelay(), 500);
  rig.seq.runScheduledStep();
  EXPECT_FALSE(rig.seq.stepScheduled());
  // Idle: the module is polled.
  ASSERT_EQ(rig.port.written.size(), 1);
  // The idle poll is 14 bytes, and the timer waits 15000 ms for its answer.
  EXPECT_EQ(rig.port.written[0].size(), 4 + 9 + 1);
  EXPECT_EQ(rig.seq.Timer1.interval(), 15000);
}

TEST_F(TcpLink, PanelStatusThroughTheModuleIsNotAnswered) {
  const QByteArray frame = test::PanelStatusFrame("VR-8 Zdalny");
  // A tunnel reply is 0A 00, then a length byte, then the panel's frame.
  QByteArray tunnel = QByteArray::fromHex("0A00");
  tunnel += char(frame.size());
  rig.seq.tcpBytesReceived(ModuleReply(tunnel + frame));
  EXPECT_TRUE(rig.seq.LinkIdentity.startsWith(QStringLiteral("VR-8 Zdalny")));
  // Over the serial line a status frame is answered with '#' "OK"; through the module it is not
  // answered.
  EXPECT_TRUE(rig.port.written.isEmpty());
  EXPECT_TRUE(rig.logHas(QStringLiteral("VR8+ retr. RX")));
}

TEST_F(TcpLink, ModuleWithWaitingEventsIsAskedAboutOnceAfterThreeReports) {
  // The one question is answered No.
  rig.prompts.answers = {false};
  for (int report = 0; report < 5; ++report) moduleReports(kEventsWaiting);
  ASSERT_EQ(rig.prompts.questions.size(), 1);
  EXPECT_EQ(rig.prompts.questions[0].text,
            QStringLiteral("Moduł zgłasza obecność zdarzeń do wymonitorowania.\r"
                           "Przerwać łączność aby umożliwić przesłanie zdarzeń?"));
  EXPECT_TRUE(rig.prompts.questions[0].yesIsDefault);
  // After No the count starts again, so reports 4 and 5 leave it at 2.
  EXPECT_EQ(rig.seq.waitingEventsCount(), 2);  // counting again after No
  // A report without waiting events sets the count back to 0.
  moduleReports(0x03);
  EXPECT_EQ(rig.seq.waitingEventsCount(), 0);
}

TEST_F(TcpLink, UnansweredQuestionIsAnsweredYesByTheFourthReportAndReleasesTheModule) {
  // The four reports made while the question is open are logged with counts 7 to 10, and count 6
  // is not logged.
  rig.prompts.whileOpen = [this] {
    for (int report = 0; report < 4; ++report) moduleReports(kEventsWaiting);
  };
  for (int report = 0; report < 3; ++report) moduleReports(kEventsWaiting);
  for (int count : {7, 8, 9, 10})
    EXPECT_TRUE(rig.logHas(QStringLiteral("Need2rep: %1").arg(count))) << count;
  EXPECT_FALSE(rig.logHas(QStringLiteral("Need2rep: 6")));
  // The unanswered question counts as Yes, so the module release is pending.
  EXPECT_EQ(rig.seq.PendingOperation, kReleaseModule);
  rig.prompts.whileOpen = nullptr;
  // Settling stops once the port has been restarted.
  rig.settle(1 << 20, [this] { return rig.port.restartCount > 0; });
  EXPECT_TRUE(module.codes().contains(kRelease));
  EXPECT_EQ(rig.port.restartCount, 1);
  EXPECT_EQ(rig.prompts.messages,
            QStringList{QStringLiteral("Połączenie zawieszone na czas monitorowania.")});
}

TEST(SerialModuleLink, WaitingEventsAreNotAskedAboutOverTheSerialLine) {
  LinkRig rig;
  for (int report = 0; report < 5; ++report)
    rig.seq.serialBytesReceived(
        ModuleReply(char(kIdentify) + test::ModuleStatus(0xCB, 2, 0, 1, kEventsWaiting)));
  EXPECT_TRUE(rig.prompts.questions.isEmpty());
  // Over the serial line waiting events are neither counted nor asked about.
  EXPECT_EQ(rig.seq.waitingEventsCount(), 0);
}

TEST_F(TcpLink, LinkDownStopsTheOperation) {
  QList<QByteArray> moduleShown;
  QObject::connect(&rig.seq, &LinkSequencer::moduleStatusChanged,
                   [&](const QByteArray &s) { moduleShown << s; });
  rig.seq.startRead();
  rig.expire();  // on the module's link the timer sends the first request
  // The port is closed before the link-down signal, as it would be when the connection drops.
  rig.port.opened = false;
  rig.seq.tcpLinkDown();
  EXPECT_EQ(rig.seq.PendingOperation, kIdle);
  // One empty module status is shown, which clears the display.
  EXPECT_EQ(moduleShown, QList<QByteArray>{QByteArray()});
  EXPECT_FALSE(rig.seq.IsTcpLink());
}

}  // namespace
}  // namespace vr8

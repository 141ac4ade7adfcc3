#include "LinkDoubles.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

using test::LinkRig;
using test::PanelDouble;

// A panel on the serial port.
class PanelLink : public ::testing::Test {
protected:
  PanelLink() {
    rig.port.device = [this](const QByteArray &bytes) { return panel.answer(bytes); };
    QObject::connect(&rig.seq, &LinkSequencer::operationFinished,
                     [this](int operation) { finished << operation; });
  }
  // The panel sends a status frame of its own accord.
  void panelTalks() {
    rig.seq.serialBytesReceived(test::PanelStatusFrame());
    rig.settle();
  }
  LinkRig rig;
  PanelDouble panel;
  QList<int> finished;
};

TEST_F(PanelLink, ReadTakesBlocks0To2IntoImageAndBaseline) {
  for (int chunk : {1, 7, 64, 1 << 20}) {
    LinkRig rig;
    PanelDouble panel;
    rig.port.device = [&](const QByteArray &bytes) { return panel.answer(bytes); };
    rig.seq.serialBytesReceived(test::PanelStatusFrame());
    rig.seq.startRead();
    rig.settle(chunk);
    EXPECT_EQ(panel.blocksRead(), (QList<int>{0, 1, 2})) << "chunk " << chunk;
    EXPECT_EQ(test::ImageBytes(rig.model.PanelImage, 0, 768),
              test::ImageBytes(panel.memory, 0, 768));
    EXPECT_EQ(test::ImageBytes(rig.model.PanelBaseline, 0, 768),
              test::ImageBytes(panel.memory, 0, 768));
    EXPECT_EQ(rig.seq.CurrentOperation, kIdle);
  }
}

TEST_F(PanelLink, ReadReportsItsEndAndItsProgress) {
  QList<int> progress;
  QObject::connect(&rig.seq, &LinkSequencer::progressChanged, [&](int p) { progress << p; });
  panelTalks();
  rig.seq.startRead();
  rig.settle();
  EXPECT_EQ(finished, QList<int>{kReadPanel});
  EXPECT_EQ(progress, (QList<int>{0, 1, 2, 0}));
}

TEST_F(PanelLink, WriteSendsBlocks0To2AndNeverBlock3) {
  panelTalks();
  rig.model.PanelImage.fill(0x5C);
  rig.seq.startWrite();
  rig.settle();
  EXPECT_EQ(panel.blocksWritten(), (QList<int>{0, 1, 2}));
  EXPECT_EQ(test::ImageBytes(panel.memory, 0, 768), QByteArray(768, '\x5C'));
  EXPECT_EQ(test::ImageBytes(rig.model.PanelBaseline, 0, 768), QByteArray(768, '\x5C'));
  // Block 3 stays the PC's own: its baseline is not touched.
  EXPECT_EQ(test::ImageBytes(rig.model.PanelBaseline, 768, 256), QByteArray(256, '\0'));
  EXPECT_EQ(finished, QList<int>{kWritePanel});
}

TEST_F(PanelLink, EventReadWaitsForThePanelThenReadsBlocks4To7) {
  int logsRead = 0;
  QObject::connect(&rig.seq, &LinkSequencer::eventLogRead, [&] { ++logsRead; });
  panelTalks();
  const int before = rig.port.written.size();
  rig.seq.startEventRead();
  EXPECT_EQ(rig.port.written.size(), before);  // no step of its own
  panelTalks();
  EXPECT_EQ(panel.blocksRead(), (QList<int>{4, 5, 6, 7}));
  EXPECT_EQ(test::ImageBytes(rig.model.PanelImage, 1024, 1024),
            test::ImageBytes(panel.memory, 1024, 1024));
  EXPECT_EQ(logsRead, 1);
  EXPECT_EQ(rig.seq.BlockCounter, 4);
  EXPECT_EQ(finished, QList<int>{kReadEvents});
}

TEST_F(PanelLink, ClockIsSetWithTwelveDigits) {
  panelTalks();
  rig.seq.startClockSet();
  panelTalks();
  QList<QByteArray> commands;
  for (const test::PanelRequest &r : panel.requests)
    if (r.code == 'C') commands << r.data;
  EXPECT_EQ(commands, QList<QByteArray>{"T6=202503071405"});
  EXPECT_EQ(finished, QList<int>{kSetClock});
}

TEST_F(PanelLink, UnansweredRequestIsRepeatedOnlyWhileThePanelTalks) {
  panelTalks();
  panel.silent = true;
  rig.seq.startRead();
  const auto sentR0 = [&] { return panel.blocksRead().count(0); };
  EXPECT_EQ(sentR0(), 1);
  rig.expire();  // 1 s after the panel's last frame
  EXPECT_EQ(sentR0(), 2);
  rig.expire();  // 2 s
  EXPECT_EQ(sentR0(), 3);
  rig.expire();  // 3 s: the panel has gone quiet, nothing is sent
  EXPECT_EQ(sentR0(), 3);
  panel.silent = false;
  panelTalks();  // it speaks again: the read goes on from its frame
  EXPECT_EQ(panel.blocksRead().mid(3), (QList<int>{0, 1, 2}));
}

TEST_F(PanelLink, ModuleLinkAfterFiveWholeSecondsAndActivityFor2500Ms) {
  struct Case {
    int ms;
    bool module;
    bool active;
  };
  for (const Case c : {Case{0, false, true}, Case{2499, false, true}, Case{2500, false, false},
                       Case{5999, false, false}, Case{6000, true, false}}) {
    LinkRig rig;
    rig.seq.serialBytesReceived(test::PanelStatusFrame());
    rig.clock.advance(c.ms);
    EXPECT_EQ(rig.seq.IsModuleLink(), c.module) << c.ms;
    EXPECT_EQ(rig.seq.PanelRecentlyActive(), c.active) << c.ms;
  }
  LinkRig fresh;  // before any panel frame the link counts as the module's
  EXPECT_TRUE(fresh.seq.IsModuleLink());
  EXPECT_FALSE(fresh.seq.PanelRecentlyActive());
}

TEST_F(PanelLink, ReadAfterThePanelFellSilentIdentifiesAModuleFirst) {
  panelTalks();
  rig.clock.advance(6000);
  rig.port.device = nullptr;
  rig.seq.startRead();
  rig.expire();  // on the module's link the timer sends the first request
  EXPECT_EQ(rig.seq.DeferredOperation, kReadModule);
  EXPECT_EQ(rig.seq.CurrentOperation, kPollModule);
  const QByteArray sent = rig.port.written.last();
  EXPECT_EQ(sent.left(3), QByteArray::fromHex("FFFF0B"));  // identify: 0x02 and 8 bytes
}

TEST_F(PanelLink, StopEndsTheWriteAndALateAcknowledgementWritesNothingMore) {
  panelTalks();
  QObject::connect(&rig.seq, &LinkSequencer::blockWritten, [this](Device, int block) {
    if (block == 0) rig.seq.stop();
  });
  rig.seq.startWrite();
  rig.settle();
  EXPECT_EQ(panel.blocksWritten(), QList<int>{0});
  EXPECT_EQ(rig.seq.CurrentOperation, kIdle);
  // The acknowledgement of a repeated request arrives after Stop.
  rig.seq.serialBytesReceived(test::PanelReply(2, 0x81, "W+"));
  rig.settle();
  EXPECT_EQ(panel.blocksWritten(), QList<int>{0});
}

// A write ends with the block counter back at 0; a duplicate acknowledgement
// of block 0 arriving then must not mark an edit made since as written.
TEST_F(PanelLink, ALateAcknowledgementAfterTheWriteLeavesNewEditsPending) {
  panelTalks();
  rig.seq.startWrite();
  rig.settle();
  ASSERT_EQ(panel.blocksWritten(), (QList<int>{0, 1, 2}));
  ASSERT_EQ(rig.seq.CurrentOperation, kIdle);
  rig.model.PanelImage[0x0B] ^= 0x04;  // the user edits block 0 again
  rig.seq.serialBytesReceived(test::PanelReply(2, 0x80, "W+"));
  rig.settle();
  EXPECT_NE(rig.model.PanelImage[0x0B], rig.model.PanelBaseline[0x0B]);
}

TEST_F(PanelLink, GarbageFromTheLineNeverCompletesARead) {
  panelTalks();
  int round = 0;
  rig.port.device = [&](const QByteArray &) {
    QByteArray junk(300, '\0');
    for (int i = 0; i < junk.size(); ++i) junk[i] = char((i * 37 + round) % 251);
    ++round;
    return QByteArray::fromHex("010100") + junk;  // looks like a block reply, is not one
  };
  rig.seq.startRead();
  rig.settle();
  rig.expire();
  rig.settle();
  EXPECT_EQ(rig.seq.CurrentOperation, kReadPanel);
  EXPECT_EQ(rig.seq.BlockCounter, 0);
  EXPECT_TRUE(rig.logHas(QStringLiteral("BAD CRC:")));
  EXPECT_TRUE(finished.isEmpty());
}

}  // namespace
}  // namespace vr8

namespace vr8 {
namespace {

// How long each request waits for its answer before it is sent again.
TEST(SerialLinkIntervals, EachRequestWaitsItsOwnTime) {
  struct Case {
    quint8 operation;
    bool panelOnLine;
    int intervalMs;
  };
  const Case cases[] = {
      {kReadPanel, true, 1000},    {kReadEvents, true, 1000},    {kWritePanel, true, 5000},
      {kSetClock, true, 2000},     {kPollModule, false, 1000},   {kReadModule, false, 2000},
      {kFactoryReset, false, 5000},
  };
  for (const Case &c : cases) {
    test::LinkRig rig;
    if (c.panelOnLine) rig.seq.serialBytesReceived(test::PanelStatusFrame());
    rig.seq.LinkIdentity = QStringLiteral("identified");
    rig.seq.PendingOperation = c.operation;
    rig.seq.BlockCounter = c.operation == kReadEvents ? 4 : 0;
    const int sent = rig.port.written.size();
    rig.seq.step(StepSource::Direct);
    EXPECT_EQ(rig.port.written.size(), sent + 1) << int(c.operation);
    EXPECT_EQ(rig.seq.Timer1.interval(), c.intervalMs) << int(c.operation);
    EXPECT_TRUE(rig.seq.Timer1.isActive()) << int(c.operation);
  }
}

}  // namespace
}  // namespace vr8

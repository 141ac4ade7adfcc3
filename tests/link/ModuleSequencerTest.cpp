#include "LinkDoubles.h"
#include "link/ModuleFrame.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

using test::LinkRig;
using test::ModuleDouble;

constexpr quint8 kIdentify = 0x02, kRead = 0x06;

// A module on the serial port (no panel frame is ever heard).
class ModuleLink : public ::testing::Test {
protected:
  ModuleLink() {
    for (int i = 0; i < kImageSize; ++i) module.memory[i] = quint8(i * 13 + 1);
    rig.port.device = [this](const QByteArray &bytes) { return module.answer(bytes); };
    QObject::connect(&rig.seq, &LinkSequencer::operationFinished,
                     [this](int operation) { finished << operation; });
    QObject::connect(&rig.seq, &LinkSequencer::operationFailed,
                     [this](int, const QString &message) { failures << message; });
  }
  // The module's memory is in both images, as after a read.
  void alreadyRead() {
    rig.model.ModuleImage = module.memory;
    rig.model.ModuleBaseline = module.memory;
  }
  LinkRig rig;
  ModuleDouble module;
  QList<int> finished;
  QStringList failures;
};

TEST_F(ModuleLink, ReadIdentifiesTheModuleThenTakesFourBlocks) {
  rig.seq.startRead();
  rig.expire();  // on the module's link the timer sends the first request
  rig.settle();
  EXPECT_EQ(module.codes(), (QList<quint8>{kIdentify, kRead, kRead, kRead, kRead}));
  EXPECT_EQ(module.payloads[0], QByteArray::fromHex("02") + QByteArray(8, '\0'));
  EXPECT_EQ(rig.seq.LinkIdentity, QStringLiteral("Q2+ wersja: 2.01  2015-05-07 SN:SN123456"));
  EXPECT_EQ(rig.model.moduleFirmwareVersion, QStringLiteral("2.01"));
  EXPECT_EQ(rig.model.ModuleImage, module.memory);
  EXPECT_EQ(rig.model.ModuleBaseline, module.memory);
  EXPECT_EQ(finished, (QList<int>{kPollModule, kReadModule}));
  EXPECT_EQ(rig.seq.BlockCounter, 0);
}

TEST_F(ModuleLink, ReadSurvivesRepliesCutIntoSmallPieces) {
  rig.seq.startRead();
  rig.expire();  // on the module's link the timer sends the first request
  rig.settle(5);
  EXPECT_EQ(rig.model.ModuleImage, module.memory);
}

TEST_F(ModuleLink, ReadEndsAfterAScheduledPauseNotAtOnce) {
  rig.seq.startRead();
  rig.expire();  // on the module's link the timer sends the first request
  rig.port.deliver();
  EXPECT_EQ(rig.seq.CurrentOperation, kReadModule);
  ASSERT_TRUE(rig.seq.stepScheduled());
  EXPECT_EQ(rig.seq.scheduledDelay(), 100);
  rig.seq.runScheduledStep();
  EXPECT_EQ(rig.seq.CurrentOperation, kIdle);
}

TEST_F(ModuleLink, WriteSendsOnlyChangedBlocksUpToTheEndOfTheMap) {
  struct Case {
    QList<int> changed;
    QList<int> written;
  };
  const Case cases[] = {
      {{1550}, {96}},
      {{1552}, {}},         // block 97 lies past the end of the map
      {{1559}, {}},
      {{5, 40, 47, 1550, 1552}, {0, 2, 96}},
  };
  for (const Case &c : cases) {
    LinkRig rig;
    ModuleDouble module;
    rig.port.device = [&](const QByteArray &bytes) { return module.answer(bytes); };
    for (int offset : c.changed) rig.model.ModuleImage[offset] = 0x77;
    rig.seq.startWrite();
    rig.expire();  // on the module's link the timer sends the first request
    rig.settle();
    EXPECT_EQ(module.blocksWritten(), c.written) << c.changed.first();
    EXPECT_TRUE(rig.prompts.questions.isEmpty());
    EXPECT_EQ(rig.seq.CurrentOperation, kIdle);
    for (int block : c.written)
      EXPECT_EQ(test::ImageBytes(module.memory, block * 16, 16),
                test::ImageBytes(rig.model.ModuleImage, block * 16, 16));
  }
}

TEST_F(ModuleLink, ALateAcknowledgementAfterTheWriteLeavesNewEditsPending) {
  alreadyRead();
  rig.model.ModuleImage[5] ^= 0x01;
  rig.seq.startWrite();
  rig.expire();  // on the module's link the timer sends the first request
  rig.settle();
  ASSERT_EQ(module.blocksWritten(), QList<int>{0});
  ASSERT_EQ(rig.seq.CurrentOperation, kIdle);
  rig.model.ModuleImage[6] ^= 0x01;  // edited again, not yet written
  rig.seq.serialBytesReceived(test::ModuleReply(QByteArray::fromHex("0100")));
  rig.settle();
  EXPECT_NE(rig.model.ModuleImage[6], rig.model.ModuleBaseline[6]);
}

TEST_F(ModuleLink, WriteWithoutChangesAsksToWriteEverythingNoByDefault) {
  alreadyRead();
  rig.seq.startWrite();
  rig.expire();  // on the module's link the timer sends the first request
  rig.settle();
  ASSERT_EQ(rig.prompts.questions.size(), 1);
  EXPECT_EQ(rig.prompts.questions[0].text, QStringLiteral("Q2+ Zapisać wszystko?"));
  EXPECT_FALSE(rig.prompts.questions[0].yesIsDefault);
  EXPECT_TRUE(module.blocksWritten().isEmpty());
  EXPECT_EQ(rig.seq.CurrentOperation, kIdle);
}

TEST_F(ModuleLink, WriteEverythingSendsBlocks0To96InOrder) {
  alreadyRead();
  rig.prompts.answers = {true};
  rig.seq.startWrite();
  rig.expire();  // on the module's link the timer sends the first request
  rig.settle();
  QList<int> all;
  for (int block = 0; block <= 96; ++block) all << block;
  EXPECT_EQ(module.blocksWritten(), all);
  EXPECT_EQ(finished.last(), kWriteModule);
}

TEST_F(ModuleLink, NewerFirmwareIsRefusedAndTheLinkClosed) {
  module.status = test::ModuleStatus(0xCB, 2, 0, 2);
  rig.seq.startRead();
  rig.expire();  // on the module's link the timer sends the first request
  rig.settle();
  const QString message = QStringLiteral(
      "Połaczenie z : Q2+ wersja: 2.02  2015-05-07 SN:SN123456\r\r"
      "Program nie obsługuje tej wersji. ");
  EXPECT_EQ(rig.prompts.messages, QStringList{message});
  EXPECT_EQ(failures, QStringList{message});
  EXPECT_EQ(rig.port.closeCount, 1);
  EXPECT_EQ(module.codes(), QList<quint8>{kIdentify});
  EXPECT_EQ(rig.seq.CurrentOperation, kIdle);
  EXPECT_EQ(rig.seq.DeferredOperation, kIdle);
  EXPECT_TRUE(rig.seq.LinkIdentity.isEmpty());
}

TEST_F(ModuleLink, ForeignDeviceIsRefused) {
  module.status = test::ModuleStatus(0x42);
  rig.seq.startRead();
  rig.expire();  // on the module's link the timer sends the first request
  rig.settle();
  ASSERT_EQ(rig.prompts.messages.size(), 1);
  EXPECT_TRUE(
      rig.prompts.messages[0].endsWith(QStringLiteral("\r\rNieobsługiwany typ urzadzenia")));
}

TEST_F(ModuleLink, RejectedIdentifierIsRetriedWithTheOneInTheImage) {
  module.identifier = "KAVLO-01";
  std::copy_n("KAVLO-01", 8, rig.model.ModuleImage.begin());
  rig.seq.startRead();
  rig.expire();  // on the module's link the timer sends the first request
  rig.settle();
  EXPECT_EQ(module.codes(), (QList<quint8>{kIdentify, kIdentify, kRead, kRead, kRead, kRead}));
  EXPECT_EQ(module.payloads[1].mid(1), QByteArray("KAVLO-01"));
  EXPECT_EQ(rig.model.moduleIdentifier, QByteArray("KAVLO-01"));
  EXPECT_TRUE(rig.prompts.messages.isEmpty());
}

TEST_F(ModuleLink, RejectedIdentifierTheImageCannotMendStopsWithAWarning) {
  module.identifier = "KAVLO-01";
  rig.seq.startRead();
  rig.expire();  // on the module's link the timer sends the first request
  rig.settle();
  ASSERT_EQ(rig.prompts.messages.size(), 1);
  EXPECT_EQ(
      rig.prompts.messages[0],
      QStringLiteral("Połaczenie z : Q2+ wersja: 2.01  2015-05-07 SN:SN123456\r\r"
                     "Niezgodny identyfikator modułu.\r\r"
                     "Wpisz poprawny identyfikator lub przywróć ustawienia fabryczne modułu."));
  EXPECT_EQ(rig.seq.CurrentOperation, kIdle);
  EXPECT_EQ(rig.port.closeCount, 1);
  EXPECT_EQ(module.codes().count(kRead), 0);
}

TEST_F(ModuleLink, FactoryResetNeedsTwoYesAnswers) {
  struct Case {
    std::deque<bool> answers;
    bool sent;
  };
  for (const Case &c : {Case{{}, false}, Case{{true, false}, false}, Case{{true, true}, true}}) {
    LinkRig rig;
    ModuleDouble module;
    rig.port.device = [&](const QByteArray &bytes) { return module.answer(bytes); };
    rig.model.moduleIdentifier = "ABCDEFGH";
    rig.prompts.answers = c.answers;
    ASSERT_TRUE(rig.seq.canFactoryReset());
    rig.seq.ModuleFactoryReset();
    rig.settle();
    for (const auto &question : rig.prompts.questions) EXPECT_FALSE(question.yesIsDefault);
    EXPECT_EQ(module.payloads.contains(QByteArray::fromHex("599020")), c.sent);
    if (!c.sent) continue;
    EXPECT_EQ(rig.prompts.messages,
              QStringList{QStringLiteral("Przywrócono ustawienia fabryczne.")});
    EXPECT_EQ(rig.model.moduleIdentifier, QByteArray(8, '\0'));
    EXPECT_EQ(rig.seq.CurrentOperation, kIdle);
  }
}

TEST_F(ModuleLink, FactoryResetOnlyOverTheSerialPortToAModule) {
  rig.seq.serialBytesReceived(test::PanelStatusFrame());  // a panel is on the line
  EXPECT_FALSE(rig.seq.canFactoryReset());
  rig.seq.ModuleFactoryReset();
  EXPECT_TRUE(rig.prompts.questions.isEmpty());
}

TEST_F(ModuleLink, SilentModuleIsPolledAgainAndShownGoneAfterFiveExpiries) {
  module.silent = true;
  QList<QByteArray> shown;
  QObject::connect(&rig.seq, &LinkSequencer::moduleStatusChanged,
                   [&](const QByteArray &status) { shown << status; });
  rig.seq.ShowModuleStatus(test::ModuleStatus());  // it reported once
  rig.seq.startRead();
  rig.expire();  // the first expiry sends the identification
  shown.clear();
  for (int expiry = 2; expiry <= 5; ++expiry) rig.expire();
  EXPECT_EQ(module.codes(), QList<quint8>(5, kIdentify));  // the identification, repeated
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_TRUE(rig.seq.statusPolling());
  rig.expire();
  EXPECT_EQ(shown, QList<QByteArray>{QByteArray()});
  EXPECT_FALSE(rig.seq.statusPolling());
  EXPECT_EQ(rig.seq.PendingOperation + rig.seq.CurrentOperation + rig.seq.DeferredOperation,
            kPollModule + kReadModule);  // the read is not abandoned
}

// A module that reports is polled once per timer interval, also after Stop;
// its answer does not run the next poll at once.
TEST_F(ModuleLink, AReportingModuleIsPolledOncePerIntervalNotAfterEveryAnswer) {
  rig.seq.ShowModuleStatus(test::ModuleStatus());  // it reported once: polling is on
  for (int second = 0; second < 60; ++second) {
    if (second == 30) rig.seq.stop();
    rig.expire();
    rig.settle();
    EXPECT_EQ(rig.seq.CurrentOperation, kIdle) << second;
  }
  EXPECT_EQ(module.codes(), QList<quint8>(60, kIdentify));
  EXPECT_EQ(rig.seq.Timer1.interval(), 1000);
  EXPECT_TRUE(rig.seq.Timer1.isActive());
  EXPECT_TRUE(rig.seq.statusPolling());
  EXPECT_EQ(rig.seq.retryCount, 0);
}

// A received frame is dumped with the time; a frame whose sum is wrong is
// dumped without it and followed by "bad crc".
TEST_F(ModuleLink, ReceivedFramesAreLoggedGoodWithTheTimeBadWithout) {
  const QByteArray good = test::ModuleReply(QByteArray::fromHex("33"));  // logged, ignored
  QByteArray bad = good;
  bad[bad.size() - 1] = char(bad.back() ^ 0x01);
  QByteArray badDescrambled = bad;
  DescrambleFrame(badDescrambled);
  const QString time = LongTimeText(rig.clock.now());
  struct Case {
    QByteArray bytes;
    QStringList lines;
  };
  const Case cases[] = {
      {good, {time + QStringLiteral(" Q2Rx: ") + HexDump(BuildModuleFrame("\x33", 0x5A))}},
      {bad,
       {QStringLiteral("bad CRC,      ss: ") + HexDump(badDescrambled), QStringLiteral("bad crc")}},
  };
  for (const Case &c : cases) {
    rig.log.clear();
    rig.seq.serialBytesReceived(c.bytes);
    EXPECT_EQ(rig.log, c.lines);
    EXPECT_EQ(rig.seq.ModuleRxBuffer.count(), 0);
  }
}

}  // namespace
}  // namespace vr8

/*
 * Checks the status-line text for a transfer over a table of cases run in one loop. The text is
 * built from the operation running, how long the device has been silent, and how the last transfer
 * ended.
 */
#include "app/TransferStatusText.h"
#include "link/LinkSequencer.h"

#include <gtest/gtest.h>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

// No text appears when idle or only polling with no outcome. Below kSilentAfterMs the running
// operation is named bare; past it a retry notice gives whole seconds (7400 ms reads as 7 s). When
// nothing runs, the last outcome is shown with its time, and it names both devices when the
// outcome carries a second operation.
TEST(TransferStatusText, SaysWhatRunsWhenTheDeviceIsSilentAndHowTheLastTransferEnded) {
  const QTime at(14, 5, 9);
  const TransferOutcome none;
  const TransferOutcome readDone{TransferOutcome::Kind::Finished, kReadPanel, at};
  struct Case {
    int operation;
    qint64 silentMs;
    TransferOutcome last;
    QString text;
  } cases[] = {
      {kIdle, 0, none, u""_s},
      {kPollModule, 99999, none, u""_s},  // the module's polls are not a transfer
      {kReadPanel, 0, none, u"Odczyt centrali…"_s},
      {kWriteModule, kSilentAfterMs - 1, readDone, u"Zapis modułu…"_s},
      {kReadPanel, 7400, readDone, u"Odczyt centrali: urządzenie nie odpowiada od 7 s, ponawiam…"_s},
      {kIdle, 0, readDone, u"Odczyt zakończony (centrala), 14:05:09"_s},
      {kPollModule, 0, {TransferOutcome::Kind::Finished, kWritePanel, at},
       u"Zapis zakończony (centrala), 14:05:09"_s},
      {kIdle, 0, {TransferOutcome::Kind::Finished, kWriteModule, at},
       u"Zapis zakończony (moduł), 14:05:09"_s},
      // Over TCP/IP one command reaches the module, then the panel: both are named.
      {kIdle, 0, {TransferOutcome::Kind::Finished, kReadPanel, at, kReadModule},
       u"Odczyt zakończony (moduł i centrala), 14:05:09"_s},
      {kIdle, 0, {TransferOutcome::Kind::Finished, kWritePanel, at, kWriteModule},
       u"Zapis zakończony (moduł i centrala), 14:05:09"_s},
      {kIdle, 0, {TransferOutcome::Kind::Stopped, kReadEvents, at},
       u"Przerwano: odczyt zdarzeń, 14:05:09"_s},
      {kIdle, 0, {TransferOutcome::Kind::Refused, kPollModule, at},
       u"Urządzenie odmówiło połączenia, 14:05:09"_s},
  };
  for (const Case &c : cases) {
    // The operation and the silence go into the failure message, since the cases have no name of
    // their own.
    EXPECT_EQ(TransferStatusText(c.operation, c.silentMs, c.last), c.text)
        << "operation " << c.operation << ", silent " << c.silentMs;
  }
}

}  // namespace
}  // namespace vr8::test

/*
 * Builds the translated status-bar text from a running operation code, the time since the device
 * last answered, and the last TransferOutcome. OperationName decides whether an operation counts
 * at all, since only named ones are shown as running. When nothing named runs, outcomeText
 * describes how the last transfer ended. transferDone joins the devices of a chained read or write
 * into one phrase.
 */
#include "app/TransferStatusText.h"

#include "link/LinkSequencer.h"

#include <QCoreApplication>

namespace vr8 {

// Any code not listed, including the module's status polls, gives an empty name, and callers treat
// that as "nothing to show".
QString OperationName(int operation) {
  switch (operation) {
  case kReadPanel: return QCoreApplication::translate("TransferStatusText", "Odczyt centrali");
  case kReadModule: return QCoreApplication::translate("TransferStatusText", "Odczyt modułu");
  case kWritePanel: return QCoreApplication::translate("TransferStatusText", "Zapis centrali");
  case kWriteModule: return QCoreApplication::translate("TransferStatusText", "Zapis modułu");
  case kReadEvents: return QCoreApplication::translate("TransferStatusText", "Odczyt zdarzeń");
  case kSetClock: return QCoreApplication::translate("TransferStatusText", "Ustawianie zegara");
  case kFactoryReset: return QCoreApplication::translate("TransferStatusText", "Przywracanie ustawień fabrycznych");
  default: return {};
  }
}

namespace {

// "centrala" or "moduł" for a read or write of that device; empty for others.
QString deviceOf(int operation) {
  switch (operation) {
  case kReadPanel:
  case kWritePanel: return QCoreApplication::translate("TransferStatusText", "centrala");
  case kReadModule:
  case kWriteModule: return QCoreApplication::translate("TransferStatusText", "moduł");
  default: return {};
  }
}

// "Odczyt zakończony (moduł i centrala), 12:30:05": what was done, then the devices.
QString transferDone(const TransferOutcome &last, const QString &time) {
  // Only reads say "Odczyt"; every other operation that reaches here is a write.
  const bool read = last.operation == kReadPanel || last.operation == kReadModule;
  QString devices = deviceOf(last.operation);
  // The earlier device is prepended only when it differs. kReadModule earlier and kReadPanel now
  // give "moduł i centrala"; a repeat of the same device names it once.
  if (const QString earlier = deviceOf(last.earlier); !earlier.isEmpty() && earlier != devices)
    devices = earlier + QCoreApplication::translate("TransferStatusText", " i ") + devices;
  return QCoreApplication::translate("TransferStatusText", "%1 zakończony (%2), %3")
      .arg(read ? QCoreApplication::translate("TransferStatusText", "Odczyt") : QCoreApplication::translate("TransferStatusText", "Zapis"), devices, time);
}

QString outcomeText(const TransferOutcome &last) {
  // The time is the moment ended() recorded, not the moment the text is built.
  const QString time = last.at.toString(QStringLiteral("HH:mm:ss"));
  const QString name = OperationName(last.operation);
  switch (last.kind) {
  case TransferOutcome::Kind::None: return {};
  case TransferOutcome::Kind::Finished: {
    switch (last.operation) {
    case kReadPanel:
    case kReadModule:
    case kWritePanel:
    case kWriteModule: return transferDone(last, time);
    case kReadEvents: return QCoreApplication::translate("TransferStatusText", "Odczyt zdarzeń zakończony, %1").arg(time);
    case kSetClock: return QCoreApplication::translate("TransferStatusText", "Zegar centrali ustawiony, %1").arg(time);
    case kFactoryReset: return QCoreApplication::translate("TransferStatusText", "Przywrócono ustawienia fabryczne modułu, %1").arg(time);
    // A finish of an unnamed operation says nothing.
    default: return {};
    }
  }
  case TransferOutcome::Kind::Refused:
    // A refusal never names the operation, because it may be an unnamed poll.
    return QCoreApplication::translate("TransferStatusText", "Urządzenie odmówiło połączenia, %1").arg(time);
  case TransferOutcome::Kind::Stopped:
    // The name is lowercased to sit after the colon. An unknown operation gets the bare form with
    // the time only.
    return name.isEmpty() ? QCoreApplication::translate("TransferStatusText", "Przerwano, %1").arg(time)
                          : QCoreApplication::translate("TransferStatusText", "Przerwano: %1, %2").arg(name.toLower(), time);
  }
  // Reached only for a kind value outside the enum.
  return {};
}

}  // namespace

QString TransferStatusText(int operation, qint64 msSinceReply, const TransferOutcome &last) {
  const QString name = OperationName(operation);
  // With nothing named running, the text falls back to the last outcome, which is empty for
  // Kind::None.
  if (name.isEmpty()) return outcomeText(last);
  // Seconds are whole and truncated. For example, 4500 ms of silence reads "4 s", and nothing
  // shows below 3000 ms.
  if (msSinceReply >= kSilentAfterMs)
    return QCoreApplication::translate("TransferStatusText", "%1: urządzenie nie odpowiada od %2 s, ponawiam…")
        .arg(name)
        .arg(msSinceReply / 1000);
  return name + QStringLiteral("…");
}

}  // namespace vr8

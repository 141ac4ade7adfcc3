#include "app/TransferStatusText.h"

#include "link/LinkSequencer.h"

namespace vr8 {

QString OperationName(int operation) {
  switch (operation) {
  case kReadPanel: return QStringLiteral("Odczyt centrali");
  case kReadModule: return QStringLiteral("Odczyt modułu");
  case kWritePanel: return QStringLiteral("Zapis centrali");
  case kWriteModule: return QStringLiteral("Zapis modułu");
  case kReadEvents: return QStringLiteral("Odczyt zdarzeń");
  case kSetClock: return QStringLiteral("Ustawianie zegara");
  case kFactoryReset: return QStringLiteral("Przywracanie ustawień fabrycznych");
  default: return {};
  }
}

namespace {

QString outcomeText(const TransferOutcome &last) {
  const QString time = last.at.toString(QStringLiteral("HH:mm:ss"));
  const QString name = OperationName(last.operation);
  switch (last.kind) {
  case TransferOutcome::Kind::None: return {};
  case TransferOutcome::Kind::Finished: {
    // "Odczyt zakończony", "Zapis zakończony": what was done, then the device.
    switch (last.operation) {
    case kReadPanel: return QStringLiteral("Odczyt zakończony (centrala), %1").arg(time);
    case kReadModule: return QStringLiteral("Odczyt zakończony (moduł), %1").arg(time);
    case kWritePanel: return QStringLiteral("Zapis zakończony (centrala), %1").arg(time);
    case kWriteModule: return QStringLiteral("Zapis zakończony (moduł), %1").arg(time);
    case kReadEvents: return QStringLiteral("Odczyt zdarzeń zakończony, %1").arg(time);
    case kSetClock: return QStringLiteral("Zegar centrali ustawiony, %1").arg(time);
    case kFactoryReset: return QStringLiteral("Przywrócono ustawienia fabryczne modułu, %1").arg(time);
    default: return {};
    }
  }
  case TransferOutcome::Kind::Refused:
    return QStringLiteral("Urządzenie odmówiło połączenia, %1").arg(time);
  case TransferOutcome::Kind::Stopped:
    return name.isEmpty() ? QStringLiteral("Przerwano, %1").arg(time)
                          : QStringLiteral("Przerwano: %1, %2").arg(name.toLower(), time);
  }
  return {};
}

}  // namespace

QString TransferStatusText(int operation, qint64 msSinceReply, const TransferOutcome &last) {
  const QString name = OperationName(operation);
  if (name.isEmpty()) return outcomeText(last);
  if (msSinceReply >= kSilentAfterMs)
    return QStringLiteral("%1: urządzenie nie odpowiada od %2 s, ponawiam…")
        .arg(name)
        .arg(msSinceReply / 1000);
  return name + QStringLiteral("…");
}

}  // namespace vr8

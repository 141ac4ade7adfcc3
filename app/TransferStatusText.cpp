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

// "centrala" or "moduł" for a read or write of that device; empty for others.
QString deviceOf(int operation) {
  switch (operation) {
  case kReadPanel:
  case kWritePanel: return QStringLiteral("centrala");
  case kReadModule:
  case kWriteModule: return QStringLiteral("moduł");
  default: return {};
  }
}

// "Odczyt zakończony (moduł i centrala), 12:30:05": what was done, then the devices.
QString transferDone(const TransferOutcome &last, const QString &time) {
  const bool read = last.operation == kReadPanel || last.operation == kReadModule;
  QString devices = deviceOf(last.operation);
  if (const QString earlier = deviceOf(last.earlier); !earlier.isEmpty() && earlier != devices)
    devices = earlier + QStringLiteral(" i ") + devices;
  return QStringLiteral("%1 zakończony (%2), %3")
      .arg(read ? QStringLiteral("Odczyt") : QStringLiteral("Zapis"), devices, time);
}

QString outcomeText(const TransferOutcome &last) {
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

#include "events/ModuleStatus.h"

#include "events/StatusColours.h"
#include "images/Accessors.h"

#include <QCoreApplication>

namespace vr8 {
namespace {

constexpr int kShortestConnectedStatus = 15;
constexpr int kGsmIndex = 11;     // the 12th byte
constexpr int kSupplyIndex = 12;  // the 13th byte

constexpr quint8 kGsmTroubleFlags = 0x80;  // bits 0-3 are troubles, not signal bars
constexpr quint8 kGprsTrouble = 0x40;
constexpr quint8 kEventsWaiting = 0x20;

// Trouble texts by bit; bits 4 and 5 have none. Translated where they are
// shown (the command-line tool keeps them Polish).
const char *const kGsmTroubles[7] = {
    QT_TRANSLATE_NOOP("ModuleStatus", "Brak karty SIM"),
    QT_TRANSLATE_NOOP("ModuleStatus", "Potrzebny kod PUK"),
    QT_TRANSLATE_NOOP("ModuleStatus", "Błąd kodu PIN"),
    QT_TRANSLATE_NOOP("ModuleStatus", "Brak kodu PIN"),
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("ModuleStatus", "Problem z łącznością GPRS"),
};

}  // namespace

QString GsmTroubleText(quint8 gsm) {
  if (gsm & kGprsTrouble) gsm = kGprsTrouble;
  QString text;
  for (int bit = 0; bit < 7; ++bit)
    if ((gsm & BitMask(bit)) && kGsmTroubles[bit])
      text += QStringLiteral("\r - ") + QCoreApplication::translate("ModuleStatus", kGsmTroubles[bit]);
  return text;
}

int SignalBars(quint8 gsm) {
  int bars = 0;
  for (int bit = 0; bit < 4; ++bit) bars += (gsm >> bit) & 1;
  return bars;
}

QString SignalText(quint8 gsm) {
  return QCoreApplication::translate("ModuleStatus", "Poziom sygnału: ") + QString::number(SignalBars(gsm)) +
         QStringLiteral("   ");
}

QString SupplyVoltageText(quint8 supply) {
  // The module reports 13.6 units per volt. Tenths are rounded half up in
  // whole numbers (17 gives 1.3), and the point is a point whatever the locale.
  const int tenths = (supply * 100 + 68) / 136;
  const QString volts = QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
  return QCoreApplication::translate("ModuleStatus", " Zasilanie: ") + volts + QStringLiteral("V  ");
}

ModuleStatusView DecodeModuleStatus(const QByteArray &status, const QString &identityText) {
  ModuleStatusView view;
  if (status.size() < kShortestConnectedStatus) {
    view.text = QCoreApplication::translate("ModuleStatus", "REDE-Z2 Arev nie połączono");
    view.colour = kStripIdleRgb;
    view.textColour = kStripIdleTextRgb;
    return view;
  }
  const quint8 gsm = quint8(status[kGsmIndex]);
  view.connected = true;
  view.statusPolling = true;
  view.text = identityText;
  view.colour = kStripConnectedRgb;
  view.textColour = kStripConnectedTextRgb;
  if (gsm & (kGsmTroubleFlags | kGprsTrouble))
    view.troubleHint = QCoreApplication::translate("ModuleStatus", "Awaria GSM: ") + GsmTroubleText(gsm);
  if (!(gsm & kGsmTroubleFlags)) view.signalText = SignalText(gsm);
  view.supplyText = SupplyVoltageText(quint8(status[kSupplyIndex]));
  view.eventsWaiting = gsm & kEventsWaiting;
  return view;
}

}  // namespace vr8

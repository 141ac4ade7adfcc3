#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace vr8 {

// The module's status text: a string of 14 bytes or fewer means no module is
// connected. Byte 12 (1-based) holds the GSM state, byte 13 the supply voltage.
//
// The GSM state byte is read two ways: with bit 7 set, bits 0-3 are trouble
// flags; with bit 7 clear, the same bits are the signal bars.

// One line (CR, " - ", text) per trouble bit 0-3 and 6; when bit 6 (no GPRS)
// is set it is the only bit looked at.
QString GsmTroubleText(quint8 gsm);

// Signal strength 0-4: the number of set bits among bits 0-3.
int SignalBars(quint8 gsm);

// The signal label: "Poziom sygnału: <bars>" and three blanks.
QString SignalText(quint8 gsm);

// The supply label: " Zasilanie: " + byte * 10 / 136 volts with one decimal + "V  ".
QString SupplyVoltageText(quint8 supply);

// Everything the module status strip shows for one status text.
struct ModuleStatusView {
  bool connected = false;
  QString text;
  quint32 colour = 0;
  quint32 textColour = 0;
  // Set while the module reports, cleared when it is gone (the sequencer
  // timer is then enabled again).
  bool statusPolling = false;
  QString troubleHint;  // the warning icon is shown exactly when this is not empty
  std::optional<QString> signalText;  // antenna and signal label hidden when absent
  std::optional<QString> supplyText;  // supply label hidden when absent
  bool eventsWaiting = false;  // bit 5: the module has events to report
};
// `identityText` is the module's identity as the link reads it from the same
// status text; it is the strip's text while the module is connected.
ModuleStatusView DecodeModuleStatus(const QByteArray &status, const QString &identityText);

}  // namespace vr8

#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace vr8 {

// The panel's status frame as received:
//   byte 0      non-zero for a received frame; 0 means no panel is connected
//   bytes 4-11  serial number
//   bytes 12-32 panel name
//   byte 33     state bits
//   bytes 34-35 trouble bits
// Bytes a short frame lacks read as 0.

// The panel name, "   SN:" and the serial number in hex ("VR-8 ...   SN:0011...").
QString PanelIdentityText(const QByteArray &record);

// The state label; when several bits are set the last of this order wins:
// alarm memory, fire memory, exit delay, armed, armed silently, entry delay,
// service mode. Empty when no bit with a text is set.
QString PanelStateText(quint8 state);

// One line (CR, " - ", text) per set trouble bit, bit by bit, first byte
// before second, closed by CR and both bytes in hex in brackets. Empty when
// no bit is set.
QString PanelTroubleText(quint8 first, quint8 second);

// Everything the panel status strip shows for one status record.
struct PanelStatusView {
  QString text;
  quint32 colour = 0;
  quint32 textColour = 0;
  // Set while a panel reports, so that the sequencer timer keeps running; a
  // disconnected record leaves the flag as it was.
  std::optional<bool> statusPolling;
  QString stateText;  // the state label is shown exactly when this is not empty
  QString troubleHint;  // the warning icon is shown exactly when this is not empty
};
PanelStatusView DecodePanelStatus(const QByteArray &record);

}  // namespace vr8

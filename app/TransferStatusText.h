#pragma once
#include <QString>
#include <QTime>

namespace vr8 {

// How the last transfer ended, for the status bar.
struct TransferOutcome {
  enum class Kind { None, Finished, Refused, Stopped };
  Kind kind = Kind::None;
  int operation = 0;  // link/LinkSequencer.h's Operation
  QTime at;
  // The same transfer of the other device, finished earlier in the same
  // command (over TCP/IP a Read reads the module, then the panel); 0 when none.
  int earlier = 0;
};

// After this long without a reply while a transfer runs, the status bar says
// that the device does not answer (the link goes on repeating its request).
inline constexpr int kSilentAfterMs = 3000;

// "Odczyt", "Zapis", "Odczyt zdarzeń"...; empty for the module's status
// polls and for none.
QString OperationName(int operation);

// What the status bar says: the transfer that runs ("Odczyt…", or that the
// device does not answer), else how the last one ended ("Odczyt zakończony
// 12:30:05", naming each device the command reached), else nothing. `operation` is the running or requested
// operation; `msSinceReply` the time since the device last answered it.
QString TransferStatusText(int operation, qint64 msSinceReply, const TransferOutcome &last);

}  // namespace vr8

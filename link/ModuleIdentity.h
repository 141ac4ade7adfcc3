#pragma once
#include <QByteArray>
#include <QString>

namespace vr8 {

// The module's status text (the bytes of its 0x02 or 0x20 reply from the
// byte after the reply code to the end of the frame), character k counted
// from 1:
//   1        device type, 0xCB for a Q2
//   2, 3, 4  firmware version
//   5..8     build date, BCD: year (two bytes), month, day
//   12, 13   GSM state and supply voltage
//   14..21   serial number (when the text is longer than 30 characters)
constexpr quint8 kQ2DeviceType = 0xCB;

// "Q2+ wersja: 2.01  2015-05-07 SN:12345678"; "???" for a text of 7
// characters or fewer.
QString ModuleIdentityText(const QByteArray &status);

// Characters 2, 3 and 4 as "2.01" (empty when the text is too short).
QString ModuleFirmwareVersion(const QByteArray &status);

// Why the program cannot work with this module, or empty when it can: the
// device type must be a Q2 and the firmware at most 2.01.
QString ModuleSupportProblem(const QByteArray &status);

}  // namespace vr8

#pragma once
#include <QSettings>

namespace vr8 {

class TComm64;

// The serial port's values under the program's settings key
// (QSettings("Kavlo", "VR8J"): the registry on Windows, an INI file
// elsewhere). "cm" is a string; "cp", "cs", "cd", "cpa", "cdtr", "crts" are
// one-byte binary values holding ordinals.

// Reads the port name and line values into the port. A missing or empty name
// gives "COM1"; a missing byte reads as 0; an ordinal out of range is
// replaced ("cp" above 12 by cbr19200, "cd" outside 2..4 by da8, the others
// by their first value). "cdtr" and "crts" are read and not applied: the
// port toggle always raises both lines.
void ReadPortSettings(QSettings &settings, TComm64 &port);

// Writes the port name and line values; "cdtr" and "crts" are written as 1,
// since both lines are always raised.
void WritePortSettings(QSettings &settings, const TComm64 &port);

// The transport choice, "RS": any value other than "0" (or none) is RS-232.
bool ReadRs232Chosen(QSettings &settings);
void WriteRs232Chosen(QSettings &settings, bool rs232);

}  // namespace vr8

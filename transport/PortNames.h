#pragma once
#include <QString>
#include <QStringList>

namespace vr8 {

// The serial ports offered to the user: those the system reports, merged with
// COM1..COM4, which are always listed even on a machine without ports.
QStringList ListSerialPorts();

// The ordering of the list: duplicates (regardless of case) removed, then the
// names "COM" + a number 0..99 in numeric order, then every other name in
// alphabetical order. COM1..COM4 are added when missing.
QStringList SortPortNames(const QStringList &names);

// The system's own serial ports (the list without the four always added),
// by the names the list gives them.
QStringList PresentSerialPorts();
// Whether a listed name is a port of this computer: one the system reports,
// or a full path to a device that exists (a pseudo-terminal).
bool PortPresent(const QString &name, const QStringList &present = PresentSerialPorts());

// The index of the last entry equal to `name` regardless of case, or -1.
int FindPortIndex(const QStringList &list, const QString &name);

// The name a system device is listed under. On Windows the name itself;
// elsewhere /dev/ttyS0..3 are COM1..COM4 (as Windows-compatibility layers
// name them) and every other device keeps its own name ("ttyUSB0").
QString PortNameForDevice(const QString &systemName);

// The device a listed name opens: on Windows the name itself; elsewhere
// COM1..COM4 are /dev/ttyS0..3, a full path opens as given and any other
// name is taken from /dev.
QString DevicePathForName(const QString &name);

}  // namespace vr8

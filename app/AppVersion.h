#pragma once
#include <QString>

namespace vr8 {

// Build stamp of this release; the splash window shows its date part.
inline constexpr char kBuildStamp[] = "2015-05-07 15:35:45";

// "1.10.001" for file version 1.1.0.1: major, ".", minor with the release
// number written straight after it, ".", build padded to three digits. Each
// number counts only with its low byte, as the version resource keeps them.
QString VersionText(quint16 major, quint16 minor, quint16 release, quint16 build);

// The program's own version (major.minor.release[.build]) in the form above.
QString ProgramVersionText();

// "2015-05-07": the first ten characters of the build stamp.
QString BuildDate();

}  // namespace vr8

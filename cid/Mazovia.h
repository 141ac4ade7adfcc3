#pragma once
#include <QByteArray>

namespace vr8 {

// The Polish code files are written in the Mazovia code page (a DOS page);
// the program reads text in Windows-1250. Only the eighteen Polish letters
// move; every other byte is kept as it is.
QByteArray MazoviaToCp1250(const QByteArray &bytes);

}  // namespace vr8

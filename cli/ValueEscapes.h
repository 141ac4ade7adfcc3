#pragma once
#include <QString>
#include <optional>

namespace vr8::cli {

// `show` prints one setting per line as "key = value", with " *" after a
// pending edit. A value may hold any byte of the device's memory, so the
// value is written with C-style escapes: the backslash as \\, line feed,
// carriage return and tab as \n, \r, \t, every other control character
// (below 0x20, and 0x7F) as \xHH. A value that itself ends in " *" has its
// star written as \x2A, so the pending mark stays unambiguous.
QString EscapeValue(const QString &value);

// What `set` takes: the same escapes back (\xHH in either case). Any other
// backslash sequence is refused: nothing is returned and `error` says why.
std::optional<QString> UnescapeValue(const QString &text, QString *error = nullptr);

}  // namespace vr8::cli

#pragma once
#include <QByteArray>
#include <QSettings>
#include <QString>

#include <optional>

namespace vr8 {

// The program's settings key, "Software\Kavlo\VR8J" of the current user: the
// registry key itself on Windows, an INI file with the same value names,
// types and layouts elsewhere. Every access creates the key when missing and
// never reports a failure: a key that cannot be used reads as empty.
// The key itself, for code that reads and writes its values directly.
QSettings OpenSettingsKey();

class SettingsStore {
public:
  static constexpr char kOrganisation[] = "Kavlo";
  static constexpr char kApplication[] = "VR8J";

  // A string value; empty when missing.
  QString ReadRegistryString(const QString &name) const;
  void WriteRegistryString(const QString &name, const QString &text);

  // A binary value as stored; nothing when missing or not binary.
  std::optional<QByteArray> ReadRegistryBytes(const QString &name) const;
  void WriteRegistryBytes(const QString &name, const QByteArray &bytes);
};

}  // namespace vr8

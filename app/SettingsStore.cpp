/*
 * Every call opens a fresh QSettings for the organisation and application names, so no handle is
 * kept between reads and writes.
 */
#include "app/SettingsStore.h"

namespace vr8 {

QSettings OpenSettingsKey() {
  return QSettings(QString::fromLatin1(SettingsStore::kOrganisation),
                   QString::fromLatin1(SettingsStore::kApplication));
}

QString SettingsStore::ReadRegistryString(const QString &name) const {
  const QVariant value = OpenSettingsKey().value(name);
  // A value stored under another type reads as an empty string rather than being converted.
  return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void SettingsStore::WriteRegistryString(const QString &name, const QString &text) {
  OpenSettingsKey().setValue(name, text);
}

std::optional<QByteArray> SettingsStore::ReadRegistryBytes(const QString &name) const {
  const QVariant value = OpenSettingsKey().value(name);
  // A string stored under this name yields nullopt, not its bytes.
  if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
  return value.toByteArray();
}

void SettingsStore::WriteRegistryBytes(const QString &name, const QByteArray &bytes) {
  OpenSettingsKey().setValue(name, bytes);
}

}  // namespace vr8

/*
 * Keeps the resource in a function-local static that starts as "PL" and is read or replaced
 * through two functions.
 */
#include "images/LanguageResource.h"

namespace vr8 {
namespace {

QString &current() {
  static QString resource = QStringLiteral("PL");
  return resource;
}

}  // namespace

QString LanguageResource() { return current(); }

void SetLanguageResource(const QString &resource) { current() = resource; }

bool IsEnglishResource(const QString &resource) {
  // The test is case-insensitive, so "en" and "ENX" both count as English.
  return resource.startsWith(QLatin1String("EN"), Qt::CaseInsensitive);
}

}  // namespace vr8

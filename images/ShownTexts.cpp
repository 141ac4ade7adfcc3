#include "images/ShownTexts.h"

#include <QCoreApplication>

namespace vr8 {

QString ShownText(const QString &polish) {
  if (polish.isEmpty()) return polish;
  return QCoreApplication::translate("Field", polish.toUtf8().constData());
}

QStringList ShownTexts(const QStringList &polish) {
  QStringList shown;
  shown.reserve(polish.size());
  for (const QString &text : polish) shown.append(ShownText(text));
  return shown;
}

}  // namespace vr8

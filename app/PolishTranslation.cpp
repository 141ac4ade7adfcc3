/*
 * Sets the Polish locale as default, then installs each Qt catalogue found for it; translators are
 * owned by `app`.
 */
#include "app/PolishTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vr8 {

bool InstallPolishTranslation(QCoreApplication &app) {
  const QLocale polish(QLocale::Polish, QLocale::Poland);
  QLocale::setDefault(polish);
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  bool baseLoaded = false;
  for (const char *catalogue : {"qtbase", "qtserialport"}) {
    auto *translator = new QTranslator(&app);
    // Looks in `folder` for files named from the catalogue, "_" and the locale.
    if (translator->load(polish, QLatin1String(catalogue), QStringLiteral("_"), folder)) {
      app.installTranslator(translator);
      if (QLatin1String(catalogue) == QLatin1String("qtbase")) baseLoaded = true;
    } else {
      // Deleted so a failed translator is not left attached to `app`.
      delete translator;
    }
  }
  // Only the base catalogue's result counts; a missing serial-port catalogue still returns true.
  return baseLoaded;
}

}  // namespace vr8

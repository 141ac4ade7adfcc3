/*
 * Picks and applies the program's interface language. ChooseLanguage ranks a recognised
 * command-line code over a recognised stored code over the system locale, and StoreLanguage writes
 * only a recognised code. InstallLanguage sets the language resource first and then installs
 * translators parented to the application. UninstallLanguage removes every QTranslator that is a
 * direct child of the application.
 */
#include "app/ProgramLanguage.h"

#include "app/PolishTranslation.h"
#include "app/SettingsStore.h"
#include "images/LanguageResource.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vr8 {

bool IsProgramLanguage(const QString &code) { return code == kPolish || code == kEnglish; }

QString ChooseLanguage(const QString &commandLine, const QString &stored, const QLocale &system) {
  // An unrecognised code falls through: ChooseLanguage("de", "en", a Polish locale) skips "de" and
  // returns the stored "en".
  if (IsProgramLanguage(commandLine)) return commandLine;
  if (IsProgramLanguage(stored)) return stored;
  return system.language() == QLocale::Polish ? kPolish : kEnglish;
}

QString StoredLanguage() { return SettingsStore().ReadRegistryString(kLanguageSetting); }

void StoreLanguage(const QString &code) {
  if (IsProgramLanguage(code)) SettingsStore().WriteRegistryString(kLanguageSetting, code);
}

QString LanguageResourceOf(const QString &code) {
  // Any code other than "en", including an empty or unknown one, maps to "PL".
  return code == kEnglish ? QStringLiteral("EN") : QStringLiteral("PL");
}

bool InstallLanguage(QCoreApplication &app, const QString &code) {
  SetLanguageResource(LanguageResourceOf(code));
  // Every code but "en" takes the Polish path, after the resource is already set, and returns what
  // that call reports.
  if (code != kEnglish) return InstallPolishTranslation(app);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  bool loaded = false;
  // The texts of the program, and the captions of the field maps.
  for (const char *catalogue : {":/i18n/vr8q2_en.qm", ":/i18n/vr8q2_fields_en.qm"}) {
    // Parenting to the application lets UninstallLanguage find it as a direct child, so a failed
    // load is deleted at once.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLatin1String(catalogue))) {
      app.installTranslator(translator);
      loaded = true;
    } else {
      delete translator;
    }
  }
  // True when at least one of the two catalogues loaded.
  return loaded;
}

void UninstallLanguage(QCoreApplication &app) {
  for (QTranslator *translator : app.findChildren<QTranslator *>(Qt::FindDirectChildrenOnly)) {
    app.removeTranslator(translator);
    delete translator;
  }
}

}  // namespace vr8

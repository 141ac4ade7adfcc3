#pragma once
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace vr8 {

// The program's two languages, as `--lang` and the settings name them.
inline const QString kPolish = QStringLiteral("pl");
inline const QString kEnglish = QStringLiteral("en");
// The settings value that keeps the installer's choice.
inline const QString kLanguageSetting = QStringLiteral("Language");

// Whether `code` is one of the program's languages.
bool IsProgramLanguage(const QString &code);

// The language to run in: the command line's, else the stored choice, else
// Polish on a Polish system and English on any other (the first start).
QString ChooseLanguage(const QString &commandLine, const QString &stored, const QLocale &system);

// The stored choice ("" when none is stored) and storing a new one; a new
// choice applies at the next start.
QString StoredLanguage();
void StoreLanguage(const QString &code);

// The language resource of a language: "PL" or "EN".
QString LanguageResourceOf(const QString &code);

// Installs the language: Polish loads Qt's Polish catalogues (message box
// buttons, file dialogs); English loads the program's English catalogues and
// leaves Qt's own texts in English. Sets the language resource, the default
// locale and returns whether the program's or Qt's catalogue was found.
bool InstallLanguage(QCoreApplication &app, const QString &code);
// Takes back every catalogue InstallLanguage installed (a switch in tests).
void UninstallLanguage(QCoreApplication &app);

}  // namespace vr8

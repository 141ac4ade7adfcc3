/*
 * Defines the link's user texts as plain C strings; QT_TRANSLATE_NOOP only marks them under the
 * context "LinkTexts" so the translation tools can collect them, and nothing is translated until
 * LinkText looks one up at the moment it is shown.
 */
#include "link/LinkTexts.h"

#include <QCoreApplication>

namespace vr8 {

const char *const kTextConnectionWith =
    QT_TRANSLATE_NOOP("LinkTexts", "Połaczenie z ");
const char *const kTextUnsupportedVersion =
    QT_TRANSLATE_NOOP("LinkTexts", "Program nie obsługuje tej wersji. ");
const char *const kTextUnsupportedType =
    QT_TRANSLATE_NOOP("LinkTexts", "Nieobsługiwany typ urzadzenia");
const char *const kTextWrongIdentifier =
    QT_TRANSLATE_NOOP("LinkTexts",
                      "Niezgodny identyfikator modułu.\r\r"
                      "Wpisz poprawny identyfikator lub przywróć ustawienia fabryczne modułu.");
const char *const kTextVersion =
    QT_TRANSLATE_NOOP("LinkTexts", "wersja: ");
const char *const kTextWriteAll =
    QT_TRANSLATE_NOOP("LinkTexts", "Q2+ Zapisać wszystko?");
const char *const kTextFactoryResetQuestion =
    QT_TRANSLATE_NOOP("LinkTexts", "Przywrócić ustawienia fabryczne modułu?");
const char *const kTextFactoryResetWarning =
    QT_TRANSLATE_NOOP("LinkTexts",
                      "Przywrócenie ustawienia fabrycznych skasuje wszystkie wprowadzone dane.\r"
                      "Kontynuować?");
const char *const kTextFactoryResetDone =
    QT_TRANSLATE_NOOP("LinkTexts", "Przywrócono ustawienia fabryczne.");
const char *const kTextEventsWaiting =
    QT_TRANSLATE_NOOP("LinkTexts",
                      "Moduł zgłasza obecność zdarzeń do wymonitorowania.\r"
                      "Przerwać łączność aby umożliwić przesłanie zdarzeń?");
const char *const kTextReleased =
    QT_TRANSLATE_NOOP("LinkTexts", "Połączenie zawieszone na czas monitorowania.");

// The context here must match the one in every QT_TRANSLATE_NOOP above;
// QCoreApplication::translate returns the source text itself when no installed translator has an
// entry, so a mismatch shows the untranslated text instead of failing.
QString LinkText(const char *text) { return QCoreApplication::translate("LinkTexts", text); }

}  // namespace vr8

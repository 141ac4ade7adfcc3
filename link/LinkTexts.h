#pragma once
#include <QCoreApplication>
#include <QString>

namespace vr8 {

// What the link says to the user, word for word. The texts are marked for
// translation here and translated where they are said (LinkText), so the
// command-line tool, which installs no translator, says them in Polish.

// Module identity.
inline constexpr const char *kTextConnectionWith = QT_TRANSLATE_NOOP("LinkTexts", "Połaczenie z ");
inline constexpr const char *kTextUnsupportedVersion =
    QT_TRANSLATE_NOOP("LinkTexts", "Program nie obsługuje tej wersji. ");
inline constexpr const char *kTextUnsupportedType = QT_TRANSLATE_NOOP("LinkTexts", "Nieobsługiwany typ urzadzenia");
inline constexpr const char *kTextWrongIdentifier = QT_TRANSLATE_NOOP(
    "LinkTexts",
    "Niezgodny identyfikator modułu.\r\r"
    "Wpisz poprawny identyfikator lub przywróć ustawienia fabryczne modułu.");
inline constexpr const char *kTextVersion = QT_TRANSLATE_NOOP("LinkTexts", "wersja: ");

// Module write and factory reset.
inline constexpr const char *kTextWriteAll = QT_TRANSLATE_NOOP("LinkTexts", "Q2+ Zapisać wszystko?");
inline constexpr const char *kTextFactoryResetQuestion =
    QT_TRANSLATE_NOOP("LinkTexts", "Przywrócić ustawienia fabryczne modułu?");
inline constexpr const char *kTextFactoryResetWarning = QT_TRANSLATE_NOOP(
    "LinkTexts",
    "Przywrócenie ustawienia fabrycznych skasuje wszystkie wprowadzone dane.\r"
    "Kontynuować?");
inline constexpr const char *kTextFactoryResetDone =
    QT_TRANSLATE_NOOP("LinkTexts", "Przywrócono ustawienia fabryczne.");

// Waiting events.
inline constexpr const char *kTextEventsWaiting = QT_TRANSLATE_NOOP(
    "LinkTexts",
    "Moduł zgłasza obecność zdarzeń do wymonitorowania.\r"
    "Przerwać łączność aby umożliwić przesłanie zdarzeń?");
inline constexpr const char *kTextReleased =
    QT_TRANSLATE_NOOP("LinkTexts", "Połączenie zawieszone na czas monitorowania.");

// One of the texts above in the program's language.
inline QString LinkText(const char *text) { return QCoreApplication::translate("LinkTexts", text); }

}  // namespace vr8

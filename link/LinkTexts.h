#pragma once

namespace vr8 {

// What the link says to the user, word for word.

// Module identity.
inline constexpr char kTextConnectionWith[] = "Połaczenie z ";
inline constexpr char kTextUnsupportedVersion[] = "Program nie obsługuje tej wersji. ";
inline constexpr char kTextUnsupportedType[] = "Nieobsługiwany typ urzadzenia";
inline constexpr char kTextWrongIdentifier[] =
    "Niezgodny identyfikator modułu.\r\r"
    "Wpisz poprawny identyfikator lub przywróć ustawienia fabryczne modułu.";
inline constexpr char kTextVersion[] = "wersja: ";

// Module write and factory reset.
inline constexpr char kTextWriteAll[] = "Q2+ Zapisać wszystko?";
inline constexpr char kTextFactoryResetQuestion[] = "Przywrócić ustawienia fabryczne modułu?";
inline constexpr char kTextFactoryResetWarning[] =
    "Przywrócenie ustawienia fabrycznych skasuje wszystkie wprowadzone dane.\r"
    "Kontynuować?";
inline constexpr char kTextFactoryResetDone[] = "Przywrócono ustawienia fabryczne.";

// Waiting events.
inline constexpr char kTextEventsWaiting[] =
    "Moduł zgłasza obecność zdarzeń do wymonitorowania.\r"
    "Przerwać łączność aby umożliwić przesłanie zdarzeń?";
inline constexpr char kTextReleased[] = "Połączenie zawieszone na czas monitorowania.";

}  // namespace vr8

/*
 * Maps an event's class, code and restore flag to its display text and its suffix kind. EventText
 * scans kRows in order for the first row matching the class and code, then takes that row's start
 * or restore cell. If no row matches, or the matching cell has no text, it falls back to
 * GenericText, which builds the coded fallback line. EventSuffixOf does not use the table: it
 * decides by class and code alone, plus the restore flag for class 2, so generic texts get
 * suffixes too. Descriptions are stored untranslated and translated on every call.
 */
#include "events/EventCodes.h"

#include "images/Accessors.h"

#include <QCoreApplication>

namespace vr8 {
namespace {

// One cell of the table: the kind letter and the description. A null text
// means the code has no text of its own and gets the generic one. The
// descriptions are only marked for translation here: they are translated
// where an event is decoded, so a program without a translator (the
// command-line tool) keeps them Polish.
struct Cell {
  // Becomes the first character of the returned text. A zero kind occurs only in kGeneric, whose
  // null text means the letter is never printed.
  char kind = 0;
  // A null text sends the lookup to GenericText even when the row exists.
  const char *text = nullptr;
};

// Only the first row with a given class and code is ever used, because the lookup loop returns or
// breaks at its first match.
struct Row {
  int eventClass;
  int code;
  Cell start;    // restore flag 0
  Cell restore;  // restore flag 1: the end of the condition
};

// Serves as the restore cell of rows whose condition has no end text, such as class 2 code 7.
constexpr Cell kGeneric{};

// Locking keeps its resource text's 13 trailing blanks; the decoder trims them.
const Row kRows[] = {
    // Class 0: alarms from the zones.
    {0, 0, {'A', QT_TRANSLATE_NOOP("EventCodes", "Alarm z linii włamaniowej")},
     {'A', QT_TRANSLATE_NOOP("EventCodes", "Koniec naruszenia linii")}},
    {0, 1, {'A', QT_TRANSLATE_NOOP("EventCodes", "Alarm z linii wewnętrznej")},
     {'A', QT_TRANSLATE_NOOP("EventCodes", "Koniec naruszenia linii")}},
    {0, 2, {'A', QT_TRANSLATE_NOOP("EventCodes", "Alarm z linii wejście/wyjście")},
     {'A', QT_TRANSLATE_NOOP("EventCodes", "Koniec naruszenia linii")}},
    {0, 3, {'A', QT_TRANSLATE_NOOP("EventCodes", "Alarm napadowy cichy")},
     {'A', QT_TRANSLATE_NOOP("EventCodes", "Koniec alarmu napadowego")}},
    {0, 4, {'A', QT_TRANSLATE_NOOP("EventCodes", "Alarm napadowy głośny")},
     {'A', QT_TRANSLATE_NOOP("EventCodes", "Koniec alarmu napadowego")}},
    {0, 5, {'A', QT_TRANSLATE_NOOP("EventCodes", "Alarm 24h - pożar")},
     {'A', QT_TRANSLATE_NOOP("EventCodes", "Koniec naruszenia linii")}},
    {0, 6, {'A', QT_TRANSLATE_NOOP("EventCodes", "Alarm 24h - sabotaż")},
     {'A', QT_TRANSLATE_NOOP("EventCodes", "Koniec naruszenia linii")}},
    {0, 7, {'A', QT_TRANSLATE_NOOP("EventCodes", "Alarm - sabotaż czujki")},
     {'A', QT_TRANSLATE_NOOP("EventCodes", "Koniec sabotażu czujki")}},
    // Class 1: arming, clearing and keypad alarms.
    {1, 0, {'C', QT_TRANSLATE_NOOP("EventCodes", "Szybkie załączenie czuwania")},
     {'C', QT_TRANSLATE_NOOP("EventCodes", "Szybkie załączenie czuwania")}},
    {1, 1, {'C', QT_TRANSLATE_NOOP("EventCodes", "Wyłączenie czuwania")},
     {'C', QT_TRANSLATE_NOOP("EventCodes", "Załączenie czuwania")}},
    {1, 2, {'C', QT_TRANSLATE_NOOP("EventCodes", "Wyłączenie czuwania (wejście)")},
     {'C', QT_TRANSLATE_NOOP("EventCodes", "Załączenie czuwania (wejście)")}},
    {1, 3, {'C', QT_TRANSLATE_NOOP("EventCodes", "Skasowanie alarmu")},
     kGeneric},
    {1, 4, {'A', QT_TRANSLATE_NOOP("EventCodes", "Alarm - przymus")},
     kGeneric},
    {1, 5, {'A', QT_TRANSLATE_NOOP("EventCodes", "Alarm - 3 błędne hasła")},
     kGeneric},
    {1, 6, {'A', QT_TRANSLATE_NOOP("EventCodes", "Alarm MED  (z klaw.)")},
     kGeneric},
    {1, 7, {'A', QT_TRANSLATE_NOOP("EventCodes", "Alarm - sabotaż klawiatury")},
     {'A', QT_TRANSLATE_NOOP("EventCodes", "Koniec sabotażu klawiatury")}},
    // Class 2: troubles and system events.
    {2, 0, {'T', QT_TRANSLATE_NOOP("EventCodes", "Awaria zasilania AC")},
     {'T', QT_TRANSLATE_NOOP("EventCodes", "Koniec awarii zasilania AC")}},
    {2, 1, {'T', QT_TRANSLATE_NOOP("EventCodes", "Awaria akumulatora")},
     {'T', QT_TRANSLATE_NOOP("EventCodes", "Koniec awarii akumulatora")}},
    {2, 2, {'T', QT_TRANSLATE_NOOP("EventCodes", "Uszkodzenie bezpiecznika")},
     {'T', QT_TRANSLATE_NOOP("EventCodes", "Bezpiecznik sprawny")}},
    {2, 3, {'T', QT_TRANSLATE_NOOP("EventCodes", "Uszkodzenie syreny OUT1")},
     {'T', QT_TRANSLATE_NOOP("EventCodes", "Syrena OUT1 sprawna")}},
    {2, 4, {'T', QT_TRANSLATE_NOOP("EventCodes", "Uszkodzenie szyny manipulatorów")},
     {'T', QT_TRANSLATE_NOOP("EventCodes", "Szyna manip. sprawna")}},
    {2, 5, {'T', QT_TRANSLATE_NOOP("EventCodes", "Problemy z monitorowaniem ")},
     {'T', QT_TRANSLATE_NOOP("EventCodes", "Monitorowanie sprawne")}},
    {2, 6, {'F', QT_TRANSLATE_NOOP("EventCodes", "Program. zegara RTC")},
     {'T', QT_TRANSLATE_NOOP("EventCodes", "Problem z zegarem RTC")}},
    {2, 7, {'T', QT_TRANSLATE_NOOP("EventCodes", "Restart centrali")},
     kGeneric},
    {2, 8, {' ', QT_TRANSLATE_NOOP("EventCodes", "Wykonanie oddzwonienia")},
     kGeneric},
    {2, 9, {' ', QT_TRANSLATE_NOOP("EventCodes", "Pomyślny downloading")},
     kGeneric},
    {2, 10, {' ', QT_TRANSLATE_NOOP("EventCodes", "Nieudany downloading")},
     kGeneric},
    {2, 11, {' ', QT_TRANSLATE_NOOP("EventCodes", "Transmisja testowa")},
     kGeneric},
    {2, 12, {'F', QT_TRANSLATE_NOOP("EventCodes", "Start trybu serwisowego")},
     kGeneric},
    {2, 13, {'F', QT_TRANSLATE_NOOP("EventCodes", "Koniec trybu serwisowego")},
     kGeneric},
    {2, 15, {'T', QT_TRANSLATE_NOOP("EventCodes", "Problem z linią tel.")},
     {'T', QT_TRANSLATE_NOOP("EventCodes", "Linia tel. sprawna")}},
    {2, 16, {'T', QT_TRANSLATE_NOOP("EventCodes", "Brak modułu GPRS")},
     {'T', QT_TRANSLATE_NOOP("EventCodes", "Modułu GPRS obecny")}},
    {2, 17, {'T', QT_TRANSLATE_NOOP("EventCodes", "Problem z monit. GPRS")},
     {'T', QT_TRANSLATE_NOOP("EventCodes", "Monit. GPRS OK.")}},
    {2, 18, {'T', QT_TRANSLATE_NOOP("EventCodes", "Podmiana modułu GPRS")},
     kGeneric},
    {2, 31, {'F', QT_TRANSLATE_NOOP("EventCodes", "Start fabryczny")},
     kGeneric},
    // Class 3: line locking and remote arming ("wyłącznie"/"załącznie" are
    // the panel's own spelling).
    {3, 0, {'C', QT_TRANSLATE_NOOP("EventCodes", "Zablokowanie linii             ")},
     {'C', QT_TRANSLATE_NOOP("EventCodes", "Odblokowanie linii             ")}},
    {3, 1, {'C', QT_TRANSLATE_NOOP("EventCodes", "Zdalne wyłącznie czuwania")},
     {'C', QT_TRANSLATE_NOOP("EventCodes", "Zdalne załącznie czuwania")}},
};

// Built from the kind letter "O", the translated word, the class in two binary digits, "/", the
// code through ByteToHex, and a restore marker. For example, class 2 with restore set gives "O* "
// + translated word + ": 10/" + ByteToHex(code) + " * RESTORE *".
QString GenericText(int eventClass, int code, bool restore) {
  // Pads class 1's "1" to "01". A record's class has only two bits, so two digits always suffice
  // for decoded events.
  const QString classBits = QString::number(eventClass, 2).rightJustified(2, u'0');
  return QStringLiteral("O* ") + QCoreApplication::translate("EventCodes", "KOD") + QStringLiteral(": ") +
         classBits + u'/' + ByteToHex(quint32(code)) +
         (restore ? QStringLiteral(" * RESTORE *") : QStringLiteral(" * "));
}

}  // namespace

// Uses the context "EventCodes", the same context QT_TRANSLATE_NOOP marks in the table, so the
// marked strings are found by the translator.
QString EventText(int eventClass, int code, bool restore) {
  for (const Row &row : kRows) {
    if (row.eventClass != eventClass || row.code != code) continue;
    const Cell &cell = restore ? row.restore : row.start;
    // Break rather than continue: a matching row with an empty cell ends the search and yields the
    // generic text. For example, class 1 code 3 with restore set gives the generic line.
    if (!cell.text) break;
    return QChar(cell.kind) + QCoreApplication::translate("EventCodes", cell.text);
  }
  return GenericText(eventClass, code, restore);
}

// Depends only on its arguments. Unknown codes still get a suffix, e.g. every class 0 code gets a
// zone suffix.
EventSuffix EventSuffixOf(int eventClass, int code, bool restore) {
  switch (eventClass) {
    case 0:
      return EventSuffix::Zone;
    case 1:
      // In class 1, code 2 names a zone and codes 1 and 3 name a user. Codes 0 and 4 to 7 have no
      // suffix.
      if (code == 2) return EventSuffix::Zone;
      if (code == 1 || code == 3) return EventSuffix::User;
      return EventSuffix::None;
    case 2:
      // Only the clock being set names who did it; its restore is a clock fault.
      return code == 6 && !restore ? EventSuffix::User : EventSuffix::None;
    case 3:
      // Code 0 takes the locking suffix, whose text the decoder trims before padding. Code 1 names
      // a user.
      if (code == 0) return EventSuffix::LockedZone;
      if (code == 1) return EventSuffix::User;
      return EventSuffix::None;
    // Never reached from a decoded record, whose class has only two bits. It covers any other
    // caller's values.
    default:
      return EventSuffix::None;
  }
}

}  // namespace vr8

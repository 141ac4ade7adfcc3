#include "events/EventCodes.h"

#include "images/Accessors.h"

namespace vr8 {
namespace {

// One cell of the table: the kind letter and the description. A null text
// means the code has no text of its own and gets the generic one.
struct Cell {
  char kind = 0;
  const char *text = nullptr;
};

struct Row {
  int eventClass;
  int code;
  Cell start;    // restore flag 0
  Cell restore;  // restore flag 1: the end of the condition
};

constexpr Cell kGeneric{};

// Locking keeps its resource text's 13 trailing blanks; the decoder trims them.
const Row kRows[] = {
    // Class 0: alarms from the zones.
    {0, 0, {'A', "Alarm z linii włamaniowej"}, {'A', "Koniec naruszenia linii"}},
    {0, 1, {'A', "Alarm z linii wewnętrznej"}, {'A', "Koniec naruszenia linii"}},
    {0, 2, {'A', "Alarm z linii wejście/wyjście"}, {'A', "Koniec naruszenia linii"}},
    {0, 3, {'A', "Alarm napadowy cichy"}, {'A', "Koniec alarmu napadowego"}},
    {0, 4, {'A', "Alarm napadowy głośny"}, {'A', "Koniec alarmu napadowego"}},
    {0, 5, {'A', "Alarm 24h - pożar"}, {'A', "Koniec naruszenia linii"}},
    {0, 6, {'A', "Alarm 24h - sabotaż"}, {'A', "Koniec naruszenia linii"}},
    {0, 7, {'A', "Alarm - sabotaż czujki"}, {'A', "Koniec sabotażu czujki"}},
    // Class 1: arming, clearing and keypad alarms.
    {1, 0, {'C', "Szybkie załączenie czuwania"}, {'C', "Szybkie załączenie czuwania"}},
    {1, 1, {'C', "Wyłączenie czuwania"}, {'C', "Załączenie czuwania"}},
    {1, 2, {'C', "Wyłączenie czuwania (wejście)"}, {'C', "Załączenie czuwania (wejście)"}},
    {1, 3, {'C', "Skasowanie alarmu"}, kGeneric},
    {1, 4, {'A', "Alarm - przymus"}, kGeneric},
    {1, 5, {'A', "Alarm - 3 błędne hasła"}, kGeneric},
    {1, 6, {'A', "Alarm MED  (z klaw.)"}, kGeneric},
    {1, 7, {'A', "Alarm - sabotaż klawiatury"}, {'A', "Koniec sabotażu klawiatury"}},
    // Class 2: troubles and system events.
    {2, 0, {'T', "Awaria zasilania AC"}, {'T', "Koniec awarii zasilania AC"}},
    {2, 1, {'T', "Awaria akumulatora"}, {'T', "Koniec awarii akumulatora"}},
    {2, 2, {'T', "Uszkodzenie bezpiecznika"}, {'T', "Bezpiecznik sprawny"}},
    {2, 3, {'T', "Uszkodzenie syreny OUT1"}, {'T', "Syrena OUT1 sprawna"}},
    {2, 4, {'T', "Uszkodzenie szyny manipulatorów"}, {'T', "Szyna manip. sprawna"}},
    {2, 5, {'T', "Problemy z monitorowaniem "}, {'T', "Monitorowanie sprawne"}},
    {2, 6, {'F', "Program. zegara RTC"}, {'T', "Problem z zegarem RTC"}},
    {2, 7, {'T', "Restart centrali"}, kGeneric},
    {2, 8, {' ', "Wykonanie oddzwonienia"}, kGeneric},
    {2, 9, {' ', "Pomyślny downloading"}, kGeneric},
    {2, 10, {' ', "Nieudany downloading"}, kGeneric},
    {2, 11, {' ', "Transmisja testowa"}, kGeneric},
    {2, 12, {'F', "Start trybu serwisowego"}, kGeneric},
    {2, 13, {'F', "Koniec trybu serwisowego"}, kGeneric},
    {2, 15, {'T', "Problem z linią tel."}, {'T', "Linia tel. sprawna"}},
    {2, 16, {'T', "Brak modułu GPRS"}, {'T', "Modułu GPRS obecny"}},
    {2, 17, {'T', "Problem z monit. GPRS"}, {'T', "Monit. GPRS OK."}},
    {2, 18, {'T', "Podmiana modułu GPRS"}, kGeneric},
    {2, 31, {'F', "Start fabryczny"}, kGeneric},
    // Class 3: line locking and remote arming ("wyłącznie"/"załącznie" are
    // the panel's own spelling).
    {3, 0, {'C', "Zablokowanie linii             "}, {'C', "Odblokowanie linii             "}},
    {3, 1, {'C', "Zdalne wyłącznie czuwania"}, {'C', "Zdalne załącznie czuwania"}},
};

QString GenericText(int eventClass, int code, bool restore) {
  const QString classBits = QString::number(eventClass, 2).rightJustified(2, u'0');
  return QStringLiteral("O* KOD: ") + classBits + u'/' + ByteToHex(quint32(code)) +
         (restore ? QStringLiteral(" * RESTORE *") : QStringLiteral(" * "));
}

}  // namespace

QString EventText(int eventClass, int code, bool restore) {
  for (const Row &row : kRows) {
    if (row.eventClass != eventClass || row.code != code) continue;
    const Cell &cell = restore ? row.restore : row.start;
    if (!cell.text) break;
    return QChar(cell.kind) + QString::fromUtf8(cell.text);
  }
  return GenericText(eventClass, code, restore);
}

EventSuffix EventSuffixOf(int eventClass, int code, bool restore) {
  switch (eventClass) {
    case 0:
      return EventSuffix::Zone;
    case 1:
      if (code == 2) return EventSuffix::Zone;
      if (code == 1 || code == 3) return EventSuffix::User;
      return EventSuffix::None;
    case 2:
      // Only the clock being set names who did it; its restore is a clock fault.
      return code == 6 && !restore ? EventSuffix::User : EventSuffix::None;
    case 3:
      if (code == 0) return EventSuffix::LockedZone;
      if (code == 1) return EventSuffix::User;
      return EventSuffix::None;
    default:
      return EventSuffix::None;
  }
}

}  // namespace vr8

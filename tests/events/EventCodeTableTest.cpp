/*
 * Checks the event decoder against the panel's whole event table. Each listed cell must decode to
 * its own text, and every other class, code and restore combination a record can hold must decode
 * to the generic code text. Records come from MakeRecord, dated 5/03 22:05, and are decoded
 * against a panel image that names its inputs and users. Source 2 is used wherever the code
 * allows, since only then is a zone or user suffix expected. A second test shows that class 2 code
 * 6 keeps its source bits.
 */
#include "events/EventDecoder.h"
#include "EventTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

using namespace vr8;
using namespace vr8::test;

namespace {

// What follows the text part, for source 2.
enum Suffix { None, Zone, User, Locked };

// One table cell, keyed by class, code and restore flag; textPart starts with the kind letter (A,
// C, T, F, O or a blank) and is what the decoder prints before any suffix.
struct Cell {
  int eventClass;
  int code;
  bool restore;
  const char *textPart;
  Suffix suffix;
};

// Every cell of the panel's event table that has a text of its own.
const Cell kCells[] = {
    {0, 0, false, "AAlarm z linii włamaniowej", Zone},
    {0, 0, true, "AKoniec naruszenia linii", Zone},
    {0, 1, false, "AAlarm z linii wewnętrznej", Zone},
    {0, 1, true, "AKoniec naruszenia linii", Zone},
    {0, 2, false, "AAlarm z linii wejście/wyjście", Zone},
    {0, 2, true, "AKoniec naruszenia linii", Zone},
    {0, 3, false, "AAlarm napadowy cichy", Zone},
    {0, 3, true, "AKoniec alarmu napadowego", Zone},
    {0, 4, false, "AAlarm napadowy głośny", Zone},
    {0, 4, true, "AKoniec alarmu napadowego", Zone},
    {0, 5, false, "AAlarm 24h - pożar", Zone},
    {0, 5, true, "AKoniec naruszenia linii", Zone},
    {0, 6, false, "AAlarm 24h - sabotaż", Zone},
    {0, 6, true, "AKoniec naruszenia linii", Zone},
    {0, 7, false, "AAlarm - sabotaż czujki", Zone},
    {0, 7, true, "AKoniec sabotażu czujki", Zone},
    {1, 0, false, "CSzybkie załączenie czuwania", None},
    {1, 0, true, "CSzybkie załączenie czuwania", None},
    {1, 1, false, "CWyłączenie czuwania", User},
    {1, 1, true, "CZałączenie czuwania", User},
    {1, 2, false, "CWyłączenie czuwania (wejście)", Zone},
    {1, 2, true, "CZałączenie czuwania (wejście)", Zone},
    {1, 3, false, "CSkasowanie alarmu", User},
    {1, 3, true, "O* KOD: 01/03 * RESTORE *", User},
    {1, 4, false, "AAlarm - przymus", None},
    {1, 4, true, "O* KOD: 01/04 * RESTORE *", None},
    {1, 5, false, "AAlarm - 3 błędne hasła", None},
    {1, 5, true, "O* KOD: 01/05 * RESTORE *", None},
    {1, 6, false, "AAlarm MED  (z klaw.)", None},
    {1, 6, true, "O* KOD: 01/06 * RESTORE *", None},
    {1, 7, false, "AAlarm - sabotaż klawiatury", None},
    {1, 7, true, "AKoniec sabotażu klawiatury", None},
    {2, 0, false, "TAwaria zasilania AC", None},
    {2, 0, true, "TKoniec awarii zasilania AC", None},
    {2, 1, false, "TAwaria akumulatora", None},
    {2, 1, true, "TKoniec awarii akumulatora", None},
    {2, 2, false, "TUszkodzenie bezpiecznika", None},
    {2, 2, true, "TBezpiecznik sprawny", None},
    {2, 3, false, "TUszkodzenie syreny OUT1", None},
    {2, 3, true, "TSyrena OUT1 sprawna", None},
    {2, 4, false, "TUszkodzenie szyny manipulatorów", None},
    {2, 4, true, "TSzyna manip. sprawna", None},
    {2, 5, false, "TProblemy z monitorowaniem ", None},
    {2, 5, true, "TMonitorowanie sprawne", None},
    {2, 6, false, "FProgram. zegara RTC", User},
    {2, 6, true, "TProblem z zegarem RTC", None},
    {2, 7, false, "TRestart centrali", None},
    {2, 7, true, "O* KOD: 10/07 * RESTORE *", None},
    {2, 8, false, " Wykonanie oddzwonienia", None},
    {2, 9, false, " Pomyślny downloading", None},
    {2, 10, false, " Nieudany downloading", None},
    {2, 11, false, " Transmisja testowa", None},
    {2, 12, false, "FStart trybu serwisowego", None},
    {2, 13, false, "FKoniec trybu serwisowego", None},
    {2, 15, false, "TProblem z linią tel.", None},
    {2, 15, true, "TLinia tel. sprawna", None},
    {2, 16, false, "TBrak modułu GPRS", None},
    {2, 16, true, "TModułu GPRS obecny", None},
    {2, 17, false, "TProblem z monit. GPRS", None},
    {2, 17, true, "TMonit. GPRS OK.", None},
    {2, 18, false, "TPodmiana modułu GPRS", None},
    {2, 19, false, "O* KOD: 10/13 * ", None},
    {2, 31, false, "FStart fabryczny", None},
    {2, 31, true, "O* KOD: 10/1F * RESTORE *", None},
    {3, 0, false, "CZablokowanie linii", Locked},
    {3, 0, true, "COdblokowanie linii", Locked},
    {3, 1, false, "CZdalne wyłącznie czuwania", User},
    {3, 1, true, "CZdalne załącznie czuwania", User},
};

// The generic text, written out independently of the decoder.
QString Generic(int eventClass, int code, bool restore) {
  // Classes 0-3 are written as two binary digits.
  static const char *const kClassBits[] = {"00", "01", "10", "11"};
  // toUpper runs before the restore argument, so it only uppercases the hex code. Class 2, code
  // 31, restored gives O* KOD: 10/1F * RESTORE *, and class 2, code 19, not restored gives O* KOD:
  // 10/13 * with its trailing blank.
  return QString("O* KOD: %1/%2 * %3")
      .arg(kClassBits[eventClass])
      .arg(code, 2, 16, QChar(u'0'))
      .toUpper()
      .arg(restore ? "RESTORE *" : "");
}

QString Expected(const QString &textPart, Suffix suffix, const Image &image) {
  switch (suffix) {
    case Zone:
    // Zone and Locked both name input 2 because every cell carrying them is decoded with source 2;
    // the text part is padded to 30 columns before the suffix.
    case Locked: return textPart.leftJustified(30, u' ') + "- W2: " + LoadName(image, kInputNames, 2);
    case User: return textPart.leftJustified(30, u' ') + "- U2: " + LoadName(image, kUserNames, 2);
    case None: break;
  }
  // Without a suffix the text part comes back unpadded.
  return textPart;
}

// Class 2 borrows the source's low bits for its code; source 2 fits only
// codes 16-23 (bits 4-3 = 10) and code 6, whose bits 2-0 keep it code 6.
int SourceFor(int eventClass, int code) {
  // For example, code 17 gives source 2, code 5 source 0 and code 31 source 3; the other classes,
  // and class 2 code 6, get source 2.
  return eventClass == 2 && code != 6 ? code >> 3 : 2;
}

}  // namespace

TEST(EventCodeTable, EveryCellDecodesToItsText) {
  const Image image = NamedPanelImage();
  std::set<std::tuple<int, int, bool>> listed;
  for (const Cell &c : kCells) {
    SCOPED_TRACE(testing::Message() << c.eventClass << "/" << c.code << "/" << c.restore);
    listed.insert({c.eventClass, c.code, c.restore});
    // Class 2 cells given a source other than 2, such as 2/0 with source 0, are compared with the
    // bare text part.
    const int source = SourceFor(c.eventClass, c.code);
    const QString line = DecodeEvent(MakeRecord(c.eventClass, c.code, c.restore, source), image);
    if (source == 2) EXPECT_EQ(line, " 5/03 22:05 " + Expected(c.textPart, c.suffix, image));
    else EXPECT_EQ(line, " 5/03 22:05 " + QString(c.textPart));
  }
  // Every other cell that can occur is generic and has no suffix.
  for (int eventClass = 0; eventClass < 4; ++eventClass) {
    // Class 2 codes span five bits (0-31), the other classes three (0-7).
    const int codes = eventClass == 2 ? 32 : 8;
    for (int code = 0; code < codes; ++code) {
      // These bit patterns decode as code 6 with source 1, 2 or 3, so no record holds them as
      // codes.
      if (eventClass == 2 && (code & 7) == 6 && code != 6) continue;  // 14, 22, 30
      for (bool restore : {false, true}) {
        // The cells checked above are skipped; the rest must decode to Generic with no suffix,
        // even at source 2.
        if (listed.count({eventClass, code, restore})) continue;
        SCOPED_TRACE(testing::Message() << eventClass << "/" << code << "/" << restore);
        const EventRecord r = MakeRecord(eventClass, code, restore, SourceFor(eventClass, code));
        EXPECT_EQ(DecodeEvent(r, image), " 5/03 22:05 " + Generic(eventClass, code, restore));
      }
    }
  }
}

TEST(EventCodeTable, ClassTwoCodesNeverSeeSixInTheirLowBits) {
  // 14 (01110), 22 (10110) and 30 (11110) are code 6 with sources 1, 2 and 3.
  const Image image = NamedPanelImage();
  for (int source : {1, 2, 3}) {
    // Byte 3 becomes 0x0E, 0x16 and 0x1E, and the decoder reads code 6 from bits 2-0 and the
    // source from bits 7-3.
    EventRecord r = MakeRecord(2, 6, false, source);
    EXPECT_EQ(r.code(), 6);
    EXPECT_EQ(r.source(), source);
    // The user suffix carries that source, so sources 1 and 3 show as users 1 and 3 rather than as
    // part of the code.
    EXPECT_TRUE(DecodeEvent(r, image).contains(QString("- U%1: ").arg(source)));
  }
}

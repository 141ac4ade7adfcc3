#include "events/EventDecoder.h"
#include "EventTestSupport.h"

#include <gtest/gtest.h>

using namespace vr8;
using namespace vr8::test;

namespace {

EventRecord Bytes(quint8 b0, quint8 b1, quint8 b2, quint8 b3) {
  EventRecord r;
  r.bytes = {b0, b1, b2, b3};
  return r;
}

// "??/" would be read as a trigraph.
constexpr const char *kUnknownDateTime = "?\?/?? ??:??";

QString Pad30(const QString &text) { return text.leftJustified(30, u' '); }

}  // namespace

TEST(DecodeEvent, BurglaryAlarmFromZoneOne) {
  const Image image = NamedPanelImage();
  EXPECT_EQ(DecodeEvent(Bytes(0x35, 0x2D, 0x05, 0x08), image),
            " 5/03 22:05 AAlarm z linii włamaniowej    - W1: Wejście 1       ");
}

TEST(DecodeEvent, EmptySlotIsAMemoryDiscontinuity) {
  EXPECT_EQ(DecodeEvent(EventRecord{}, NamedPanelImage()),
            "             NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ ");
}

TEST(DecodeEvent, DateAndTimeFields) {
  const struct {
    quint8 b0, b1, b2;
    const char *dateTime;
  } cases[] = {
      {0x35, 0x2D, 0x05, " 5/03 22:05"},  // 1325 minutes
      {0x11, 0xA9, 0x1F, "31/01  7:05"},  // 425 minutes, the hour blank-padded
      {0xC0, 0x00, 0x01, " 1/12  0:00"},
      {0x35, 0x9F, 0x0A, "10/03 23:59"},  // 1439, the last minute of the day
      {0x05, 0x2D, 0x05, kUnknownDateTime},  // month 0
      {0xD5, 0x2D, 0x05, kUnknownDateTime},  // month 13
      {0xF5, 0x2D, 0x05, kUnknownDateTime},  // month 15
      {0x35, 0x2D, 0x00, kUnknownDateTime},  // day 0
      {0x35, 0xA0, 0x05, kUnknownDateTime},  // 1440 minutes
      {0x3F, 0xFF, 0x05, kUnknownDateTime},  // 4095 minutes
  };
  const Image image = NamedPanelImage();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.dateTime);
    // The text part is decoded whatever the date says.
    EXPECT_EQ(DecodeEvent(Bytes(c.b0, c.b1, c.b2, 0x10), image),
              QString(c.dateTime) + " AAlarm z linii włamaniowej    - W2: Wejście 2       ");
  }
}

TEST(DecodeEvent, ClassTwoCodeSixKeepsItsSourceNumber) {
  // Byte 3 = 0x16: bits 2-0 are 6, so the code is 6 and bits 7-3 are user 2.
  const Image image = NamedPanelImage();
  EXPECT_EQ(DecodeEvent(Bytes(0x35, 0x2D, 0x45, 0x16), image),
            " 5/03 22:05 " + Pad30("FProgram. zegara RTC") + "- U2: Użytkownik 2    ");
  EXPECT_EQ(DecodeEvent(Bytes(0x35, 0x2D, 0xC5, 0x16), image),
            " 5/03 22:05 TProblem z zegarem RTC");
}

TEST(DecodeEvent, ZoneAndUserSuffixes) {
  const Image image = NamedPanelImage();
  const QString zone6 = LoadName(image, kInputNames, 6);  // past the five inputs
  const struct {
    int eventClass, code;
    bool restore;
    int source;
    QString textPart;
  } cases[] = {
      {0, 3, false, 6, Pad30("AAlarm napadowy cichy") + "- z manipulatora"},
      {0, 7, true, 5, Pad30("AKoniec sabotażu czujki") + "- W5: Wejście 5       "},
      {1, 2, false, 3, Pad30("CWyłączenie czuwania (wejście)") + "- W3: Wejście 3       "},
      {1, 2, true, 6, "CZałączenie czuwania (wejście)- z manipulatora"},  // exactly 30
      {0, 2, false, 4, "AAlarm z linii wejście/wyjście- W4: Wejście 4       "},
      {1, 1, false, 3, Pad30("CWyłączenie czuwania") + "- U3: Użytkownik 3    "},
      {1, 1, true, 6, Pad30("CZałączenie czuwania") + "- U : Użytkownik 6    "},
      {1, 3, false, 7, Pad30("CSkasowanie alarmu") + "- U : Serwis"},
      {1, 3, false, 8, Pad30("CSkasowanie alarmu") + "- wejście"},
      {1, 1, false, 8, Pad30("CWyłączenie czuwania")},  // entry, but not code 3
      {1, 3, true, 2, Pad30("O* KOD: 01/03 * RESTORE *") + "- U2: Użytkownik 2    "},
      {3, 1, false, 4, Pad30("CZdalne wyłącznie czuwania") + "- U4: Użytkownik 4    "},
      {3, 1, true, 7, Pad30("CZdalne załącznie czuwania") + "- U : Serwis"},
      // Line locking: the text is trimmed of its blanks; source 6 is just zone 6.
      {3, 0, false, 6, Pad30("CZablokowanie linii") + "- W6: " + zone6},
      {3, 0, true, 1, Pad30("COdblokowanie linii") + "- W1: Wejście 1       "},
      {1, 0, false, 6, "CSzybkie załączenie czuwania"},  // no suffix at all
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.textPart.toStdString());
    EXPECT_EQ(DecodeEvent(MakeRecord(c.eventClass, c.code, c.restore, c.source), image),
              " 5/03 22:05 " + c.textPart);
  }
}

TEST(DecodeEvent, NamesAreReadFromTheImageAsTheyAreNow) {
  Image image = NamedPanelImage();
  const EventRecord alarm = MakeRecord(0, 0, false, 2);
  StoreName(image, kInputNames, 2, "Garaż");
  EXPECT_TRUE(DecodeEvent(alarm, image).endsWith("- W2: Garaż           "));
  // Bytes below 32 are left out of a name.
  image[kInputNames + 16 + 1] = 0x01;
  EXPECT_TRUE(DecodeEvent(alarm, image).endsWith("- W2: Graż           "));
}

TEST(EventPage, SlotTextShowsOffsetAndBytes) {
  EXPECT_EQ(EventSlotText({Bytes(0x35, 0x2D, 0x05, 0x08), 0x7FC}), "07FC 35 2D 05 08 ");
  EXPECT_EQ(EventSlotText({Bytes(0, 0, 0, 0), 0x400}), "0400 00 00 00 00 ");
}

TEST(EventPage, DescriptionColourFollowsTheKindLetter) {
  const std::pair<char16_t, quint32> cases[] = {
      {u'A', 0xFF0000}, {u'C', 0x00FF00}, {u'T', 0xFFFF00}, {u'F', 0xFFFFFF},
      {u'O', 0x00FFFF}, {u' ', 0xC0C0C0}, {u'N', 0xC0C0C0},
  };
  for (auto [kind, rgb] : cases) EXPECT_EQ(EventKindColourRgb(QChar(kind)), rgb) << char(kind);
}

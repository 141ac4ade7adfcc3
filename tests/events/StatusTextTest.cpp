/*
 * Checks how panel and module status frames become strip text, colours and hints. It covers which
 * state bit names the panel state, how the two trouble bytes are merged, and the identity line
 * built from the name and serial. It also checks the views that DecodePanelStatus and
 * DecodeModuleStatus return for connected, disconnected and short input. The helpers below put
 * bytes at the offsets the decoders read, so each test sets only the bytes it is about.
 */
#include "events/ModuleStatus.h"
#include "events/PanelStatus.h"
#include "events/StatusColours.h"

#include <gtest/gtest.h>

using namespace vr8;

namespace {

// A panel status record: name, serial 01..08, state and trouble bytes.
QByteArray PanelRecord(quint8 state, quint8 trouble1, quint8 trouble2) {
  // Thirty-six bytes cover offsets 0..35; byte 0 is the connected flag, which the disconnected
  // test clears to 0.
  QByteArray r(36, '\0');
  r[0] = 1;
  // Serial bytes 4..11 hold 1..8, which is why the identity line ends in "SN:0102030405060708".
  for (int i = 0; i < 8; ++i) r[4 + i] = char(i + 1);
  // The name is exactly 21 characters, so replacing 21 bytes at 12..32 keeps the record at 36
  // bytes and leaves 33..35 for state and troubles.
  r.replace(12, 21, QByteArray("VR-8 ver 2.1 Kowalski"));
  r[33] = char(state);
  r[34] = char(trouble1);
  r[35] = char(trouble2);
  return r;
}

// A module status text of 15 bytes with the GSM and supply bytes (12th, 13th).
QByteArray ModuleStatusBytes(quint8 gsm, quint8 supply) {
  // Only indices 11 and 12 matter; the rest is filler. Fifteen is also the shortest length the
  // decoder treats as a present module, as the last test shows.
  QByteArray s(15, 'x');
  s[11] = char(gsm);
  s[12] = char(supply);
  return s;
}

}  // namespace

// The bits are tested in the order of the single-bit rows, and each later match overwrites the
// text. For 0x4A (bits 1, 3 and 6), bit 6 comes last and wins. Bit 7 has no text.
TEST(PanelStatus, StateTextTheLastMatchingBitWins) {
  const std::pair<quint8, const char *> cases[] = {
      {0x00, ""},           {0x80, ""},           {0x10, "Był alarm"},   {0x20, "Był pożar"},
      {0x02, "Cz. na wy."}, {0x08, "Czuwa"},      {0x40, "Czuwanie ciche"}, {0x04, "Cz. na we."},
      {0x01, "Tryb serwisowy"},
      {0x09, "Tryb serwisowy"},  // bit 0 is tested last
      {0x18, "Czuwa"},           // armed replaces the alarm memory
      {0x30, "Był pożar"},       {0x44, "Cz. na we."}, {0x4A, "Czuwanie ciche"},
  };
  // Casting to int makes a failure print the state as a number, not as a raw character.
  for (auto [state, text] : cases) EXPECT_EQ(PanelStateText(state), text) << int(state);
}

// For each bit from 0 up, the first byte's line comes before the second byte's line. For 0x21,0x21
// that gives bit 0 of each byte, then bit 5 of each. The bytes' hex follows in parentheses.
TEST(PanelStatus, TroubleTextInterleavesBothBytesBitByBit) {
  // With no trouble bits at all, even the hex suffix is left out.
  EXPECT_EQ(PanelTroubleText(0, 0), "");
  EXPECT_EQ(PanelTroubleText(0x01, 0x02),
            "\r - Brak zas. AC\r - GPRS nie potw. zdarzeń\r (0102)");
  EXPECT_EQ(PanelTroubleText(0x21, 0x21),
            "\r - Brak zas. AC\r - Brak GPRS\r - Awaria tel.\r - Brak akumilatora\r (2121)");
  // With every bit set, the list below is the full table: even positions come from the first byte
  // and odd positions from the second.
  const QString all = PanelTroubleText(0xFF, 0xFF);
  const QString lines[] = {"Brak zas. AC", "Brak GPRS", "Nienal. akumulator", "GPRS nie potw. zdarzeń",
                           "F2", "1.2", "F3", "1.3", "Utrata zegara RTC", "1.4", "Awaria tel.",
                           "Brak akumilatora", "Awaria PCF", "Brak potw. zdarz.", "Awaria DWNL",
                           "Brak sygn./zachęty"};
  QString expected;
  for (const QString &line : lines) expected += "\r - " + line;
  EXPECT_EQ(all, expected + "\r (FFFF)");
}

// The name is followed by three spaces, then the eight serial bytes as two hex digits each.
TEST(PanelStatus, IdentityIsNameThenSerialInHex) {
  EXPECT_EQ(PanelIdentityText(PanelRecord(0, 0, 0)),
            "VR-8 ver 2.1 Kowalski   SN:0102030405060708");
}

// Byte 0 equal to 1 gives the connected colours and sets statusPolling to true.
TEST(PanelStatus, ConnectedStripShowsStateAndTroubles) {
  PanelStatusView v = DecodePanelStatus(PanelRecord(0x08, 0, 0));
  EXPECT_EQ(v.text, "VR-8 ver 2.1 Kowalski   SN:0102030405060708");
  EXPECT_EQ(v.colour, kStripConnectedRgb);
  EXPECT_EQ(v.textColour, kStripConnectedTextRgb);
  EXPECT_EQ(v.statusPolling, true);
  EXPECT_EQ(v.stateText, "Czuwa");
  EXPECT_EQ(v.troubleHint, "");  // no troubles: the icon stays hidden

  // State 0x80 has no text, so stateText is empty, while any trouble bit adds the "Awaria: "
  // prefix to the hint.
  v = DecodePanelStatus(PanelRecord(0x80, 0x01, 0x02));
  EXPECT_EQ(v.stateText, "");
  EXPECT_EQ(v.troubleHint, "Awaria: \r - Brak zas. AC\r - GPRS nie potw. zdarzeń\r (0102)");
}

// Whether byte 0 is zero or the frame is empty, the fixed text and grey colours are used. State
// and trouble bytes are ignored even when set. statusPolling stays empty, so the caller's flag is
// left as it was.
TEST(PanelStatus, DisconnectedStripLeavesThePollingFlagAlone) {
  QByteArray record = PanelRecord(0x08, 0x01, 0);
  record[0] = 0;
  for (const QByteArray &r : {record, QByteArray()}) {
    const PanelStatusView v = DecodePanelStatus(r);
    EXPECT_EQ(v.text, "VR-8 P Vuda nie połączono");
    EXPECT_EQ(v.colour, 0xC0C0C0u);
    EXPECT_EQ(v.textColour, 0x000000u);
    EXPECT_FALSE(v.statusPolling.has_value());
    EXPECT_EQ(v.stateText, "");
    EXPECT_EQ(v.troubleHint, "");
  }
}

TEST(PanelStatus, AShortFrameReadsMissingBytesAsZero) {
  // Only the flag byte and one name byte are present. The serial, state and trouble offsets lie
  // past the end and read as zero.
  const PanelStatusView v = DecodePanelStatus(QByteArray("\x01\x02", 2));
  EXPECT_EQ(v.statusPolling, true);
  EXPECT_EQ(v.stateText, "");
  EXPECT_EQ(v.troubleHint, "");
  EXPECT_TRUE(v.text.endsWith("   SN:0000000000000000"));
}

// Bits 0..3 each give a line. When bit 6 is set, only its line appears, so 0xC3 ignores bits 0 and
// 1. Bits 7, 5 and 4 add no text.
TEST(ModuleStatus, GsmTroubleLines) {
  const std::pair<quint8, const char *> cases[] = {
      {0x81, "\r - Brak karty SIM"},
      {0x8F, "\r - Brak karty SIM\r - Potrzebny kod PUK\r - Błąd kodu PIN\r - Brak kodu PIN"},
      {0xC3, "\r - Problem z łącznością GPRS"},  // bit 6 alone is looked at
      {0x40, "\r - Problem z łącznością GPRS"},
      {0xB0, ""},  // bits 4 and 5 have no text
      {0x80, ""},
  };
  for (auto [gsm, text] : cases) EXPECT_EQ(GsmTroubleText(gsm), text) << int(gsm);
}

// The count is the number of set bits among bits 0..3: 0x0B has bits 0, 1 and 3, so it gives 3.
// The high nibble never counts.
TEST(ModuleStatus, SignalBarsCountBitsZeroToThree) {
  const std::pair<quint8, int> cases[] = {{0x00, 0}, {0x0B, 3}, {0x0F, 4}, {0xF0, 0}, {0x24, 1}};
  for (auto [gsm, bars] : cases) EXPECT_EQ(SignalBars(gsm), bars) << int(gsm);
}

TEST(ModuleStatus, SupplyVoltageHasOneDecimal) {
  // The cases fit volts = supply × 5 / 68, rounded half up to one decimal. For example 184 gives
  // 13.53 and prints 13.5, and 255 gives 18.75 exactly and prints 18.8.
  const std::pair<quint8, const char *> cases[] = {
      {184, " Zasilanie: 13.5V  "}, {0, " Zasilanie: 0.0V  "}, {255, " Zasilanie: 18.8V  "},
      {17, " Zasilanie: 1.3V  "},  // 1.25 exactly: halves round up
      {136, " Zasilanie: 10.0V  "},
  };
  for (auto [supply, text] : cases) EXPECT_EQ(SupplyVoltageText(supply), text) << int(supply);
}

// The hint appears when bit 7 or bit 6 is set. Bit 7 also hides the signal text, bit 6 does not
// (see 0x41). Bit 5 marks events waiting.
TEST(ModuleStatus, ConnectedStripByGsmState) {
  const struct {
    quint8 gsm;
    const char *hint;
    std::optional<QString> signal;
    bool eventsWaiting;
  } cases[] = {
      {0x0B, "", QString("Poziom sygnału: 3   "), false},
      {0x81, "Awaria GSM: \r - Brak karty SIM", std::nullopt, false},
      {0xC3, "Awaria GSM: \r - Problem z łącznością GPRS", std::nullopt, false},
      {0x80, "Awaria GSM: ", std::nullopt, false},  // the bare hint still shows the icon
      {0x41, "Awaria GSM: \r - Problem z łącznością GPRS", QString("Poziom sygnału: 1   "), false},
      {0x2F, "", QString("Poziom sygnału: 4   "), true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(int(c.gsm));
    // The supply byte is fixed at 184, so every case expects the same supply text. The version
    // string passed in becomes the strip text.
    const ModuleStatusView v = DecodeModuleStatus(ModuleStatusBytes(c.gsm, 184), "Q2 v2.05");
    EXPECT_TRUE(v.connected);
    EXPECT_TRUE(v.statusPolling);
    EXPECT_EQ(v.text, "Q2 v2.05");
    EXPECT_EQ(v.colour, 0x008000u);
    EXPECT_EQ(v.textColour, 0xFFFF00u);
    EXPECT_EQ(v.troubleHint, c.hint);
    EXPECT_EQ(v.signalText, c.signal);
    EXPECT_EQ(v.supplyText, QString(" Zasilanie: 13.5V  "));
    EXPECT_EQ(v.eventsWaiting, c.eventsWaiting);
  }
}

TEST(ModuleStatus, FourteenBytesOrFewerMeanNoModule) {
  // Lengths 0 and 14 are both under the 15-byte minimum. The 0x81 trouble byte in the cut frame is
  // therefore never looked at, and no hint appears.
  for (int length : {0, 14}) {
    SCOPED_TRACE(length);
    QByteArray status = ModuleStatusBytes(0x81, 184).left(length);
    const ModuleStatusView v = DecodeModuleStatus(status, "Q2");
    EXPECT_FALSE(v.connected);
    EXPECT_FALSE(v.statusPolling);
    EXPECT_EQ(v.text, "REDE-Z2 Arev nie połączono");
    EXPECT_EQ(v.colour, kStripIdleRgb);
    EXPECT_EQ(v.textColour, kStripIdleTextRgb);
    EXPECT_EQ(v.troubleHint, "");
    EXPECT_FALSE(v.signalText);
    EXPECT_FALSE(v.supplyText);
  }
}

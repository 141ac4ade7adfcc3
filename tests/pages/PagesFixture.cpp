/*
 * Builds the inputs that the page tests share. allEditorPages constructs every editor page over
 * one shared PageServices, and FilledImage gives an image with the same byte at every address.
 * RealisticPanel writes names, passwords, phones and raw settings straight into a panel image
 * through the accessors and encoders. RealisticModule takes a different route: it stores field
 * texts into a DeviceModel through StoreField, fails the test on any rejected text, then loads
 * every module field and returns the module image. InstalledCodes reads the Contact ID code list
 * that the build installs next to the binaries.
 */
#include "PagesFixture.h"

#include "binding/EditorPage.h"
#include "module/RemoteUpdatePage.h"
#include "module/SmsControlPage.h"
#include "module/SmsNotificationPage.h"
#include "module/StationsPage.h"
#include "module/TelephonePage.h"
#include "panel/InputsPage.h"
#include "panel/MonitoringPage.h"
#include "panel/OptionsPage.h"
#include "panel/OutputsPage.h"

#include "images/Accessors.h"
#include "images/Cp1250.h"
#include "images/Field.h"
#include "panel/PanelEncoders.h"
#include "panel/PanelMap.h"
#include "panel/PhoneDigits.h"

namespace vr8::test {

// All pages hold the same services reference, so it must outlive them. The vector owns the pages
// and keeps them in push order.
std::vector<std::unique_ptr<EditorPage>> allEditorPages(PageServices &services) {
  std::vector<std::unique_ptr<EditorPage>> pages;
  pages.push_back(std::make_unique<OptionsPage>(services));
  pages.push_back(std::make_unique<InputsPage>(services));
  pages.push_back(std::make_unique<OutputsPage>(services));
  pages.push_back(std::make_unique<MonitoringPage>(services));
  pages.push_back(std::make_unique<TelephonePage>(services));
  pages.push_back(std::make_unique<StationsPage>(services));
  pages.push_back(std::make_unique<SmsNotificationPage>(services));
  pages.push_back(std::make_unique<SmsControlPage>(services));
  pages.push_back(std::make_unique<RemoteUpdatePage>(services));
  return pages;
}

// Every byte is set to the same value, so a test can tell which bytes a page rewrote: with 0xFF,
// any address that is not 0xFF afterwards was normalised.
Image FilledImage(quint8 byte) {
  Image image;
  image.fill(byte);
  return image;
}

// The image starts value-initialised, and only the addresses written below hold chosen data.
Image RealisticPanel() {
  Image panel{};
  const char16_t *inputs[] = {u"Drzwi wejściowe", u"Korytarz", u"Salon PIR", u"Garaż", u"Czujka dymu"};
  // Input numbers are 1-based here, so input n takes the name at array index n - 1.
  for (int n = 1; n <= kInputCount; ++n) StoreName(panel, kInputNames, n, QString::fromUtf16(inputs[n - 1]));
  const char16_t *users[] = {u"Kowalski Jan", u"Nowak Anna", u"Wiśniewski", u"Sprzątanie", u"Serwis zewn."};
  for (int k = 1; k <= 5; ++k) StoreName(panel, kUserNames, k, QString::fromUtf16(users[k - 1]));
  // kUserAName holds a single name, stored at index 1.
  StoreName(panel, kUserAName, 1, QStringLiteral("Właściciel"));
  // arg fills all three %1 placeholders, so row 1 gets "1111", row 2 "1222" and row 0 "1000",
  // while the service row gets eight digits.
  for (int row = 0; row <= kServicePasswordRow; ++row)
    EncodePassword(panel, row, row == kServicePasswordRow ? QStringLiteral("12345678") : QStringLiteral("1%1%1%1").arg(row));
  // Station 2 gets "*12#" so that phone digits other than 0-9 are exercised as well.
  EncodePhone(panel, QStringLiteral("0221234567"), kStation1Phone);
  EncodePhone(panel, QStringLiteral("*12#"), kStation2Phone);
  EncodePhone(panel, QStringLiteral("0601234567"), kComputerPhone);
  // Input records: line type, reaction, entry time, flags.
  const quint8 records[5][4] = {{0x30, 30, 0x01, 0x10}, {0x10, 0, 0x08, 0x00}, {0x32, 0, 0x00, 0x08},
                                {0x11, 0, 0x00, 0x00}, {0x25, 0, 0x00, 0x04}};
  // Each input has a four-byte record at kInputRecordStride spacing, and row n of the table above
  // fills the record of input n + 1.
  for (int n = 0; n < kInputCount; ++n)
    for (int b = 0; b < 4; ++b) panel[kInputRecords + n * kInputRecordStride + b] = records[n][b];
  // Each input gets a different value (2, 3, 4, …), so a misplaced read shows up as a wrong
  // number.
  for (int n = 0; n < kInputCount; ++n) panel[kSensitivities + n] = quint8(2 + n);
  panel[kSignalOptions] = 0x0F;
  panel[kDialerOptions] = 0x15;
  panel[kRingCount] = 3;
  panel[kExitTime] = 30;
  panel[kKeypadAlarmTime] = 120;
  panel[kStation1Format] = 14;
  panel[kStation2Format] = 15;
  panel[kPanelId] = 0x12;
  panel[kPanelId + 1] = 0x34;
  panel[kTestTime] = 0x06;
  panel[kTestTime + 1] = 0x30;
  panel[kTestPeriod + 2] = 0x01;
  panel[kOut1AlarmTime] = 60;
  panel[kOut2Type] = 4;
  panel[kOut3Type] = 13;
  // Addresses 0x040 to 0x044 receive 0x31 to 0x35: for a = 0x042 the value is 0x30 + 2 + 1 = 0x33.
  for (int a = 0x040; a <= 0x044; ++a) panel[a] = quint8(0x30 + a - 0x040 + 1);
  // The fourteen addresses 0x070 to 0x07D receive 0x01 to 0x0E in order.
  for (int a = 0x070; a <= 0x07D; ++a) panel[a] = quint8(0x01 + a - 0x070);
  // Byte i of the computer communication password is 0x11 × (i + 1): 0x11, 0x22, 0x33, …
  for (int i = 0; i < kCommPasswordSize; ++i) panel[kComputerCommPassword + i] = quint8(0x11 * (i + 1));
  return panel;
}

// The module image is not written byte by byte. Each setting goes in as the text a page would
// store, so the module encoders decide the bytes.
Image RealisticModule() {
  DeviceModel m;
  const std::pair<const char *, const char16_t *> values[] = {
      {"module.module.id", u"ZAKŁAD1"},
      {"module.gsm.pin", u"1234"},
      {"module.gsm.smscentre", u"+48601000310"},
      {"module.gprs.apn", u"internet.plus"},
      {"module.gprs.user", u"ochrona"},
      {"module.gprs.password", u"tajne"},
      {"module.gprs.dns", u"194.204.159.1"},
      {"module.phone.a", u"+48601234567"},
      {"module.phone.u1", u"+48602345678"},
      {"module.phone.u2", u"0221234567"},
      {"module.phone.s", u"*100#"},
      {"module.phone.u3", u""},  // unused numbers: all filler nibbles
      {"module.phone.u4", u""},
      {"module.phone.u5", u""},
      {"module.smsconfirm.a", u"1"},
      {"module.smsconfirm.u2", u"1"},
      {"module.gsm.restarthours", u"24"},
      {"module.gsm.ussd", u"*101#"},
      {"module.module.remoteprogramming", u"1"},
      {"module.module.programmingsms", u"PROG"},
      {"module.gsm.clipstatus", u"1"},
      {"module.station1.mode", u"2"},
      {"module.station2.mode", u"3"},
      {"module.station1.phone", u"+48221112233"},
      {"module.station2.phone", u"+48224445566"},
      {"module.station1.address", u"192.168.1.20"},
      {"module.station2.address", u"stacja.ochrona.pl"},
      {"module.station1.port", u"5000"},
      {"module.station2.port", u"5001"},
      {"module.station1.key", u"KLUCZ-STACJI"},
      {"module.station2.key", u"ABC"},
      {"module.station1.gprskey", u"12345"},
      {"module.station2.gprskey", u"777"},
      {"module.station1.smsformat", u"{id} ALARM {code} S{partition} {startend}"},
      {"module.station2.smsformat", u"{id}:{code}/{number}"},
      {"module.gprs.protocol", u"1"},
      {"module.sms.notification", u"1"},
      {"module.sms.addnumber", u"1"},
      {"module.update.server", u"aktualizacje.example.pl"},
      {"module.update.port", u"8080"},
      {"module.update.sms", u"AKTUAL"},
      {"module.update.period", u"7"},
      {"module.update.afterrestart", u"1"},
      {"module.update.oktext", u"Aktualizacja OK"},
      {"module.update.nonetext", u"Brak nowej wersji"},
      {"module.update.failedtext", u"Blad aktualizacji"},
  };
  // An empty result from StoreField means the text was accepted, and the key is streamed so a
  // failure names the rejected setting.
  for (const auto &[key, value] : values)
    EXPECT_EQ(StoreField(m, *FindField(QString::fromLatin1(key)), QString::fromUtf16(value)), "") << key;
  const char *commands[] = {"UZBROJ", "ROZBROJ", "KASUJ", "BLOKUJ", "ODBLOKUJ", "HASLO"};
  // Command slots are numbered 1 to 6, so command r comes from index r - 1.
  for (int r = 1; r <= 6; ++r)
    EXPECT_EQ(StoreField(m, *FindField(QStringLiteral("module.smscontrol%1.text").arg(r)), commands[r - 1]), "");
  // SMS events: code, restore, recipients, text; the rest stay empty.
  const struct {
    const char *code;
    bool restore;
    const char *recipients;
    const char *text;
  } events[] = {{"130", false, "a u1", "Alarm wlamanie"}, {"130", true, "a", "Koniec alarmu"},
                {"110", false, "a u1 u2 s", "Pozar!"},      {"301", false, "s", "Brak zasilania 230V"},
                {"401", false, "u1", "Uzbrojenie"},         {"602", false, "s", "Test okresowy"}};
  // All 32 event slots are written, so unused slots hold an empty code and qualifier "0" rather
  // than whatever StoreField left there.
  for (int k = 1; k <= 32; ++k) {
    const QString event = QStringLiteral("module.smsevent%1.").arg(k);
    const bool used = k <= int(std::size(events));
    EXPECT_EQ(StoreField(m, *FindField(event + "code"), used ? events[k - 1].code : ""), "");
    // Only a used event marked as a restore gets qualifier "1".
    EXPECT_EQ(StoreField(m, *FindField(event + "qualifier"), used && events[k - 1].restore ? "1" : "0"), "");
    if (!used) continue;
    // Each recipient name becomes a field suffix: for event 1, "a u1" sets module.smsevent1.a and
    // module.smsevent1.u1 to "1".
    for (const QString &phone : QString::fromLatin1(events[k - 1].recipients).split(u' '))
      EXPECT_EQ(StoreField(m, *FindField(event + phone), "1"), "");
    EXPECT_EQ(StoreField(m, *FindField(event + "text"), events[k - 1].text), "");
  }
  // As a module holds them: every setting in the form its page shows it.
  for (const Field &f : ModuleFields()) LoadField(m, f);
  // Only the module image is returned, and the rest of the local model is dropped.
  return m.ModuleImage;
}

CodeList InstalledCodes() {
  // The directory comes from the VR8Q2_BIN_DIR macro, so the codes are read from the build's
  // binary directory.
  return LoadCodeList(true, QStringLiteral(VR8Q2_BIN_DIR));
}

}  // namespace vr8::test

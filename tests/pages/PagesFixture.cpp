#include "PagesFixture.h"

#include "images/Accessors.h"
#include "images/Cp1250.h"
#include "panel/PanelEncoders.h"
#include "panel/PanelMap.h"
#include "panel/PhoneDigits.h"

namespace vr8::test {

Image FilledImage(quint8 byte) {
  Image image;
  image.fill(byte);
  return image;
}

Image RealisticPanel() {
  Image panel{};
  const char16_t *inputs[] = {u"Drzwi wejściowe", u"Korytarz", u"Salon PIR", u"Garaż", u"Czujka dymu"};
  for (int n = 1; n <= kInputCount; ++n) StoreName(panel, kInputNames, n, QString::fromUtf16(inputs[n - 1]));
  const char16_t *users[] = {u"Kowalski Jan", u"Nowak Anna", u"Wiśniewski", u"Sprzątanie", u"Serwis zewn."};
  for (int k = 1; k <= 5; ++k) StoreName(panel, kUserNames, k, QString::fromUtf16(users[k - 1]));
  StoreName(panel, kUserAName, 1, QStringLiteral("Właściciel"));
  for (int row = 0; row <= kServicePasswordRow; ++row)
    EncodePassword(panel, row, row == kServicePasswordRow ? QStringLiteral("12345678") : QStringLiteral("1%1%1%1").arg(row));
  EncodePhone(panel, QStringLiteral("0221234567"), kStation1Phone);
  EncodePhone(panel, QStringLiteral("*12#"), kStation2Phone);
  EncodePhone(panel, QStringLiteral("0601234567"), kComputerPhone);
  // Input records: line type, reaction, entry time, flags.
  const quint8 records[5][4] = {{0x30, 30, 0x01, 0x10}, {0x10, 0, 0x08, 0x00}, {0x32, 0, 0x00, 0x08},
                                {0x11, 0, 0x00, 0x00}, {0x25, 0, 0x00, 0x04}};
  for (int n = 0; n < kInputCount; ++n)
    for (int b = 0; b < 4; ++b) panel[kInputRecords + n * kInputRecordStride + b] = records[n][b];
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
  for (int a = 0x040; a <= 0x044; ++a) panel[a] = quint8(0x30 + a - 0x040 + 1);
  for (int a = 0x070; a <= 0x07D; ++a) panel[a] = quint8(0x01 + a - 0x070);
  for (int i = 0; i < kCommPasswordSize; ++i) panel[kComputerCommPassword + i] = quint8(0x11 * (i + 1));
  return panel;
}

}  // namespace vr8::test

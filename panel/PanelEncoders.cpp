#include "panel/PanelEncoders.h"

#include "images/Accessors.h"
#include "module/ModuleMap.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vr8 {
namespace {

constexpr std::array<PanelAddress, 8> kTagBytes = {
    kKeypadOptions, kSignalOptions,  kUserOptions,   kDialerOptions,
    kDownloadOptions, kServiceOptions, kOutputOptions, kSpareOptions};

constexpr int kPanelIdDigits = 4;
constexpr int kTestPeriodDigitCount = 6;
constexpr int kPasswordDigits = 2 * kPasswordSize;

// Two hex digits of a byte with every "0" shown as a blank.
QString blankedZeros(quint8 byte) { return ByteToHex(byte).replace(u'0', u' '); }

// The decimal digits of a text, in order.
QString decimalDigits(const QString &text) {
  QString digits;
  for (QChar ch : text)
    if (ch >= u'0' && ch <= u'9') digits.append(ch);
  return digits;
}

// A byte as two decimal digits, or blanks for nibbles a digit mask cannot show.
QString bcdDigits(quint8 byte) {
  QString text;
  for (int nibble : {byte >> 4, byte & 0x0F}) text.append(nibble <= 9 ? QChar(u'0' + nibble) : QChar(u' '));
  return text;
}

bool isBcd(quint8 byte) { return (byte >> 4) <= 9 && (byte & 0x0F) <= 9; }

bool hasPasswordSlot(int row) { return PasswordAddress(row) <= kServicePassword; }

}  // namespace

std::optional<TagBit> TagBinding(int tag) {
  const int tens = tag / 10, units = tag % 10;
  if (tag < 0 || tens < 1 || tens > int(kTagBytes.size()) || units > 7) return std::nullopt;
  return TagBit{kTagBytes[tens - 1], units};
}

QString PanelIdText(const Image &panel) {
  const QString high = blankedZeros(panel[kPanelId]);
  const QString low = blankedZeros(panel[kPanelId + 1]);
  // Only a leading all-blank byte is left out: a trailing one keeps its
  // place, so that the text always stores back to the same identifier.
  if (!high.trimmed().isEmpty()) return high + low;
  return low.trimmed().isEmpty() ? QString() : low;
}

void StorePanelId(Image &panel, Image &module, const QString &text) {
  const QString filled = text.left(kPanelIdDigits).rightJustified(kPanelIdDigits, u'0');
  quint16 value = 0;
  for (int i = 0; i < kPanelIdDigits; ++i) {
    const quint8 digit = quint8(HexToInt(QString(filled[i])));  // not a hex digit: 0
    module[kModuleObjectId1 + i] = digit;
    module[kModuleObjectId2 + i] = digit;
    value = quint16(value << 4 | digit);
  }
  panel[kPanelId] = quint8(value >> 8);
  panel[kPanelId + 1] = quint8(value & 0xFF);
}

QString TestPeriodDigits(const Image &panel, PanelAddress address) {
  return bcdDigits(panel[address + 2]) + bcdDigits(panel[address + 1]) + bcdDigits(panel[address]);
}

void StoreTestPeriod(Image &panel, PanelAddress address, const QString &digits) {
  const QString filled = digits.rightJustified(kTestPeriodDigitCount, u'0');
  panel[address + 2] = quint8(HexToInt(filled.mid(0, 2)));  // days
  panel[address + 1] = quint8(HexToInt(filled.mid(2, 2)));  // hours
  panel[address] = quint8(HexToInt(filled.mid(4, 2)));      // minutes
}

QString TestTimeText(const Image &panel) {
  const quint8 hour = panel[kTestTime], minute = panel[kTestTime + 1];
  if (!isBcd(hour) || !isBcd(minute) || hour > 0x23 || minute > 0x59) return {};
  return ByteToHex(hour) + u':' + ByteToHex(minute);
}

void StoreTestTime(Image &panel, const QString &text) {
  quint8 hourByte = kNoDailyTest, minuteByte = kNoDailyTest;
  if (text.size() == 5) {
    const QString hour = decimalDigits(text.mid(0, 2));
    const QString minute = decimalDigits(text.mid(3, 2));
    // Compared as numbers: a lone hour digit such as " 7" is 07, not "7" > "23".
    if (!hour.isEmpty() && !minute.isEmpty() && hour.toInt() <= 23 && minute.toInt() <= 59) {
      hourByte = quint8(HexToInt(hour));
      minuteByte = quint8(HexToInt(minute));
    }
  }
  panel[kTestTime] = hourByte;
  panel[kTestTime + 1] = minuteByte;
}

QString DecodePassword(const Image &panel, int row) {
  if (!hasPasswordSlot(row)) return {};
  const PanelAddress slot = PasswordAddress(row);
  QString hex;
  for (int i = 0; i < kPasswordSize; ++i) hex += ByteToHex(panel[slot + i]);
  const QString digits = decimalDigits(hex);
  return digits.size() < 4 ? QString() : digits;
}

QString ServicePasswordShort(const Image &panel) {
  QString hex;
  for (int i = 0; i < kServicePasswordShownBytes; ++i) hex += ByteToHex(panel[kServicePassword + i]);
  return decimalDigits(hex);
}

bool EncodePassword(Image &panel, int row, const QString &text) {
  if (!hasPasswordSlot(row)) return false;
  const PanelAddress slot = PasswordAddress(row);
  // Blanks left by the masked edit are no digits wherever they stand; kept
  // inside a pair they would shift the digits that follow them.
  QString digits = QString(text).remove(u' ');
  digits = digits.leftJustified(kPasswordDigits, u'A');
  for (int i = 0; i < kPasswordSize; ++i) panel[slot + i] = quint8(HexToInt(digits.mid(2 * i, 2)));
  return true;
}

QString CommPasswordText(const Image &panel, PanelAddress address) {
  QString text;
  for (int i = 0; i < kCommPasswordSize; ++i) text += ByteToHex(panel[address + i]);
  return text;
}

int ClockCorrectionValue(quint8 byte) {
  const quint8 magnitude = std::min<quint8>(byte & 0x1F, 0x19);
  // The magnitude's hex text read as a decimal number: 0x0B reads "0B", i.e. 0.
  const int value = int(DecToInt(ByteToHex(magnitude)));
  return (byte & 0x80) ? -value : value;
}

QString ClockCorrectionByteText(const Image &panel) { return ByteToHex(panel[kClockCorrection]); }

quint8 ClockCorrectionByte(int seconds) {
  seconds = std::clamp(seconds, -kClockCorrectionLimit, kClockCorrectionLimit);
  const quint8 sign = seconds < 0 ? 0x80 : 0x00;
  return quint8(sign | HexToInt(QString::number(std::abs(seconds))));
}

int OutputTimeSeconds(quint8 byte) { return std::min(byte * 4, kOutputTimeMaxSeconds); }

quint8 OutputTimeByte(int seconds) {
  seconds = std::clamp(seconds, 0, kOutputTimeMaxSeconds);
  int units = seconds / 4;
  const int rest = seconds % 4;
  if (rest > 2 || (rest == 2 && units % 2 == 1)) ++units;  // halves go to the even unit
  if (seconds > 0 && units == 0) units = 1;
  return quint8(units);
}

int RingCount(quint8 byte) { return byte & 0x07; }

}  // namespace vr8

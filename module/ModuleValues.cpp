/*
 * Encodes the module's numbers: big-endian ports, one-digit hexadecimal cells, clamped counts and
 * the 32 SMS event records, whose offsets are computed from k and the map strides. Firmware tests
 * decide which port and update settings apply. An unread version counts as not below 2.00, so the
 * advanced ports stay hidden and the update page stays editable.
 */
#include "module/ModuleValues.h"

#include "images/Accessors.h"
#include "module/ModuleMap.h"

#include <algorithm>
#include <optional>

namespace vr8 {

namespace {
constexpr quint8 kMaxDigit = 15;
constexpr quint8 kNoDigit = 0xFF;
constexpr int kObjectIdDigits = 4;
constexpr int kFirstNewFirmwareMajor = 2;  // firmware 2.00

// The number before the point; none for a version not read (or not a number).
std::optional<int> firmwareMajor(const QString &version) {
  bool number = false;
  // "1.05" gives 1 and " 10.00" gives 10; an empty or non-numeric text fails toInt and gives none.
  const int major = version.section(u'.', 0, 0).trimmed().toInt(&number);
  return number ? std::optional(major) : std::nullopt;
}

bool validEvent(int k) {
  return k >= 1 && k <= kModuleSmsEventCount;
}
}  // namespace

bool IsFirmwareBelow200(const QString &firmwareVersion) {
  // Every version from 2.00 on has a major number of at least 2, whatever
  // follows the point.
  const auto major = firmwareMajor(firmwareVersion);
  return major && *major < kFirstNewFirmwareMajor;
}

bool IsFirmwareKnown(const QString &firmwareVersion) {
  return firmwareMajor(firmwareVersion).has_value();
}

bool AdvancedPortsShown(const QString &firmwareVersion) {
  return IsFirmwareBelow200(firmwareVersion);
}

bool UpdatePageEnabled(const QString &firmwareVersion) {
  return !IsFirmwareBelow200(firmwareVersion);
}

int LoadPort(const Image &image, int offset) {
  return image[offset] << 8 | image[offset + 1];
}

void StorePort(Image &image, int offset, int value) {
  image[offset] = quint8(value >> 8);
  image[offset + 1] = quint8(value);
}

void StoreStationPort(Image &image, int simpleOffset, int advancedOffset, int value,
                      bool advancedPortsShown) {
  StorePort(image, simpleOffset, value);
  if (!advancedPortsShown) StorePort(image, advancedOffset, value);
}

QString LoadHexCells(const Image &image, int offset, int n) {
  QString digits;
  // For example, cells 0x0A 0x01 0xFF read "A1".
  for (int i = 0; i < n && image[offset + i] <= kMaxDigit; ++i)
    digits.append(QString::number(image[offset + i], 16).toUpper());
  return digits;
}

void StoreHexCells(Image &image, int offset, int n, const QString &text) {
  for (int i = 0; i < std::min<qsizetype>(n, text.size()); ++i)
    image[offset + i] = quint8(HexToInt(QString(text[i])));
}

void StoreObjectId(Image &image, int offset, const QString &text) {
  // rightJustified does not cut a longer text. So "7B" stores 0,0,7,11, while "12345" stores
  // 1,2,3,4.
  StoreHexCells(image, offset, kObjectIdDigits, text.rightJustified(kObjectIdDigits, u'0'));
}

void StoreCount(Image &image, int offset, int value) {
  image[offset] = quint8(std::clamp(value, 0, 255));
}

int SmsEventRecord(int k) {
  // Record k 1 starts at 345 and k 32 at 469, so the last record ends at 472, just before the
  // recipient bytes at 473.
  return kModuleSmsEvents + (k - 1) * kModuleSmsEventStride;
}

int SmsRecipients(int k) {
  return kModuleSmsRecipients + (k - 1);
}

int SmsEventText(int k) {
  // Event 32's text starts at 505 + 31 × 24 = 1249 and ends at 1272, right before the first
  // advanced port at 1273.
  return kModuleSmsTexts + (k - 1) * kModuleTextWidth;
}

QString LoadEventCode(const Image &image, int k) {
  if (!validEvent(k)) return QStringLiteral("??");
  // The code digits follow the qualifier byte, hence the + 1.
  return LoadHexCells(image, SmsEventRecord(k) + 1, kModuleSmsEventCodeWidth);
}

void StoreEventCode(Image &image, int k, const QString &text) {
  if (!validEvent(k)) return;
  const int code = SmsEventRecord(k) + 1;
  // For example, "12" clears the code to FF FF FF, while "3A1" stores 3, 10, 1.
  if (text.size() < kModuleSmsEventCodeWidth)
    std::fill_n(image.begin() + code, kModuleSmsEventCodeWidth, kNoDigit);
  else
    StoreHexCells(image, code, kModuleSmsEventCodeWidth, text);
}

bool IsRestoreEvent(const Image &image, int k) {
  return image[SmsEventRecord(k)] == kQualifierRestore;
}

void StoreQualifier(Image &image, int k, bool restore) {
  image[SmsEventRecord(k)] = restore ? kQualifierRestore : kQualifierEvent;
}

void NormaliseQualifier(Image &image, int k) {
  quint8 &qualifier = image[SmsEventRecord(k)];
  // For example, a stored 0 or 0xFF becomes 1, so the record then shows and keeps an event.
  if (qualifier != kQualifierEvent && qualifier != kQualifierRestore) qualifier = kQualifierEvent;
}

}  // namespace vr8

/*
 * Reads and writes the module's Windows-1250 texts in two layouts. Zero-ended fields are cleared
 * before writing and read up to the first control byte; blank-padded fields are read whole and
 * then trimmed. The identifier, PIN, station key and GPRS key wrappers each pick a layout and
 * width from the memory map.
 */
#include "module/ModuleText.h"

#include "images/Cp1250.h"
#include "module/ModuleMap.h"

#include <algorithm>

namespace vr8 {

namespace {
constexpr quint8 kBlank = 32;

void clear(Image &image, int offset, int n) {
  std::fill_n(image.begin() + offset, n, quint8(0));
}

QString charactersOf(const Image &image, int offset, int n) {
  QString text;
  for (int i = 0; i < n; ++i) text.append(Cp1250ToChar(image[offset + i]));
  return text;
}
}  // namespace

QString TrimBlanks(const QString &text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() <= kBlank) ++first;
  while (last > first && text[last - 1].unicode() <= kBlank) --last;
  return text.mid(first, last - first);
}

QString LoadModuleText(const Image &image, int offset, int n) {
  QString text;
  for (int i = 0; i < n && image[offset + i] >= kBlank; ++i)
    text.append(Cp1250ToChar(image[offset + i]));
  return text;
}

void StoreModuleText(Image &image, int offset, int n, const QString &text) {
  // Clearing first leaves a 0 after a shorter text, and that 0 is what ends LoadModuleText when it
  // reads the field back.
  clear(image, offset, n);
  int stored = 0;
  for (QChar ch : text) {
    if (stored == n || ch.unicode() < kBlank) break;
    // A character with no Windows-1250 byte is skipped without taking a cell, so the characters
    // after it move up.
    if (const auto byte = CharToCp1250(ch)) image[offset + stored++] = *byte;
  }
}

QString LoadPaddedText(const Image &image, int offset, int n) {
  return TrimBlanks(charactersOf(image, offset, n));
}

void StorePaddedText(Image &image, int offset, int n, const QString &text) {
  // Conversion comes before truncation, so n counts bytes. For example, "AB" with n 8 becomes "AB"
  // followed by six blanks.
  QByteArray bytes = StringToCp1250(text).left(n);
  bytes.append(n - bytes.size(), char(kBlank));
  std::copy_n(bytes.constBegin(), n, image.begin() + offset);
}

void StoreModuleIdentifier(Image &image, const QString &text) {
  const QString trimmed = TrimBlanks(text);
  // Testing the converted bytes means that a text whose characters all drop out also clears the
  // identifier.
  if (StringToCp1250(trimmed).isEmpty())
    clear(image, kModuleId, kModuleIdWidth);
  else
    StorePaddedText(image, kModuleId, kModuleIdWidth, trimmed);
}

QString LoadModulePin(const Image &image) {
  return LoadPaddedText(image, kModulePin, kModulePinWidth);
}

void StoreModulePin(Image &image, const QString &text) {
  const QByteArray pin = StringToCp1250(TrimBlanks(text));
  // Only the first 4 bytes are copied, so "12345" stores "1234".
  if (pin.size() < kModulePinWidth)
    clear(image, kModulePin, kModulePinWidth);
  else
    std::copy_n(pin.constBegin(), kModulePinWidth, image.begin() + kModulePin);
}

QString LoadStationKey(const Image &image, int offset) {
  // Blank padding is not below 32, so all 12 bytes come back, trailing blanks included.
  return LoadModuleText(image, offset, kModuleStationKeyWidth);
}

void StoreStationKey(Image &image, int offset, const QString &text) {
  StorePaddedText(image, offset, kModuleStationKeyWidth, text);
}

QString LoadGprsKey(const Image &image, int offset) {
  return LoadPaddedText(image, offset, kModuleGprsKeyWidth);
}

void StoreGprsKey(Image &image, int offset, const QString &text) {
  StorePaddedText(image, offset, kModuleGprsKeyWidth, TrimBlanks(text));
}

}  // namespace vr8

/*
 * Converts between image bytes and text: bit masks, hex and decimal parsing, 16-byte Windows-1250
 * names at indexed slots, and byte-range comparisons against a baseline image.
 */
#include "images/Accessors.h"

#include "images/Cp1250.h"

#include <algorithm>

namespace vr8 {

constexpr int kNameLength = 16;

namespace {
// Value of an ASCII digit in the given base, or -1.
int digitValue(QChar ch, int base) {
  const char16_t u = ch.unicode();
  int d = -1;
  if (u >= u'0' && u <= u'9') d = u - u'0';
  else if (u >= u'A' && u <= u'F') d = u - u'A' + 10;
  else if (u >= u'a' && u <= u'f') d = u - u'a' + 10;
  // The base check lets DecToInt refuse A-F in decimal: 'A' in base 10 gives -1.
  return d < base ? d : -1;
}
}  // namespace

quint32 BitMask(int n) {
  return (n >= 0 && n < 32) ? (quint32(1) << n) : 0;
}

QString ByteToHex(quint32 value) {
  QString text = QString::number(value, 16).toUpper();
  // Odd lengths get a leading zero: 0 becomes "00" and 0xABC becomes "0ABC".
  if (text.size() % 2) text.prepend(u'0');
  return text;
}

quint32 HexToInt(const QString &text) {
  quint32 value = 0;
  int digits = 0;
  for (QChar ch : text) {
    const int d = digitValue(ch, 16);
    // Other characters are skipped, so "0x1F" reads the digits 0, 1 and F and gives 31.
    if (d < 0) continue;
    // Leading zeros count as digits too: "00000001" has 8 digits and gives 0.
    if (++digits > 7) return 0;
    value = value * 16 + quint32(d);
  }
  return value;
}

quint32 DecToInt(const QString &text) {
  int i = 0;
  const int n = text.size();
  while (i < n && text[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  int base = 10;
  if (i < n && text[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  quint64 value = 0;
  int digits = 0;
  for (; i < n; ++i) {
    const int d = digitValue(text[i], base);
    if (d < 0) break;
    ++digits;
    value = value * base + quint64(d);
    if (value > 0xFFFFFFFFull) return 0xFFFFFFFFu;
  }
  // "-0" still gives 0, and a prefix with no digits after it, such as "0x", gives 0.
  if (digits == 0 || (negative && value != 0)) return 0;
  return quint32(value);
}

QString LoadName(const Image &image, int base, int index) {
  QString name;
  // The index is 1-based: index 1 starts at base, and index 3 starts at base + 32.
  const int start = base + (index - 1) * kNameLength;
  for (int i = 0; i < kNameLength; ++i) {
    const int at = start + i;
    // A slot that runs past the image is cut at its end rather than read out of range.
    if (at < 0 || at >= kImageSize) break;
    if (image[at] >= 32) name.append(Cp1250ToChar(image[at]));
  }
  return name;
}

void StoreName(Image &image, int base, int index, const QString &text) {
  // Characters the code page cannot hold are dropped before padding, as a key
  // filter would have dropped them; control characters keep their byte.
  QString kept;
  for (QChar ch : text)
    if (ch.unicode() < 32 || CharToCp1250(ch)) kept.append(ch);
  // Padding comes after filtering, so a dropped character shifts the rest left instead of leaving
  // a gap. The true argument cuts text longer than 16 characters.
  kept = kept.leftJustified(kNameLength, u' ', true);
  const int start = base + (index - 1) * kNameLength;
  for (int i = 0; i < kNameLength; ++i) {
    const int at = start + i;
    if (at < 0 || at >= kImageSize) break;
    if (kept[i].unicode() < 32) continue;
    image[at] = *CharToCp1250(kept[i]);
  }
}

bool RangeDiffers(const Image &image, const Image &baseline, int offset, int length) {
  if (offset == kAbsentField || offset < 0 || length <= 0) return false;
  // The end is clamped to the image, so an offset past it compares nothing and gives false.
  const int end = std::min(offset + length, kImageSize);
  for (int i = offset; i < end; ++i)
    if (image[i] != baseline[i]) return true;
  return false;
}

bool ImagesDiffer(const Image &image, const Image &baseline, int length) {
  return RangeDiffers(image, baseline, 0, length);
}

}  // namespace vr8

#include "panel/PhoneDigits.h"

#include <QList>

namespace vr8 {
namespace {

// The characters written as the escape nibble followed by their index.
constexpr char16_t kEscapedCharacters[] = u"*#abcd";

int escapedIndex(QChar ch) {
  for (int i = 0; kEscapedCharacters[i]; ++i)
    if (ch == QChar(kEscapedCharacters[i])) return i;
  return -1;
}

// The single nibble of a digit 0-9 or B-F, or -1.
int digitNibble(QChar ch) {
  const char16_t u = ch.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'B' && u <= u'F') return u - u'A' + 10;
  return -1;
}

QList<quint8> nibblesOf(const QString &text) {
  QList<quint8> nibbles;
  for (QChar ch : text) {
    if (const int d = digitNibble(ch); d >= 0) {
      nibbles.append(quint8(d));
    } else if (const int e = escapedIndex(ch); e >= 0) {
      nibbles.append(kPhoneEscapeNibble);
      nibbles.append(quint8(e));
    }
  }
  return nibbles;
}

quint8 nibbleAt(const Image &image, int address, int k) {
  const quint8 byte = image[address + k / 2];
  return k % 2 ? byte & 0x0F : byte >> 4;
}

}  // namespace

bool IsPhoneCharacter(QChar ch) { return digitNibble(ch) >= 0 || escapedIndex(ch) >= 0; }

int PhoneNibbleCount(const QString &text) { return int(nibblesOf(text).size()); }

void EncodePhone(Image &image, const QString &text, int address) {
  QList<quint8> nibbles = nibblesOf(text);
  while (nibbles.size() < kPhoneNibbles) nibbles.append(kPhoneEscapeNibble);
  for (int i = 0; i < kPhoneDigitsSize; ++i)
    image[address + i] = quint8(nibbles[2 * i] << 4 | nibbles[2 * i + 1]);
}

QString DecodePhone(const Image &image, int address) {
  QString number;
  int k = 0;
  while (k < kPhoneNibbles) {
    const quint8 n = nibbleAt(image, address, k++);
    if (n != kPhoneEscapeNibble) {
      number.append(n < 10 ? QChar(u'0' + n) : QChar(u'A' + n - 10));
      continue;
    }
    // An escape: the next nibble names the character. Another escape takes
    // its place (so the fill decodes to nothing); anything else ends the number.
    if (k == kPhoneNibbles) break;
    const quint8 next = nibbleAt(image, address, k);
    if (next == kPhoneEscapeNibble) continue;
    if (next > 5) break;
    number.append(QChar(kEscapedCharacters[next]));
    ++k;
  }
  return number;
}

}  // namespace vr8

/*
 * Converts telephone numbers between text and the module's nibble-packed 8-byte form. One nibble
 * lookup decides both which characters are accepted and how they are encoded, and decoding maps
 * nibbles back through the same sign table.
 */
#include "module/ModulePhone.h"

#include "module/ModuleMap.h"

namespace vr8 {

namespace {
constexpr int kNibbles = kModulePhoneWidth * 2;
constexpr quint8 kFiller = 0xF;
// Nibbles 0xA, 0xB and 0xC stand for these characters.
constexpr char16_t kSigns[] = u"#*+";

// The nibble of a telephone character, or -1 when it has none.
int nibbleOf(QChar ch) {
  const char16_t u = ch.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  for (int i = 0; i < 3; ++i)
    if (u == kSigns[i]) return 0xA + i;
  return -1;
}
}  // namespace

bool IsModulePhoneCharacter(QChar ch) {
  return nibbleOf(ch) >= 0;
}

QString DecodeModulePhone(const Image &image, int offset) {
  QString number;
  for (int i = 0; i < kNibbles; ++i) {
    const quint8 byte = image[offset + i / 2];
    // Even i takes the high nibble. For example, bytes 0x12 0x3F read "1", "2", "3" and then stop
    // at F, giving "123".
    const int nibble = i % 2 == 0 ? byte >> 4 : byte & 0xF;
    if (nibble <= 9)
      number.append(QChar(u'0' + nibble));
    else if (nibble <= 0xC)
      number.append(QChar(kSigns[nibble - 0xA]));
    else
      break;
  }
  return number;
}

void EncodeModulePhone(Image &image, int offset, const QString &text) {
  quint8 nibbles[kNibbles];
  int count = 0;
  for (QChar ch : text) {
    const int nibble = nibbleOf(ch);
    // Unknown characters are skipped without using a slot. For example, "+48 12" gives nibbles
    // C,4,8,1,2 and then filler, so the bytes are C4 81 2F FF FF FF FF FF.
    if (nibble >= 0 && count < kNibbles) nibbles[count++] = quint8(nibble);
  }
  while (count < kNibbles) nibbles[count++] = kFiller;
  for (int i = 0; i < kModulePhoneWidth; ++i)
    image[offset + i] = quint8(nibbles[2 * i] << 4 | nibbles[2 * i + 1]);
}

}  // namespace vr8

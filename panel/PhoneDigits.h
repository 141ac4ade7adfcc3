#pragma once
#include "images/Image.h"

#include <QString>

namespace vr8 {

// The panel's telephone numbers: 8 bytes holding 16 nibbles, high nibble
// first. Digits 0-9 and B-F take one nibble each; "*", "#" and "a".."d" take
// two, the escape nibble 0xA followed by 0..5. The nibbles after the number
// are filled with 0xA, so "A" itself cannot be dialled.
constexpr int kPhoneDigitsSize = 8;
constexpr int kPhoneNibbles = 2 * kPhoneDigitsSize;
constexpr quint8 kPhoneEscapeNibble = 0xA;

// Whether the character can be part of a number (the key filter of the
// monitoring station numbers lets exactly these through).
bool IsPhoneCharacter(QChar ch);

// How many nibbles the text needs; characters that cannot be dialled count nothing.
int PhoneNibbleCount(const QString &text);

// Writes the number into the 8 bytes at `address`; characters that cannot be
// dialled are dropped and nibbles past the 16th are lost.
void EncodePhone(Image &image, const QString &text, int address);

// The number held in the 8 bytes at `address`. An escape followed by a
// nibble other than 0..5 or 0xA ends the number.
QString DecodePhone(const Image &image, int address);

}  // namespace vr8

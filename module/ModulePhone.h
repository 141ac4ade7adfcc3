#pragma once
#include "images/Image.h"

#include <QString>

namespace vr8 {

// The module's telephone numbers: 8 bytes = 16 nibbles, high nibble first;
// 0-9 digits, 0xA "#", 0xB "*", 0xC "+", 0xF filler. (The panel packs its
// numbers differently; see PhoneDigits.)

// Characters a module telephone number can hold.
bool IsModulePhoneCharacter(QChar ch);

// Reads nibbles until the first one that is not 0-9, A, B or C: D, E and F
// all end the number.
QString DecodeModulePhone(const Image &image, int offset);
// Keeps 0-9, "#", "*", "+" in order (others are dropped), pads with 0xF to 16
// nibbles; characters past the 16th are not stored.
void EncodeModulePhone(Image &image, int offset, const QString &text);

}  // namespace vr8

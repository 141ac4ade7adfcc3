#pragma once
#include "images/Field.h"

#include <optional>

namespace vr8 {

// Encodings shared by both devices' maps.

// A check box on bit `bitLo` of the byte at `offset`: "1" checked, "0" clear.
extern const FieldCodec kBitCodec;
// A radio group on bits bitLo..bitHi: the item index; the other bits are kept.
extern const FieldCodec kBitsCodec;
// A spin edit or combo box storing its value as the whole byte, within min..max.
extern const FieldCodec kByteCodec;

// A whole decimal number as a control would take it (blanks around allowed).
std::optional<int> ParseWholeNumber(const QString &text);
// The message for a number the control cannot hold.
QString OutOfRangeMessage(const Field &field, const QString &value);
// Whether the character is a control character: codes below 32, 127 and
// 128..159 (where Windows-1250 leaves bytes undefined).
bool IsControlCharacter(char32_t ch);
// Whether a device text in Windows-1250 holds the character: no control
// characters, nothing the code page lacks (emoji, CJK, Greek...).
bool IsCp1250TextCharacter(char32_t ch);
// Why `value` cannot be stored, naming its first character that `holds`
// refuses and its place (1-based, counted in characters), then what the
// field takes; empty when every character is held.
QString RefuseCharacters(const QString &value, bool (*holds)(char32_t), const QString &takes);

// True when the masked bits of one byte differ between image and baseline.
bool MaskedByteDiffers(const Image &image, const Image &baseline, int offset, quint8 mask);
// The mask of bits bitLo..bitHi of a field.
quint8 FieldBitsMask(const Field &field);

}  // namespace vr8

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
// True when the masked bits of one byte differ between image and baseline.
bool MaskedByteDiffers(const Image &image, const Image &baseline, int offset, quint8 mask);
// The mask of bits bitLo..bitHi of a field.
quint8 FieldBitsMask(const Field &field);

}  // namespace vr8

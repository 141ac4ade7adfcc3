#pragma once
#include "images/Image.h"

#include <QString>

namespace vr8 {

// Colour of a pending edit on every page, RGB(255,157,157).
constexpr quint32 kChangedColourRgb = 0xFF9D9D;

// 1 shl n for n = 0..31.
quint32 BitMask(int n);

// Upper-case hexadecimal, always an even number of digits (5 -> "05", 0x123 -> "0123").
QString ByteToHex(quint32 value);

// Keeps only 0-9, A-F, a-f; at most 7 digits give their value, none gives 0, more than 7 give 0.
quint32 HexToInt(const QString &text);

// Decimal value: leading blanks skipped, optional sign, digits up to the first
// non-digit. No leading digit or a negative number gives 0; past 32 bits gives
// 0xFFFFFFFF; a leading "$" or "0x" reads hexadecimal digits instead.
quint32 DecToInt(const QString &text);

// The 16 bytes at base + (index-1)*16 as text; bytes below 32 are left out.
QString LoadName(const Image &image, int base, int index);

// Pads the text with blanks to 16 characters and stores them at base + (index-1)*16.
// A character below 32 leaves the old byte in its place; characters past the 16th
// are not stored; a character Windows-1250 cannot hold is dropped first.
void StoreName(Image &image, int base, int index, const QString &text);

// Offset 0xFFFF stands for an absent field and compares as equal.
constexpr int kAbsentField = 0xFFFF;
bool RangeDiffers(const Image &image, const Image &baseline, int offset, int length);
bool ImagesDiffer(const Image &image, const Image &baseline, int length);

}  // namespace vr8

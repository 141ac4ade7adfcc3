#pragma once
#include "images/Image.h"

#include <QString>

namespace vr8 {

// Texts of the module memory. Device bytes are Windows-1250; characters the
// code page cannot hold are dropped before storing.

// Removes leading and trailing blanks and control characters (every
// character up to code 32), the way the edits trim their texts.
QString TrimBlanks(const QString &text);

// Zero-ended text of at most n bytes: the characters up to the first byte below 32.
QString LoadModuleText(const Image &image, int offset, int n);
// Clears all n bytes, then copies the text from the start, at most n
// characters, stopping before the first character below 32.
void StoreModuleText(Image &image, int offset, int n, const QString &text);

// Blank-padded text: the n bytes as characters, trimmed.
QString LoadPaddedText(const Image &image, int offset, int n);
// The text padded with blanks to n characters; the first n are stored.
void StorePaddedText(Image &image, int offset, int n, const QString &text);

// The identifier is trimmed and padded with blanks to 8; an empty one is
// stored as 8 bytes of 0.
void StoreModuleIdentifier(Image &image, const QString &text);

// The SIM PIN: 4 characters, trimmed when read. A trimmed text shorter than
// 4 characters is stored as 4 bytes of 0 (no PIN).
QString LoadModulePin(const Image &image);
void StoreModulePin(Image &image, const QString &text);

// A station key keeps its blanks: padded to 12, not trimmed. It reads back
// up to the first byte below 32.
QString LoadStationKey(const Image &image, int offset);
void StoreStationKey(Image &image, int offset, const QString &text);

// A GPRS key is trimmed and padded with blanks to 8.
QString LoadGprsKey(const Image &image, int offset);
void StoreGprsKey(Image &image, int offset, const QString &text);

}  // namespace vr8

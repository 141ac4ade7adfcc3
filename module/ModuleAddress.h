#pragma once
#include "images/Image.h"

#include <QString>

namespace vr8 {

// IPv4 addresses and the address texts (station and update server) of the module.

// The 4 bytes hold the value a*2^24 + b*2^16 + c*2^8 + d of a.b.c.d in
// little-endian order: the first byte is d. Shown as four right-aligned
// 3-character octets joined by "." (the edit's mask is 999.999.999.999).
QString IpToText(const Image &image, int offset);
// Only digits and "." count; without exactly three "." the value is 0.
// Octets above 255 become 255.
quint32 TextToIp(const QString &text);
void StoreIp(Image &image, int offset, quint32 value);

// True for a dotted IPv4 address: after trimming, only digits, blanks and
// "."; exactly four parts, each (trimmed) made of digits only with a value of
// at most 255. An empty text is a name.
bool IsIpAddress(const QString &text);
// The hint of an address edit: "adres IP" for an IPv4 address, else "Nazwa".
QString AddressHint(const QString &text);
// Each dotted part replaced by its decimal value: 010.001.002.003 -> 10.1.2.3.
QString NormaliseIp(const QString &text);

// Address kind byte: what the matching address text holds.
constexpr quint8 kAddressIsIp = 0;
constexpr quint8 kAddressIsName = 1;

// The store step of an address edit: trims the text, sets the kind byte,
// normalises an IPv4 address and stores the text over 24 bytes. Returns
// true for an IPv4 address (the edit's hint then reads "adres IP", else "Nazwa").
bool StoreModuleAddress(Image &image, int textOffset, int kindOffset, const QString &text);

}  // namespace vr8

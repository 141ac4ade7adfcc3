/*
 * Converts the module's address texts between their typed and stored forms. An IPv4 value goes
 * from text to a number with TextToIp and into four little-endian bytes with StoreIp, and comes
 * back through IpToText. IsIpAddress decides whether a text is a dotted IPv4 address.
 * StoreModuleAddress uses it to set the kind byte and to normalise the text before storing it, and
 * AddressHint uses it to label the edit.
 */
#include "module/ModuleAddress.h"

#include "module/ModuleMap.h"
#include "module/ModuleText.h"

#include <QStringList>
#include <algorithm>

namespace vr8 {

namespace {
constexpr int kOctets = 4;
constexpr quint32 kOctetMax = 255;

bool isDigit(QChar ch) {
  return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}

// Decimal value of the leading digits (no digits: 0), capped just above 255
// so that a long number cannot overflow and still reads as too big.
quint32 leadingValue(const QString &text) {
  // Example: "300" runs 3, 30, 300 and is capped at 256; "12a" stops at the letter and gives 12; a
  // text with no leading digit gives 0.
  quint32 value = 0;
  for (QChar ch : text) {
    if (!isDigit(ch)) break;
    value = std::min(kOctetMax + 1, value * 10 + (ch.unicode() - u'0'));
  }
  return value;
}

quint32 octetValue(const QString &text) {
  // Caps at 255, so "300" becomes 255 and "12a" becomes 12.
  return std::min(kOctetMax, leadingValue(text));
}

bool allDigits(const QString &text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit);
}
}  // namespace

QString IpToText(const Image &image, int offset) {
  QStringList octets;
  // The loop reads from the highest byte down, so stored bytes 3, 2, 1, 10 show as " 10.  1.  2.
  // 3".
  for (int i = kOctets - 1; i >= 0; --i)
    octets << QStringLiteral("%1").arg(image[offset + i], 3);
  return octets.join(u'.');
}

quint32 TextToIp(const QString &text) {
  QString kept;
  for (QChar ch : text)
    if (isDigit(ch) || ch == u'.') kept.append(ch);
  const QStringList parts = kept.split(u'.');
  if (parts.size() != kOctets) return 0;
  quint32 value = 0;
  for (const QString &part : parts) value = value << 8 | octetValue(part);
  return value;
}

void StoreIp(Image &image, int offset, quint32 value) {
  // The lowest byte goes first: 0x0A010203 is written as 3, 2, 1, 10.
  for (int i = 0; i < kOctets; ++i) image[offset + i] = quint8(value >> (8 * i));
}

bool IsIpAddress(const QString &text) {
  const QString trimmed = TrimBlanks(text);
  for (QChar ch : trimmed)
    if (!isDigit(ch) && ch != u' ' && ch != u'.') return false;
  const QStringList parts = trimmed.split(u'.');
  // An empty text splits into one part and is refused here.
  if (parts.size() != kOctets) return false;
  for (const QString &part : parts) {
    const QString digits = TrimBlanks(part);
    // An empty part, as in "1..2.3", fails allDigits; "256" fails on its value.
    if (!allDigits(digits) || leadingValue(digits) > kOctetMax) return false;
  }
  return true;
}

QString NormaliseIp(const QString &text) {
  QStringList parts = text.split(u'.');
  for (QString &part : parts) part = QString::number(octetValue(TrimBlanks(part)));
  return parts.join(u'.');
}

bool StoreModuleAddress(Image &image, int textOffset, int kindOffset, const QString &text) {
  QString address = TrimBlanks(text);
  const bool ip = IsIpAddress(address);
  image[kindOffset] = ip ? kAddressIsIp : kAddressIsName;
  // Normalising only follows a positive IsIpAddress, so a name is stored exactly as trimmed.
  if (ip) address = NormaliseIp(address);
  StoreModuleText(image, textOffset, kModuleTextWidth, address);
  return ip;
}

QString AddressHint(const QString &text) {
  return IsIpAddress(text) ? QStringLiteral("adres IP") : QStringLiteral("Nazwa");
}

}  // namespace vr8

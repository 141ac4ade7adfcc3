#include "cid/Mazovia.h"

namespace vr8 {
namespace {

struct Letter {
  quint8 mazovia;
  quint8 cp1250;
};

const Letter kPolishLetters[] = {
    {0x86, 0xB9},  // ą
    {0x8D, 0xE6},  // ć
    {0x8F, 0xA5},  // Ą
    {0x90, 0xCA},  // Ę
    {0x91, 0xEA},  // ę
    {0x92, 0xB3},  // ł
    {0x95, 0xC6},  // Ć
    {0x98, 0x8C},  // Ś
    {0x9C, 0xA3},  // Ł
    {0x9E, 0x9C},  // ś
    {0xA0, 0x8F},  // Ź
    {0xA1, 0xAF},  // Ż
    {0xA2, 0xF3},  // ó
    {0xA3, 0xD3},  // Ó
    {0xA4, 0xF1},  // ń
    {0xA5, 0xD1},  // Ń
    {0xA6, 0x9F},  // ź
    {0xA7, 0xBF},  // ż
};

quint8 Converted(quint8 byte) {
  for (const Letter &l : kPolishLetters)
    if (l.mazovia == byte) return l.cp1250;
  return byte;
}

}  // namespace

QByteArray MazoviaToCp1250(const QByteArray &bytes) {
  QByteArray out = bytes;
  for (char &c : out) c = char(Converted(quint8(c)));
  return out;
}

}  // namespace vr8

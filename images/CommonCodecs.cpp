/*
 * Holds the codecs for settings stored inside one image byte: a single bit, a bit range or the
 * whole byte, plus the checks they share. Each store function parses a control's text. On
 * malformed or out-of-range input it returns a translated message and writes nothing. Otherwise it
 * writes the working image of the field's device and returns an empty string. The compare
 * functions look only at the bits a field owns, so fields sharing the byte do not mark each other
 * changed.
 */
#include "images/CommonCodecs.h"

#include "images/Cp1250.h"
#include <QCoreApplication>

namespace vr8 {

std::optional<int> ParseWholeNumber(const QString &text) {
  bool ok = false;
  // Only base 10 is read, after trimming: " 12 " gives 12, while "0x10" and "1.5" give nothing.
  const int v = text.trimmed().toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return v;
}

QString OutOfRangeMessage(const Field &field, const QString &value) {
  return QCoreApplication::translate("FieldValue", "\"%1\" nie jest wartością, którą przyjmuje pole (%2..%3)")
      .arg(value)
      .arg(field.min)
      .arg(field.max);
}

bool IsControlCharacter(char32_t ch) {
  return ch < 32 || (ch >= 127 && ch < 160);
}

bool IsCp1250TextCharacter(char32_t ch) {
  // Characters beyond 0xFFFF, such as emoji, are refused before the QChar conversion could
  // truncate them.
  return !IsControlCharacter(ch) && ch <= 0xFFFF && CharToCp1250(QChar(char16_t(ch)));
}

namespace {

// A character as a message names it: printable ones in quotes with their
// code, control characters by their code alone.
QString characterName(char32_t ch) {
  // Always at least four upper-case hex digits: a tab shows as U+0009.
  const QString code = QStringLiteral("U+%1").arg(uint(ch), 4, 16, QLatin1Char('0')).toUpper();
  if (IsControlCharacter(ch)) return QCoreApplication::translate("FieldValue", "sterujący %1").arg(code);
  return QStringLiteral("„%1” (%2)").arg(QString::fromUcs4(&ch, 1), code);
}

}  // namespace

QString RefuseCharacters(const QString &value, bool (*holds)(char32_t), const QString &takes) {
  // Working in UCS-4 makes the reported position count a surrogate pair as one character.
  const QList<uint> characters = value.toUcs4();
  for (qsizetype i = 0; i < characters.size(); ++i) {
    if (holds(char32_t(characters[i]))) continue;
    return QCoreApplication::translate("FieldValue", "znak %1 na pozycji %2 nie może być zapisany; pole przyjmuje %3")
        .arg(characterName(char32_t(characters[i])))
        .arg(i + 1)
        .arg(takes);
  }
  return {};
}

bool MaskedByteDiffers(const Image &image, const Image &baseline, int offset, quint8 mask) {
  return (image[offset] & mask) != (baseline[offset] & mask);
}

quint8 FieldBitsMask(const Field &field) {
  quint8 mask = 0;
  // bitLo 2 and bitHi 4 give 0x1C. A bitHi below bitLo gives 0.
  for (int b = field.bitLo; b <= field.bitHi; ++b) mask |= quint8(1u << b);
  return mask;
}

namespace {

// Parses value as a number within min..max of the field; on failure fills `error`.
std::optional<int> numberInRange(const Field &field, const QString &value, QString &error) {
  const auto v = ParseWholeNumber(value);
  if (!v || *v < field.min || *v > field.max) {
    error = OutOfRangeMessage(field, value);
    return std::nullopt;
  }
  return v;
}

bool bitsDiffer(const Field &field, const Image &image, const Image &baseline) {
  return MaskedByteDiffers(image, baseline, field.offset, FieldBitsMask(field));
}

QString showBit(const Field &field, const Image &image) {
  // Reads only bitLo, while bitsDiffer for the same codec compares the whole bitLo..bitHi mask.
  return (image[field.offset] >> field.bitLo) & 1 ? QStringLiteral("1") : QStringLiteral("0");
}

QString storeBit(const Field &field, DeviceModel &model, const QString &value) {
  const QString v = value.trimmed();
  if (v != u"0" && v != u"1")
    return QCoreApplication::translate("FieldValue", "pole wyboru przyjmuje 1 lub 0, nie \"%1\"").arg(value);
  quint8 &byte = model.image(field.device)[field.offset];
  if (v == u"1")
    byte |= quint8(1u << field.bitLo);
  else
    byte &= quint8(~(1u << field.bitLo));
  return {};
}

QString showBits(const Field &field, const Image &image) {
  return QString::number((image[field.offset] & FieldBitsMask(field)) >> field.bitLo);
}

QString storeBits(const Field &field, DeviceModel &model, const QString &value) {
  QString error;
  const auto v = numberInRange(field, value, error);
  if (!v) return error;
  const quint8 mask = FieldBitsMask(field);
  quint8 &byte = model.image(field.device)[field.offset];
  // Only the bits under the mask change: with mask 0x1C, value 3 and byte 0xFF, 0xFF & ~0x1C is
  // 0xE3, 3 << 2 is 0x0C, and the result is 0xEF.
  byte = quint8((byte & ~mask) | ((*v << field.bitLo) & mask));
  return {};
}

QString showByte(const Field &field, const Image &image) {
  return QString::number(image[field.offset]);
}

QString storeByte(const Field &field, DeviceModel &model, const QString &value) {
  QString error;
  const auto v = numberInRange(field, value, error);
  if (!v) return error;
  model.image(field.device)[field.offset] = quint8(*v);
  return {};
}

bool byteDiffers(const Field &field, const Image &image, const Image &baseline) {
  return image[field.offset] != baseline[field.offset];
}

}  // namespace

const FieldCodec kBitCodec{"bit", showBit, storeBit, bitsDiffer};
const FieldCodec kBitsCodec{"bits", showBits, storeBits, bitsDiffer};
const FieldCodec kByteCodec{"byte", showByte, storeByte, byteDiffers};

}  // namespace vr8

/*
 * Converts an SMS format between the bytes in the image, the 32 cells the editor works on, and a
 * one-line text in which tokens are written in braces. LoadSmsFormat and StoreSmsFormat translate
 * between stored 0 bytes and blank cells. SmsFormatToText and SmsFormatFromText translate between
 * cells and text. SmsFormatCell checks a single typed character. Text leaves out trailing blanks,
 * so parsing it can give fewer than 32 cells, and callers pad the result back with blanks.
 */
#include "module/SmsFormat.h"

#include "images/Cp1250.h"
#include "module/ModuleMap.h"

#include <algorithm>
#include <QCoreApplication>

namespace vr8 {

namespace {
struct TokenName {
  quint8 cell;
  QLatin1StringView name;
};
// The order must follow the token values 200..204, because SmsFormatToText indexes this table by
// cell - kTokenIdentifier: {id} is index 0 and {number} is index 4.
constexpr TokenName kTokenNames[] = {
    {kTokenIdentifier, QLatin1StringView("{id}")},
    {kTokenEventCode, QLatin1StringView("{code}")},
    {kTokenStartEnd, QLatin1StringView("{startend}")},
    {kTokenPartition, QLatin1StringView("{partition}")},
    {kTokenNumber, QLatin1StringView("{number}")},
};
constexpr QLatin1StringView kEscapedBrace("{{");
}  // namespace

bool IsSmsToken(quint8 cell) {
  return cell >= kTokenIdentifier && cell <= kTokenNumber;
}

QByteArray LoadSmsFormat(const Image &image, int offset) {
  // Every cell starts blank, so a zero byte anywhere in the 32 cells comes back as a blank, not
  // only a trailing one.
  QByteArray cells(kModuleSmsFormatWidth, char(kBlankCell));
  for (int i = 0; i < kModuleSmsFormatWidth; ++i)
    if (image[offset + i] != 0) cells[i] = char(image[offset + i]);
  return cells;
}

void StoreSmsFormat(Image &image, int offset, const QByteArray &cells) {
  for (int i = 0; i < kModuleSmsFormatWidth; ++i) {
    const quint8 cell = i < cells.size() ? quint8(cells[i]) : kBlankCell;
    image[offset + i] = cell == 0 ? kBlankCell : cell;
  }
  // Example: the cells "AB" are first written as 'A', 'B' and 30 blanks, and this loop turns those
  // 30 blanks into 0. A blank with a non-blank cell after it stays 32.
  for (int i = kModuleSmsFormatWidth - 1; i >= 0 && image[offset + i] == kBlankCell; --i)
    image[offset + i] = 0;
}

QString SmsFormatToText(const QByteArray &cells) {
  QString text;
  for (char c : cells) {
    const quint8 cell = quint8(c);
    if (IsSmsToken(cell))
      text += kTokenNames[cell - kTokenIdentifier].name;
    else if (cell == '{')
      text += kEscapedBrace;
    else
      text += cell == 0 ? QChar(u' ') : Cp1250ToChar(cell);
  }
  while (text.endsWith(u' ')) text.chop(1);
  return text;
}

std::optional<QByteArray> SmsFormatFromText(const QString &text, QString &error) {
  QByteArray cells;
  for (qsizetype i = 0; i < text.size();) {
    if (text[i] == u'{') {
      const QStringView rest = QStringView(text).mid(i);
      const auto token = std::find_if(std::begin(kTokenNames), std::end(kTokenNames),
                                      [&](const TokenName &t) { return rest.startsWith(t.name); });
      // This is tested before the token names, so "{{id}" gives a literal '{' followed by the
      // characters 'i', 'd' and '}'.
      if (rest.startsWith(kEscapedBrace)) {
        cells.append('{');
        i += kEscapedBrace.size();
      } else if (token != std::end(kTokenNames)) {
        cells.append(char(token->cell));
        i += token->name.size();
      } else {
        error = QCoreApplication::translate("FieldValue", "nieznany znacznik w \"%1\" (znaczniki: {id} {code} {startend} "
                               "{partition} {number}; sam znak { zapisuje się {{)")
                    .arg(rest.left(12));
        return std::nullopt;
      }
      continue;
    }
    const auto cell = SmsFormatCell(text[i], error);
    if (!cell) return std::nullopt;
    cells.append(char(*cell));
    ++i;
  }
  // The limit counts cells, not characters: "{partition}" is eleven characters but one cell.
  if (cells.size() > kModuleSmsFormatWidth) {
    error = QCoreApplication::translate("FieldValue", "format ma %1 znaków, mieści się najwyżej %2")
                .arg(cells.size())
                .arg(kModuleSmsFormatWidth);
    return std::nullopt;
  }
  return cells;
}

std::optional<quint8> SmsFormatCell(QChar ch, QString &error) {
  const auto byte = CharToCp1250(ch);
  if (!byte) {
    error = QCoreApplication::translate("FieldValue", "znaku \"%1\" nie da się zapisać w module").arg(ch);
    return std::nullopt;
  }
  // Refused so that a letter typed into the format is never read back as a data token.
  if (IsSmsToken(*byte)) {
    error = QCoreApplication::translate("FieldValue", "litera \"%1\" ma w module kod znacznika danych, więc nie można "
                           "jej wpisać do formatu SMS")
                .arg(ch);
    return std::nullopt;
  }
  return byte;
}

}  // namespace vr8

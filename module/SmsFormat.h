#pragma once
#include "images/Image.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace vr8 {

// The layout of the SMS a module sends to a monitoring station: 32 character
// cells. Bytes 200..204 are tokens the module replaces by data when it
// composes the message; in Windows-1250 they are also the letters Č É Ę Ë Ě,
// which therefore cannot be part of a format as letters.
constexpr quint8 kTokenIdentifier = 200;
constexpr quint8 kTokenEventCode = 201;
constexpr quint8 kTokenStartEnd = 202;   // event or restore
constexpr quint8 kTokenPartition = 203;
constexpr quint8 kTokenNumber = 204;     // input, module or user
constexpr quint8 kBlankCell = 32;

bool IsSmsToken(quint8 cell);

// The 32 cells as the editor holds them: a stored 0 is a blank cell.
QByteArray LoadSmsFormat(const Image &image, int offset);
// Stores up to 32 cells (missing and 0 cells are blanks, stored as 32);
// trailing blanks, from the end back to the last non-blank cell, are stored as 0.
void StoreSmsFormat(Image &image, int offset, const QByteArray &cells);

// The cells as one line of text: tokens as {id}, {code}, {startend},
// {partition}, {number}; a literal "{" doubled as "{{"; trailing blanks left out.
QString SmsFormatToText(const QByteArray &cells);
// The reverse. Fills `error` (in Polish) and returns nothing for an unknown
// token, more than 32 cells, or a character no cell can hold as itself.
std::optional<QByteArray> SmsFormatFromText(const QString &text, QString &error);

// The cell of a character typed into a format: its Windows-1250 byte. The
// letters whose byte is a token (Č É Ę Ë Ě) and characters the code page
// cannot hold are refused, with the reason in `error`: typing a letter must
// never insert a token.
std::optional<quint8> SmsFormatCell(QChar ch, QString &error);

}  // namespace vr8

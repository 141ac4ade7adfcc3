#pragma once
#include <QString>
#include <QStringList>

namespace vr8 {

// The panel pages' fixed Polish texts that are lists or are built from parts.

// Line types 0..5 of an input; other values read "Błędna wartość".
constexpr int kLineTypeCount = 6;
QString LineTypeText(int value);
// "3: EOL": the value, ": " and the text, as the inputs grid and its hint show it.
QString NumberedLineType(int value);

// Reaction types 0..10 of an input; other values read "???".
constexpr int kReactionTypeCount = 11;
QString ReactionTypeText(int value);
QString NumberedReactionType(int value);  // "4: 24H NAPAD"

// The 16 transmission formats, item k reading "0D:Ademco slow  bez potwierdzeń".
const QStringList &TransmissionFormatItems();

// The 17 output types of OUT2 and OUT3, item k reading "3: Wskaźnik GOTOWY";
// a value outside the list is named "???".
const QStringList &OutputTypeItems();
QString OutputTypeText(int value);

const QStringList &BacklightItems();   // "Podświetlenie", bits 3-4 of 0x009
const QStringList &DiallingItems();    // "Wybieranie": pulse, tone
const QStringList &PulseRatioItems();  // "Wybieranie impulsowe"

// Check boxes show their resource text with the first letter in upper case.
QString CheckBoxCaption(const QString &text);

}  // namespace vr8

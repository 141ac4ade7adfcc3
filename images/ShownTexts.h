#pragma once
#include <QString>
#include <QStringList>

namespace vr8 {

struct Field;

// The field maps hold the Polish captions and items that the files, the
// report and the command-line tool rely on; a page shows them in the
// program's language, translated here at display time (translation context
// "Field"). Without a translation the Polish text is shown as it stands.
QString ShownText(const QString &polish);
QStringList ShownTexts(const QStringList &polish);

// A masked field's mask with its literal words in the program's language
// ("00 dni 00 godz. 00 min." reads "00 days 00 h 00 min."): the mask as a
// whole is looked up in the "Field" catalogue; it keeps the Polish mask's
// slots in the same order.
QString ShownMask(const Field &field);
// A field's value as a page shows it, and a value typed on a page as the
// field's store step takes it. A masked value keeps the characters of its
// slots and takes the other mask's literal text; any other value is the same
// in every language.
QString ShownValue(const Field &field, const QString &polish);
QString StoredValue(const Field &field, const QString &shown);

// A value as a person reads it outside its control (the compare dialog, the
// report): a check box's tak/nie and a list's item in the program's
// language, a masked value in its words, seconds in the language's unit.
QString ShownReadableValue(const Field &field, const QString &polish);

}  // namespace vr8

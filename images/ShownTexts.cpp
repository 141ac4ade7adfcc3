#include "images/ShownTexts.h"

#include "images/ConfigCompare.h"
#include "images/Field.h"

#include <QCoreApplication>

namespace vr8 {

namespace {

// One place of a masked text: a slot the user types into, or the mask's
// literal character.
struct MaskPlace {
  bool slot = false;
  QChar literal;
};

// The places of a Qt input mask, one per character of the text it shows.
// Mask characters are slots, "\" makes the next one literal, ">", "<" and
// "!" only switch case, ";" starts the blank character.
std::vector<MaskPlace> maskPlaces(const QString &mask) {
  static const QString kSlots = QStringLiteral("AaNnXx90Dd#HhBb");
  std::vector<MaskPlace> places;
  for (qsizetype i = 0; i < mask.size(); ++i) {
    const QChar c = mask[i];
    if (c == u';') break;
    if (c == u'>' || c == u'<' || c == u'!') continue;
    if (c == u'\\' && i + 1 < mask.size()) {
      places.push_back({false, mask[++i]});
      continue;
    }
    places.push_back({kSlots.contains(c), c});
  }
  return places;
}

// The text of `to` with the slot characters of `value` laid out by `from`,
// in order; the value as it is when it does not fit `from`.
QString moveSlots(const QString &from, const QString &to, const QString &value) {
  const std::vector<MaskPlace> source = maskPlaces(from), target = maskPlaces(to);
  if (source.size() != size_t(value.size())) return value;
  QString typed;
  for (size_t i = 0; i < source.size(); ++i) {
    if (source[i].slot)
      typed.append(value[qsizetype(i)]);
    else if (value[qsizetype(i)] != source[i].literal)
      return value;
  }
  QString moved;
  qsizetype next = 0;
  for (const MaskPlace &place : target) {
    if (!place.slot)
      moved.append(place.literal);
    else if (next < typed.size())
      moved.append(typed[next++]);
    else
      return value;  // the masks' slots do not pair up
  }
  return next == typed.size() ? moved : value;
}

QString translated(const QString &polish) {
  return QCoreApplication::translate("Field", polish.toUtf8().constData());
}

// A part of a joined caption: as a whole; a row label with the mark of a
// remote user after it ("U1 (zdal.)"); or a caption whose colon the
// catalogue does not have ("Numer telefonu:").
QString shownPart(const QString &polish) {
  static const QString kRemoteMark = QStringLiteral(" (zdal.)");
  if (const QString whole = translated(polish); whole != polish) return whole;
  if (polish.endsWith(kRemoteMark))
    return translated(polish.chopped(kRemoteMark.size())) + translated(kRemoteMark);
  const QString bare = PlainCaption(polish);
  if (bare.isEmpty() || !polish.trimmed().endsWith(u':')) return polish;
  const qsizetype at = polish.indexOf(bare);
  return polish.left(at) + translated(bare) + polish.mid(at + bare.size());
}

}  // namespace

QString ShownText(const QString &polish) {
  if (polish.isEmpty()) return polish;
  const QString whole = translated(polish);
  if (whole != polish) return whole;
  // A grid cell's caption joins its row and its column ("3: Typ linii",
  // "U1 (zdal.): Zał."): each part is translated on its own.
  QStringList parts = polish.split(QStringLiteral(": "));
  for (QString &part : parts) part = shownPart(part);
  return parts.join(QStringLiteral(": "));
}

QStringList ShownTexts(const QStringList &polish) {
  QStringList shown;
  shown.reserve(polish.size());
  for (const QString &text : polish) shown.append(ShownText(text));
  return shown;
}

QString ShownMask(const Field &field) { return field.mask.isEmpty() ? field.mask : translated(field.mask); }

QString ShownValue(const Field &field, const QString &polish) {
  if (field.mask.isEmpty()) return polish;
  return moveSlots(field.mask, ShownMask(field), polish);
}

QString StoredValue(const Field &field, const QString &shown) {
  if (field.mask.isEmpty()) return shown;
  return moveSlots(ShownMask(field), field.mask, shown);
}

QString ShownReadableValue(const Field &field, const QString &polish) {
  switch (field.control) {
    case Control::CheckBox:
      return polish == u"1"   ? QCoreApplication::translate("FieldValue", "tak")
             : polish == u"0" ? QCoreApplication::translate("FieldValue", "nie")
                              : polish;
    case Control::RadioGroup:
    case Control::ComboBox: return ShownText(ReadableValue(field, polish));
    default: break;
  }
  static const QString kSeconds = QStringLiteral(" sek.");
  const QString shown = ShownValue(field, polish);
  // Only a number in seconds: a name may end in the same letters.
  if (!shown.endsWith(kSeconds) || field.keys != KeyFilter::Digits) return shown;
  return shown.chopped(kSeconds.size()) + u' ' + ShownText(kSeconds.trimmed());
}

}  // namespace vr8

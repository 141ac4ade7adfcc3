/*
 * Showing a field decodes its bytes from the working image or the baseline through the field's
 * codec. Storing first takes back the value already shown, then checks whether the field is
 * editable now, then hands the value to the codec's store step. Page loaders use the same store
 * step on the shown value to normalise bytes. AllFields builds one combined table on first use,
 * panel first, and FindField builds a key index into that table.
 */
#include "images/Field.h"

#include "cid/MonitoringCodes.h"
#include "images/ShownTexts.h"
#include "module/ModulePhone.h"
#include "panel/PhoneDigits.h"

#include <QHash>
#include <QCoreApplication>

namespace vr8 {

QString EncodingText(const Field &field) {
  const QString name = QString::fromLatin1(field.codec->name);
  // Example: a "bit" codec with bitLo 3 gives "bit:3"; a "bits" codec with bitLo 2 and bitHi 5
  // gives "bits:2-5".
  if (name == u"bit") return QStringLiteral("bit:%1").arg(field.bitLo);
  if (name == u"bits") return QStringLiteral("bits:%1-%2").arg(field.bitLo).arg(field.bitHi);
  return name;
}

QString ShowField(const DeviceModel &model, const Field &field, bool fromBaseline) {
  const Image &image =
      fromBaseline ? model.baseline(field.device) : model.image(field.device);
  return field.codec->show(field, image);
}

namespace {

// A reason for the command-line tool's users: the key they typed, then why.
QString WithKey(const Field &field, const QString &why) {
  // An empty reason means the value was stored, so it stays empty and callers can still test
  // isEmpty().
  return why.isEmpty() ? why : QStringLiteral("%1: %2").arg(field.key, why);
}

}  // namespace

QString StoreFieldReason(DeviceModel &model, const Field &field, const QString &value) {
  // The value the field shows is already there: taken back unchanged, whatever
  // the bytes (an output type beyond the list, a test period with non-decimal
  // digits, a password the page only shows), so `show` then `set` of the same
  // file changes nothing.
  if (value == ShowField(model, field)) return {};
  // Editability is checked only after the unchanged-value shortcut, so a field that is shown only,
  // or disabled now, still accepts its own shown value.
  QString why;
  if (!FieldEditable(model, field, &why)) return QCoreApplication::translate("FieldValue", "nie można zmienić, %1").arg(why);
  return field.codec->store(field, model, value);
}

QString StoreField(DeviceModel &model, const Field &field, const QString &value) {
  return WithKey(field, StoreFieldReason(model, field, value));
}

QString PlainCaption(const QString &caption) {
  QString plain = caption.trimmed();
  while (plain.endsWith(u':')) plain = plain.chopped(1).trimmed();
  return plain;
}

QString RefusalForPage(const Field &field, const QString &why) {
  const QString caption = PlainCaption(ShownText(field.caption));
  return caption.isEmpty() ? why : QStringLiteral("%1: %2").arg(caption, why);
}

bool FieldDiffers(const DeviceModel &model, const Field &field) {
  const Image &image = model.image(field.device);
  const Image &baseline = model.baseline(field.device);
  // The codec's own test wins. Otherwise shown texts are compared, so bytes the codec does not
  // show are never painted as changed.
  if (field.codec->differs) return field.codec->differs(field, image, baseline);
  return field.codec->show(field, image) != field.codec->show(field, baseline);
}

QString NormaliseField(DeviceModel &model, const Field &field) {
  QString why;
  // A field that is not editable is still normalised where a loader stores such fields; otherwise
  // it returns the reason and stores nothing.
  if (!FieldEditable(model, field, &why) && !LoaderStoresWhenNotEditable(field.editable))
    return WithKey(field, QCoreApplication::translate("FieldValue", "nie można zmienić, %1").arg(why));
  // Storing the shown value back lets the store step's clamping rewrite the bytes into their
  // normal form.
  return WithKey(field, field.codec->store(field, model, ShowField(model, field)));
}

void LoadField(DeviceModel &model, const Field &field) {
  // The reason is dropped, because a loader reports no refusals.
  if (field.storeOnLoad) NormaliseField(model, field);
}

std::optional<QChar> FilterKey(const Field &field, QChar ch) {
  // Characters below 32 pass for every filter, before the switch.
  if (ch.unicode() < 32) return ch;  // control keys (Backspace) pass
  switch (field.keys) {
    case KeyFilter::Any: return ch;
    case KeyFilter::DialKeys: return IsPhoneCharacter(ch) ? std::optional(ch) : std::nullopt;
    case KeyFilter::CodeKeys: {
      const QChar upper = ch.toUpper();
      // The character is upper-cased before the test, so "a" passes as "A".
      return IsCodeCharacter(upper) ? std::optional(upper) : std::nullopt;
    }
    case KeyFilter::Digits:
      return (ch >= u'0' && ch <= u'9') || ch == u' ' ? std::optional(ch) : std::nullopt;
    case KeyFilter::PhoneCells: return IsModulePhoneCharacter(ch) ? std::optional(ch) : std::nullopt;
    case KeyFilter::HexDigits: {
      const QChar upper = ch.toUpper();
      return (upper >= u'0' && upper <= u'9') || (upper >= u'A' && upper <= u'F') ? std::optional(upper)
                                                                                  : std::nullopt;
    }
    case KeyFilter::Ascii: return ch.unicode() < 128 ? std::optional(ch) : std::nullopt;
    case KeyFilter::IpAddress:
      return (ch >= u'0' && ch <= u'9') || ch == u'.' ? std::optional(ch) : std::nullopt;
  }
  // Reached only for a KeyFilter value outside the cases above.
  return std::nullopt;
}

QString EditText(const Field &field, const QString &shown) {
  return field.keys == KeyFilter::IpAddress ? QString(shown).remove(u' ') : shown;
}

const std::vector<Field> &AllFields() {
  // Built once, on the first call, and never changed afterwards.
  static const std::vector<Field> all = [] {
    std::vector<Field> v = PanelFields();
    const auto &module = ModuleFields();
    v.insert(v.end(), module.begin(), module.end());
    return v;
  }();
  return all;
}

const Field *FindField(const QString &key) {
  // The index stores pointers into the static vector from AllFields, which never changes, so they
  // stay valid. If two fields share a key, QHash::insert keeps the later one, which is a module
  // field over a panel field.
  static const QHash<QString, const Field *> index = [] {
    QHash<QString, const Field *> h;
    for (const Field &f : AllFields()) h.insert(f.key, &f);
    return h;
  }();
  // The key is lower-cased because stored keys are lower-case. An unknown key gives nullptr.
  return index.value(key.toLower(), nullptr);
}

}  // namespace vr8

/*
 * Gives controls tooltips that come from their fields: a fixed hint for module fields filtered to
 * ASCII, and, for check boxes, the other bound check boxes that cover the same bits.
 * HintSharedBits first gathers the bound check boxes of all pages, then compares each one with
 * every other.
 */
#include "binding/ControlHints.h"

#include "binding/FieldBinder.h"
#include "images/ShownTexts.h"

#include <QCheckBox>
#include <QCoreApplication>

namespace vr8 {

namespace {

// Bit ranges are inclusive, so bits 0–3 and 3–5 overlap at bit 3. A field is never compared with
// itself.
bool sharesBits(const Field &a, const Field &b) {
  return &a != &b && a.device == b.device && a.offset == b.offset && a.bitLo <= b.bitHi &&
         b.bitLo <= a.bitHi;
}

struct BoundBox {
  QString page;
  const Field *field;
  QCheckBox *box;
};

}  // namespace

QString FieldHint(const Field &field) {
  if (field.device == Device::Module && field.keys == KeyFilter::Ascii)
    return QCoreApplication::translate("ControlHints", "Tekst SMS modułu: polskie litery są pomijane przy pisaniu.");
  return {};
}

void HintSharedBits(const std::vector<std::pair<QString, FieldBinder *>> &pages) {
  std::vector<BoundBox> boxes;
  for (const auto &[page, binder] : pages)
    for (const QString &key : binder->boundKeys())
      if (auto *box = qobject_cast<QCheckBox *>(binder->control(key)))
        boxes.push_back({page, &RequireField(key), box});
  for (const BoundBox &one : boxes) {
    QStringList others;
    for (const BoundBox &other : boxes)
      if (sharesBits(*one.field, *other.field))
        others << QCoreApplication::translate("ControlHints", "Ten sam bit co „%1” na stronie „%2”.")
                      .arg(PlainCaption(ShownText(other.field->caption)), ShownText(other.page));
    if (others.isEmpty()) continue;
    const QString hint = one.box->toolTip();
    // Any tooltip already there, such as FieldHint's, is kept, and each shared-bit note goes on a
    // line of its own.
    one.box->setToolTip((hint.isEmpty() ? QString() : hint + u'\n') + others.join(u'\n'));
  }
}

}  // namespace vr8

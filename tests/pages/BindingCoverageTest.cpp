/*
 * Cross-checks the field table against the keys that the editor pages bind. The first test counts
 * how often each key is bound across all pages from allEditorPages. Each field that has a control
 * must then be bound once, or as often as kBoundTwice says, or never if it is in kUnbound. Each
 * bound key must also exist as a field. The second test checks that each field declares what its
 * control kind needs.
 */
#include "PagesFixture.h"

#include "binding/EditorPage.h"


#include <QHash>
#include <memory>

namespace vr8::test {
namespace {

// Fields that no control edits, and why.
const QHash<QString, QString> kUnbound = {
    {"panel.downloading.computerpassword", "shown only, filled by the page"},
    {"panel.downloading.panelpassword", "shown only, filled by the page"},
};

// Fields edited in two places on purpose, and where.
const QHash<QString, int> kBoundTwice = {
    {"panel.input1.name", 2}, {"panel.input2.name", 2}, {"panel.input3.name", 2},  // "Opcje" and "Wejścia"
    {"panel.input4.name", 2}, {"panel.input5.name", 2},
};

using BindingCoverage = PagesFixture;

TEST_F(BindingCoverage, EveryEditableFieldIsBoundOnceOrListedWithItsReason) {
  QHash<QString, int> bound;
  for (const auto &page : allEditorPages(services))
    for (const QString &key : page->binder().boundKeys()) ++bound[key];
  for (const Field &f : AllFields()) {
    // No control of its own: the address kinds follow their addresses.
    if (f.control == Control::None) continue;
    // bound.value gives 0 for a key that no page binds, so an unbound field fails the expectation
    // below unless kUnbound lists it.
    const int times = bound.value(f.key);
    if (kUnbound.contains(f.key)) {
      EXPECT_EQ(times, 0) << f.key.toStdString() << " is listed as unbound";
      continue;
    }
    EXPECT_EQ(times, kBoundTwice.value(f.key, 1)) << f.key.toStdString();
  }
  // The reverse direction: a key that a page binds but the field table lacks shows up as a null
  // FindField.
  for (auto it = bound.cbegin(); it != bound.cend(); ++it)
    EXPECT_NE(FindField(it.key()), nullptr) << it.key().toStdString();
}

TEST_F(BindingCoverage, EveryFieldSaysWhatControlItNeeds) {
  for (const Field &f : AllFields()) {
    SCOPED_TRACE(f.key.toStdString());
    if (f.control == Control::LineEdit || f.control == Control::GridCell) {
      // A line edit or grid cell needs something that limits what goes in: a length, a mask, the
      // bit or qualifier codec, or a show-only field.
      EXPECT_TRUE(f.maxLength > 0 || !f.mask.isEmpty() || f.codec->name == QLatin1String("bit") ||
                  f.codec->name == QLatin1String("qualifier") || f.editable == Editable::ShowOnly);
    }
    if (f.control == Control::SpinBox) {
      EXPECT_LT(f.min, f.max);
    }
    if (f.control == Control::ComboBox || f.control == Control::RadioGroup) {
      EXPECT_FALSE(f.items.isEmpty());
    }
  }
}

}  // namespace
}  // namespace vr8::test

/*
 * Tests comparing two device models field by field. Each field belongs to a page, shown values are
 * turned into readable text, and CompareConfigurations lists the fields whose shown values differ.
 * The fixture makes "other" a copy of a site model and edits three fields in it. ApplyDifferences
 * stores chosen values into the current images only, so they become pending edits against an
 * unchanged baseline. PendingEdits lists those edits with the baseline's value as "other".
 */
#include "images/ConfigCompare.h"

#include <QSet>
#include <gtest/gtest.h>


namespace vr8 {
namespace {

QStringList keys(const std::vector<FieldDifference> &found) {
  QStringList k;
  for (const FieldDifference &d : found) k << d.field->key;
  return k;
}

const Field &field(const char *key) { return *FindField(QLatin1String(key)); }

TEST(ConfigCompare, EveryFieldHasAPage) {
  // Every field in the table must map to a non-empty page name.
  for (const Field &f : AllFields()) EXPECT_FALSE(FieldPage(f).isEmpty()) << f.key.toStdString();
  EXPECT_EQ(FieldPage(field("panel.input3.name")), QStringLiteral("Wejścia"));
  EXPECT_EQ(FieldPage(field("module.smsevent12.code")), QStringLiteral("Powiadamianie SMS"));
}

TEST(ConfigCompare, ReadableValuesNameChoicesAndTicks) {
  // The first checkbox and the first combo box with at least two items are taken from the table,
  // so the cases do not depend on particular keys.
  const Field *box = nullptr, *choice = nullptr, *text = FindField("panel.input1.name");
  for (const Field &f : AllFields()) {
    if (!box && f.control == Control::CheckBox) box = &f;
    if (!choice && f.control == Control::ComboBox && f.items.size() > 1) choice = &f;
  }
  ASSERT_TRUE(box && choice);
  const struct {
    const Field *field;
    QString shown, readable;
  } cases[] = {{box, "1", "tak"},
               {box, "0", "nie"},
               {choice, "1", choice->items[1]},
               {choice, "-1", "(brak)"},
               {choice, QString::number(choice->items.size()), QString::number(choice->items.size())},
               {text, "1", "1"}};
  for (const auto &c : cases)
    EXPECT_EQ(ReadableValue(*c.field, c.shown), c.readable) << c.field->key.toStdString();
}

// Two configurations that differ in three settings of both devices.
class ConfigCompareTest : public ::testing::Test {
protected:
  void SetUp() override {
    const struct {
      const char *key, *value;
    } edits[] = {{"panel.input1.name", "Drzwi"},
                 {"panel.options.serviceentry", "1"},
                 {"module.gprs.apn", "internet"}};
    for (const auto &e : edits) {
      const Field &f = field(e.key);
      // Each edit must really change the shown value; otherwise the three expected differences
      // would not all appear.
      ASSERT_NE(ShowField(current, f), QLatin1String(e.value)) << e.key;
      ASSERT_EQ(StoreField(other, f, QLatin1String(e.value)), "") << e.key;
    }
  }
  // Memory as the store steps leave it (names padded as the panel pads
  // them), so a value stored back gives the device's bytes again.
  static DeviceModel site() {
    DeviceModel m;
    StoreField(m, *FindField("panel.input1.name"), "Okno");
    StoreField(m, *FindField("module.gsm.pin"), "1234");
    // Copying the images into the baselines leaves the site with no pending edits.
    m.PanelBaseline = m.PanelImage;
    m.ModuleBaseline = m.ModuleImage;
    return m;
  }
  DeviceModel current = site();
  DeviceModel other = current;
};

TEST_F(ConfigCompareTest, ListsExactlyTheDifferingFieldsWithBothValues) {
  const auto found = CompareConfigurations(current, other);
  // The listed order differs from the order the edits were made in SetUp.
  EXPECT_EQ(keys(found), (QStringList{"panel.options.serviceentry", "panel.input1.name",
                                      "module.gprs.apn"}));
  for (const FieldDifference &d : found) {
    EXPECT_EQ(d.current, ShowField(current, *d.field));
    EXPECT_EQ(d.other, ShowField(other, *d.field));
  }
  EXPECT_TRUE(CompareConfigurations(current, current).empty());
  // The other's own pending edits are the same three, its baseline shown as "other".
  const auto pending = PendingEdits(other);
  const QStringList pendingKeys = keys(pending), foundKeys = keys(found);
  EXPECT_EQ(QSet<QString>(pendingKeys.begin(), pendingKeys.end()),
            QSet<QString>(foundKeys.begin(), foundKeys.end()));
  // Since "other" began as a copy of current, whose images equal its baselines, other's baseline
  // shows what current shows.
  for (const FieldDifference &d : pending) EXPECT_EQ(d.other, ShowField(current, *d.field));
}

TEST_F(ConfigCompareTest, ApplyingATickedSubsetMakesOnlyThosePendingEdits) {
  const auto found = CompareConfigurations(current, other);
  ASSERT_EQ(found.size(), 3u);
  const Image panelBaseline = current.PanelBaseline, moduleBaseline = current.ModuleBaseline;
  // Only the name and APN values from "other" are stored into current, so the service-entry option
  // stays the single difference.
  EXPECT_TRUE(ApplyDifferences(current, {found[1], found[2]}).isEmpty());
  EXPECT_EQ(keys(CompareConfigurations(current, other)), QStringList{found[0].field->key});
  EXPECT_EQ(keys(PendingEdits(current)), (QStringList{"panel.input1.name", "module.gprs.apn"}));
  // Applying changes images only; both baselines must keep their bytes.
  EXPECT_EQ(current.PanelBaseline, panelBaseline);
  EXPECT_EQ(current.ModuleBaseline, moduleBaseline);

  // Applying the values the devices hold takes the edits back.
  EXPECT_TRUE(ApplyDifferences(current, PendingEdits(current)).isEmpty());
  EXPECT_EQ(keys(PendingEdits(current)), QStringList{});
}

// The phone string cannot be stored in the field. The refusal must leave the image untouched and
// name the field by its caption and index, never by its key.
TEST_F(ConfigCompareTest, AValueThatCannotBeStoredChangesNothingAndIsNamedByItsCaption) {
  const Field &phone = field("panel.station1.phone");
  const Image before = current.PanelImage;
  const QStringList refusals =
      ApplyDifferences(current, {{&phone, ShowField(current, phone), QStringLiteral("0221234567123456#")}});
  EXPECT_EQ(current.PanelImage, before);
  ASSERT_EQ(refusals.size(), 1);
  EXPECT_TRUE(refusals[0].startsWith(QStringLiteral("Numer telefonu: 1: \""))) << refusals[0].toStdString();
  EXPECT_FALSE(refusals[0].contains(phone.key)) << refusals[0].toStdString();
}

}  // namespace
}  // namespace vr8

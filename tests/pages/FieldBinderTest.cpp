/*
 * Exercises FieldBinder, which ties page controls to fields by key and fills each control from the
 * model's panel image. When the user changes a control, the binder stores the value into
 * model.PanelImage, counts an edit and paints the control as changed while the value differs from
 * the baseline. control<W>() creates widgets on a shown page so they take clicks and keys. The
 * tests then check image bytes, the edits counter, posted messages and the painted state. Changes
 * made from code must never store.
 */
#include "PagesFixture.h"

#include "binding/FieldBinder.h"
#include "binding/FieldGrid.h"
#include "panel/PanelMap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace vr8::test {
namespace {

struct BinderTest : PagesFixture {
  BinderTest() { page.show(); }
  // A control on the page, on screen so that it takes clicks and keys.
  template <class W>
  W *control() {
    W *w = new W(&page);
    w->show();
    return w;
  }
  QWidget page;
  FieldBinder binder{services, &page};
};

TEST_F(BinderTest, CheckBoxStoresItsBitOnClickAndColoursByValueNotHistory) {
  read(Device::Panel, FilledImage(0x00));
  auto *box = binder.bind("panel.options.groundstart", control<QCheckBox>());
  // groundstart is one bit of kDialerOptions. The first click sets 0x04 and the second clears it.
  // The painted state then goes off because the value matches the baseline again, even though two
  // edits were made.
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(model.PanelImage[kDialerOptions], 0x04);
  EXPECT_TRUE(IsPaintedChanged(box));
  EXPECT_EQ(edits, 1);
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_EQ(model.PanelImage[kDialerOptions], 0x00);
  EXPECT_FALSE(IsPaintedChanged(box));
}

TEST_F(BinderTest, ProgrammaticChangesNeverStore) {
  read(Device::Panel, FilledImage(0x00));
  auto *box = binder.bind("panel.options.groundstart", control<QCheckBox>());
  auto *spin = binder.bind("panel.options.exittime", control<FieldSpinBox>());
  auto *edit = binder.bind("panel.station1.phone", control<QLineEdit>());
  auto *combo = binder.bind("panel.output2.type", control<QComboBox>());
  // These setters emit the same change signals a user would, yet the image must stay equal to its
  // baseline and no edit may be counted.
  box->setChecked(true);
  spin->setValue(77);
  edit->setText(QStringLiteral("123"));
  combo->setCurrentIndex(5);
  EXPECT_EQ(model.PanelImage, model.PanelBaseline);
  EXPECT_EQ(edits, 0);
}

TEST_F(BinderTest, ComboBoxStoresThePickedItemAndShowsNoSelectionForAnUnknownValue) {
  Image panel = FilledImage(0x00);
  // 20 matches none of the 17 items, so the combo shows no selection, and load must leave that
  // byte as read rather than rewrite it to a valid item.
  panel[kOut2Type] = 20;
  read(Device::Panel, panel);
  auto *combo = binder.bind("panel.output2.type", control<QComboBox>());
  EXPECT_EQ(combo->count(), 17);
  EXPECT_EQ(combo->currentIndex(), -1);
  binder.load();  // the type is never stored on loading
  EXPECT_EQ(model.PanelImage[kOut2Type], 20);
  // Emitting activated directly acts as a user pick: index 3 is stored as the type byte and the
  // combo is painted as changed.
  combo->activated(3);
  EXPECT_EQ(model.PanelImage[kOut2Type], 3);
  EXPECT_EQ(combo->currentIndex(), 3);
  EXPECT_TRUE(IsPaintedChanged(combo));
}

TEST_F(BinderTest, RadioGroupStoresItsBitsAndKeepsTheOthers) {
  read(Device::Panel, FilledImage(0x00));
  QWidget &box = *control<QWidget>();
  std::vector<QAbstractButton *> buttons;
  for (int i = 0; i < 4; ++i) {
    buttons.push_back(new QRadioButton(&box));
    buttons.back()->show();
  }
  binder.bind("panel.options.backlight", buttons, &box);
  // Image and baseline are both preset to 0x07 so the other bits are known. The third button
  // writes 2 into bits 3-4, giving 0x07 | 0x10 = 0x17, with the low bits kept.
  model.PanelImage[kSignalOptions] = 0x07;
  model.PanelBaseline[kSignalOptions] = 0x07;
  QTest::mouseClick(buttons[2], Qt::LeftButton);
  EXPECT_EQ(model.PanelImage[kSignalOptions], 0x17);  // "auto (klaw.)" = 2 in bits 3-4
  EXPECT_TRUE(IsPaintedChanged(&box));
}

TEST_F(BinderTest, KeyFiltersDropWhatTheFieldDoesNotTake) {
  read(Device::Panel, FilledImage(0x00));
  auto *phone = binder.bind("panel.station1.phone", control<QLineEdit>());
  auto *id = binder.bind("panel.monitoring.panelid", control<QLineEdit>());
  phone->clear();
  // Keys the phone field does not take are dropped before they reach the text. ShowField, rendered
  // from the image, must match what remains.
  QTest::keyClicks(phone, QStringLiteral("12x#A*d"));
  EXPECT_EQ(phone->text(), QStringLiteral("12#*d"));  // "x" and "A" are no dial keys
  EXPECT_EQ(shown("panel.station1.phone"), QStringLiteral("12#*d"));
  id->clear();
  // The panel ID takes hex digits only and upper-cases them. A12 is stored right-aligned in two
  // bytes: 0x0A, then 0x12.
  QTest::keyClicks(id, QStringLiteral("a1g2z"));
  EXPECT_EQ(id->text(), QStringLiteral("A12"));  // upper-cased, "g" and "z" dropped
  EXPECT_EQ(model.PanelImage[kPanelId], 0x0A);
  EXPECT_EQ(model.PanelImage[kPanelId + 1], 0x12);
}

TEST_F(BinderTest, ARefusedValueLeavesTheImageAndShowsWhatIsStoredWithAPolishReason) {
  read(Device::Panel, FilledImage(0x00));
  auto *phone = binder.bind("panel.station1.phone", control<QLineEdit>());
  phone->clear();
  QTest::keyClicks(phone, QStringLiteral("123456789012345"));
  const Image before = model.PanelImage;
  // A 16th place would need two nibbles for "#": the panel would lose it.
  QTest::keyClicks(phone, QStringLiteral("#"));
  // A refusal leaves the image byte for byte as before, keeps the text as it was before the key,
  // and posts a message in Polish.
  EXPECT_EQ(model.PanelImage, before);
  EXPECT_EQ(phone->text(), QStringLiteral("123456789012345"));
  ASSERT_FALSE(messages.isEmpty());
  EXPECT_TRUE(messages.last().contains(QStringLiteral("nie mieści się"))) << messages.last().toStdString();
}

TEST_F(BinderTest, TheControlBeingTypedIntoKeepsItsTextUntilItIsLeft) {
  read(Device::Panel, FilledImage(0x00));
  auto *time = binder.bind("panel.output1.alarmtime", control<FieldSpinBox>());
  page.show();
  time->setFocus();
  time->selectAll();
  QTest::keyClicks(time, QStringLiteral("2"));
  // Each keystroke stores at once in units of 4 s: typing 2 stores 1, and 20 stores 5.
  EXPECT_EQ(model.PanelImage[kOut1AlarmTime], 1);  // 2 s rounds up to one unit of 4 s
  QTest::keyClicks(time, QStringLiteral("0"));
  EXPECT_EQ(time->value(), 20);
  EXPECT_EQ(model.PanelImage[kOut1AlarmTime], 5);
  QTest::keyClicks(time, QStringLiteral("\b\b6"));
  EXPECT_EQ(model.PanelImage[kOut1AlarmTime], 2);  // 6 s, halves to the even unit
  // While focused, the box keeps the typed 6. Only editingFinished redraws it from the stored 2
  // units, which show as 8 s.
  time->editingFinished();
  EXPECT_EQ(time->value(), 8);  // shown as stored
}

TEST_F(BinderTest, TwoControlsOnOneBitShowTheSameStateAfterAnyStore) {
  read(Device::Panel, FilledImage(0x00));
  // confirmation and inputonly are two keys on one bit, so a click on either updates both boxes
  // and paints the other one as changed too.
  auto *confirmation = binder.bind("panel.output1.confirmation", control<QCheckBox>());
  auto *inputOnly = binder.bind("panel.output1.inputonly", control<QCheckBox>());
  QTest::mouseClick(inputOnly, Qt::LeftButton);
  EXPECT_TRUE(confirmation->isChecked());
  EXPECT_TRUE(IsPaintedChanged(confirmation));
  QTest::mouseClick(confirmation, Qt::LeftButton);
  EXPECT_FALSE(inputOnly->isChecked());
}

TEST_F(BinderTest, LoadingABlankImageCreatesNoEdits) {
  // Nothing read and nothing loaded: a Write would send these bytes.
  auto *ring = binder.bind("panel.options.ringcount", control<FieldSpinBox>());
  binder.bind("panel.options.clockcorrection", control<FieldSpinBox>());
  // load on an image that was never read must store nothing: ring count shows 0, and the image
  // still equals the baseline with no edit counted.
  binder.load();
  EXPECT_EQ(ring->value(), 0);
  EXPECT_EQ(model.PanelImage, model.PanelBaseline);
  EXPECT_EQ(edits, 0);
}

TEST_F(BinderTest, MaskedEditsStoreTheirPlacesAndShowTheStoredFormWhenLeft) {
  read(Device::Panel, FilledImage(0x00));
  auto *period = binder.bind("panel.monitoring.testperiod", control<QLineEdit>());
  auto *time = binder.bind("panel.monitoring.testtime", control<QLineEdit>());
  period->selectAll();
  period->setCursorPosition(0);
  // The six digits fill the days, hours and minutes places of the mask. They are stored lowest
  // unit first: 30 minutes at kTestPeriod and 01 day two bytes on.
  QTest::keyClicks(period, QStringLiteral("010230"));
  EXPECT_EQ(model.PanelImage[kTestPeriod], 0x30);
  EXPECT_EQ(model.PanelImage[kTestPeriod + 1], 0x02);
  EXPECT_EQ(model.PanelImage[kTestPeriod + 2], 0x01);
  period->editingFinished();
  EXPECT_EQ(period->displayText(), QStringLiteral("01 dni 02 godz. 30 min."));

  time->setCursorPosition(0);
  QTest::keyClicks(time, QStringLiteral("2359"));
  EXPECT_EQ(model.PanelImage[kTestTime], 0x23);
  EXPECT_EQ(model.PanelImage[kTestTime + 1], 0x59);
  time->setCursorPosition(0);
  // Overtyping the hours with 24 gives 24:59, which is no time of day, so both bytes become 0x99.
  QTest::keyClicks(time, QStringLiteral("24"));
  EXPECT_EQ(model.PanelImage[kTestTime], 0x99);  // 24:59 is no time: no daily test
  EXPECT_EQ(model.PanelImage[kTestTime + 1], 0x99);
}

TEST_F(BinderTest, GridCellsStoreEveryChangeOfTheirEditorAndGreyCellsCannotBeSelected) {
  read(Device::Panel, FilledImage(0x00));
  FieldTableModel grid(services, 2, 3);
  grid.setKey(0, 1, "panel.code.input1.alarm");
  grid.setKey(1, 2, "panel.code.input2.alarm");
  binder.bind(&grid);
  // A cell with no key has no flags at all. The label column is enabled but never selectable.
  EXPECT_EQ(grid.flags(grid.index(0, 2)), Qt::NoItemFlags);
  EXPECT_EQ(grid.flags(grid.index(1, 0)), Qt::ItemIsEnabled);  // the label column is never selected
  FieldGridView view(&grid, &page);
  view.setCurrentIndex(grid.index(0, 1));
  view.edit(grid.index(0, 1));
  auto *editor = view.findChild<QLineEdit *>();
  ASSERT_NE(editor, nullptr);
  // Each key stores at once: g is dropped, 3 is stored as 0x03, and after the 0 the byte becomes
  // 0x30 at the address the test expects for input 1's alarm code.
  QTest::keyClicks(editor, QStringLiteral("3g"));
  EXPECT_EQ(model.PanelImage[0x040], 0x03);
  QTest::keyClicks(editor, QStringLiteral("0"));
  EXPECT_EQ(model.PanelImage[0x040], 0x30);
  EXPECT_EQ(editor->text(), QStringLiteral("30"));
  // The cell shows its own rendering of the stored byte, not the editor's text, and its background
  // is the changed colour.
  EXPECT_EQ(grid.index(0, 1).data().toString(), QStringLiteral("3 "));
  EXPECT_EQ(grid.index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0x9D, 0x9D));
}

}  // namespace
}  // namespace vr8::test

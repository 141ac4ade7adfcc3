/*
 * Exercises the panel editor pages against a PagesFixture. Each test puts an image into the model
 * with read, constructs a page over the fixture's services, and calls load or refresh before
 * checking anything. It then inspects widgets found by object name, the pages' FieldTableModels
 * and the raw bytes of the panel and module images. Edits arrive either through storeText or
 * through simulated clicks and keys, which run the pages' own handlers. Rejected input is detected
 * through the fixture's collected messages, and marked changes through IsPaintedChanged or a
 * cell's background colour.
 */
#include "PagesFixture.h"

#include "cid/MonitoringCodes.h"
#include "images/Accessors.h"
#include "binding/FieldGrid.h"
#include "panel/InputsPage.h"
#include "panel/InputsTable.h"
#include "panel/MonitoringPage.h"
#include "panel/OptionsPage.h"
#include "panel/OutputsPage.h"
#include "panel/PanelMap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace vr8::test {
namespace {

using PanelPages = PagesFixture;

// A missing widget records a non-fatal failure that names it, and the function still returns the
// null result.
template <class W>
W *child(QWidget &page, const char *name) {
  W *w = page.findChild<W *>(QLatin1String(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// An all-0xFF panel shows which values the options page can display as they are and which it must
// replace.
TEST_F(PanelPages, OptionsPageShowsAllOnesAndNormalisesWhatItCannotShow) {
  read(Device::Panel, FilledImage(0xFF));
  OptionsPage page(services);
  page.load();
  // Only boxes whose object names begin with "CB" are expected to be checked.
  for (QCheckBox *box : page.findChildren<QCheckBox *>()) {
    if (box->objectName().startsWith(u"CB")) {
      EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
    }
  }
  EXPECT_TRUE(child<QRadioButton>(page, "RG_podsw_3")->isChecked());  // "auto (kl.+we.)"
  EXPECT_TRUE(child<QRadioButton>(page, "RG_wybieranie_1")->isChecked());  // tone
  EXPECT_TRUE(child<QRadioButton>(page, "RG_impulsowe_1")->isChecked());  // 1/1,5
  EXPECT_EQ(child<QSpinBox>(page, "SE_dz")->value(), 7);
  // What the controls cannot show is written back, and marked.
  EXPECT_EQ(model.PanelImage[kRingCount], 0x07);
  // The byte 0xFF is rewritten to 99 for the phone fault delay.
  EXPECT_EQ(model.PanelImage[kPhoneFaultDelay], 99);
  EXPECT_EQ(model.PanelImage[kClockCorrection], 0x99);  // -19 s: sign and BCD
  EXPECT_EQ(child<QLineEdit>(page, "Edit_kor")->text(), QStringLiteral("99"));
  // The two spin boxes whose bytes were rewritten are marked, and SE_TWY, whose byte was left
  // alone, is not.
  EXPECT_TRUE(IsPaintedChanged(child<QSpinBox>(page, "SE_dz")));
  EXPECT_TRUE(IsPaintedChanged(child<QSpinBox>(page, "SE_tdel")));
  EXPECT_FALSE(IsPaintedChanged(child<QSpinBox>(page, "SE_TWY")));
  // Nothing else moved.
  for (int a = 0; a < kImageSize; ++a) {
    if (a != kRingCount && a != kPhoneFaultDelay && a != kClockCorrection) {
      ASSERT_EQ(model.PanelImage[a], 0xFF) << a;
    }
  }
}

TEST_F(PanelPages, PasswordsAreHiddenButStillMarkedAndEditableOnlyWhenShown) {
  read(Device::Panel, RealisticPanel());
  OptionsPage page(services);
  page.load();
  FieldTableModel *users = page.users()->fieldModel();
  // Row 1, column 2 holds the password written as "1111", and row 6, column 1 holds the service
  // user's name.
  const QModelIndex u1 = users->index(1, 2), serviceName = users->index(6, 1);
  EXPECT_EQ(u1.data().toString(), QStringLiteral("****"));
  EXPECT_FALSE(users->flags(u1) & Qt::ItemIsEditable);
  EXPECT_EQ(serviceName.data().toString(), QStringLiteral("Serwis"));
  EXPECT_FALSE(users->flags(serviceName) & Qt::ItemIsEditable);

  page.show();
  // A real mouse click runs the page's own toggle handler, which reveals the passwords and makes
  // them editable.
  QTest::mouseClick(page.showPasswords(), Qt::LeftButton, {}, QPoint(8, page.showPasswords()->height() / 2));
  EXPECT_EQ(u1.data().toString(), QStringLiteral("1111"));
  ASSERT_TRUE(users->flags(u1) & Qt::ItemIsEditable);
  // The two typed digits land as 0x12, and the next byte holds 0xAA, so the cell then shows
  // nothing.
  EXPECT_TRUE(users->storeText(u1, QStringLiteral("12")));  // too short to show, stored as typed
  EXPECT_EQ(model.PanelImage[PasswordAddress(1)], 0x12);
  EXPECT_EQ(model.PanelImage[PasswordAddress(1) + 1], 0xAA);
  EXPECT_EQ(u1.data().toString(), QString());

  page.load();  // showing the page again hides the passwords; the mark stays
  EXPECT_FALSE(page.showPasswords()->isChecked());
  // This background colour is the one the grids use to mark a changed cell.
  EXPECT_EQ(u1.data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0x9D, 0x9D));
  // The service password field shows the first six of its eight digits.
  EXPECT_EQ(child<QLineEdit>(page, "Edit4")->text(), QStringLiteral("123456"));
}

// Both pages read the same model, so a name stored through one must appear in the other after
// refresh.
TEST_F(PanelPages, NamesEditedOnOnePageShowOnTheOther) {
  read(Device::Panel, RealisticPanel());
  OptionsPage options(services);
  InputsPage inputs(services);
  options.load();
  FieldTableModel *names = options.inputNames()->fieldModel();
  EXPECT_TRUE(names->storeText(names->index(2, 1), QStringLiteral("Sypialnia")));
  // Names are padded with spaces to 16 characters: "Sypialnia" has 9, followed by 7 spaces.
  EXPECT_EQ(LoadName(model.PanelImage, kInputNames, 3), QStringLiteral("Sypialnia       "));
  inputs.refresh();
  EXPECT_EQ(inputs.inputs()->fieldModel()->index(2, kInputNameColumn).data().toString(),
            QStringLiteral("Sypialnia       "));
}

// Bits set outside the grid's fields must survive a store, and rejected texts must leave the byte
// unchanged.
TEST_F(PanelPages, InputsGridStoresOnlyListedTypesAndTogglesOneFlagBit) {
  Image panel = RealisticPanel();
  panel[InputRecordAddress(2)] = 0x80 | 0x10;  // bit 7 is not the grid's
  panel[InputRecordAddress(2) + 2] = 0xE0;      // nor are bits 5-7 of the flags
  read(Device::Panel, panel);
  InputsPage page(services);
  page.refresh();
  FieldTableModel *grid = page.inputs()->fieldModel();
  const QModelIndex lineType = grid->index(1, kLineTypeColumn);
  EXPECT_EQ(lineType.data().toString(), QStringLiteral("1: NC"));

  // A typo must not become "0: Brak czujki" and switch the input off.
  EXPECT_FALSE(grid->storeText(lineType, QStringLiteral("7")));
  // The rejected "7" left the line-type byte at 0x90, as it was loaded.
  EXPECT_EQ(model.PanelImage[InputRecordAddress(2)], 0x90);
  EXPECT_FALSE(messages.isEmpty());
  // A reaction of "11" is rejected in the same way.
  EXPECT_FALSE(grid->storeText(grid->index(1, kReactionColumn), QStringLiteral("11")));
  EXPECT_TRUE(grid->storeText(lineType, QStringLiteral("3")));
  EXPECT_EQ(model.PanelImage[InputRecordAddress(2)], 0xB0);  // bit 7 kept
  EXPECT_EQ(lineType.data().toString(), QStringLiteral("3: EOL"));

  const struct {
    const char *typed;
    quint8 stored;
  } sensitivities[] = {{"5", 1}, {"4095", 255}, {"100", 6}, {"104", 7}, {"120", 8}};
  for (const auto &c : sensitivities) {
    EXPECT_TRUE(grid->storeText(grid->index(0, kSensitivityColumn), QString::fromLatin1(c.typed)));
    EXPECT_EQ(model.PanelImage[SensitivityAddress(1)], c.stored) << c.typed;
  }

  // "P" of input 2 is bit 3 of the record's third byte (0x01A).
  const QModelIndex p = grid->index(1, 9);
  // The current cell must be set first, so that Space toggles that cell.
  page.inputs()->setCurrentIndex(p);
  QTest::keyClick(page.inputs(), Qt::Key_Space);
  // 0xE0 from the setup plus bit 3 gives 0xE8, so bits 5 to 7 are kept.
  EXPECT_EQ(model.PanelImage[0x01A], 0xE8);
  EXPECT_EQ(p.data().toString(), QStringLiteral(" X"));
  EXPECT_EQ(p.data(Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0x9D, 0x9D));
  // The page is shown so that visualRect gives real coordinates for the double-click.
  page.show();
  QTest::mouseDClick(page.inputs()->viewport(), Qt::LeftButton, {}, page.inputs()->visualRect(p).center());
  // The double-click clears bit 3 again, back to 0xE0.
  EXPECT_EQ(model.PanelImage[0x01A], 0xE0);
  EXPECT_FALSE(grid->flags(p) & Qt::ItemIsEditable);  // toggled, never typed
}

TEST_F(PanelPages, OutputsPageKeepsAnUnknownTypeAndLoadsTimesAsTheyAre) {
  Image panel = RealisticPanel();
  // Type 20 is not among the combo box entries.
  panel[kOut2Type] = 20;
  panel[kOut2Time] = 3;
  read(Device::Panel, panel);
  OutputsPage page(services);
  page.load();
  // The combo box shows no selection instead of replacing the unknown type.
  EXPECT_EQ(child<QComboBox>(page, "ComboBox_O2")->currentIndex(), -1);
  EXPECT_EQ(child<QComboBox>(page, "ComboBox_O3")->currentText(), QStringLiteral("13: Zasilanie z resetem"));
  // The stored byte 3 appears as 12 in the spin box.
  EXPECT_EQ(child<QSpinBox>(page, "SE_TA2")->value(), 12);
  // Equality with the baseline proves that loading wrote no byte.
  EXPECT_EQ(model.PanelImage, model.PanelBaseline);
}

TEST_F(PanelPages, ViewingTheMonitoringPageDoesNotRewriteTheIdentifier) {
  Image panel = RealisticPanel();
  panel[kPanelId] = 0x10;
  panel[kPanelId + 1] = 0x02;
  read(Device::Panel, panel);
  MonitoringPage page(services);
  page.load();
  // The bytes 0x10 and 0x02 are shown as "1  2".
  EXPECT_EQ(child<QLineEdit>(page, "Edit_id")->text(), QStringLiteral("1  2"));
  EXPECT_EQ(model.PanelImage[kPanelId], 0x10);
  EXPECT_EQ(model.PanelImage[kPanelId + 1], 0x02);
  EXPECT_FALSE(differs("panel.monitoring.panelid"));
  // A module never read keeps its blank image: no edits to send.
  EXPECT_EQ(model.ModuleImage, model.ModuleBaseline);
}

TEST_F(PanelPages, TypingTheIdentifierWritesBothModuleStationIdentifiers) {
  read(Device::Panel, RealisticPanel());
  read(Device::Module, FilledImage(0x00));
  // Setting byte 0 in both the image and the baseline makes the module count as read, which lets
  // the identifier be copied into it.
  model.ModuleImage[0] = model.ModuleBaseline[0] = 1;  // read from a module
  MonitoringPage page(services);
  page.load();
  auto *id = child<QLineEdit>(page, "Edit_id");
  // The field is cleared first, so the typed text is exactly "12".
  id->clear();
  QTest::keyClicks(id, QStringLiteral("12"));
  EXPECT_EQ(model.PanelImage[kPanelId], 0x00);
  EXPECT_EQ(model.PanelImage[kPanelId + 1], 0x12);
  // Both module copies at 0x05D and 0x061 receive the identifier as single digits 0, 0, 1, 2.
  for (int base : {0x05D, 0x061}) {
    const quint8 digits[] = {0, 0, 1, 2};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(model.ModuleImage[base + i], digits[i]) << base + i;
  }
  EXPECT_TRUE(IsPaintedChanged(id));
}

TEST_F(PanelPages, CodeTablesHaveGreyCellsAndRowLabelsFromTheNames) {
  Image panel = RealisticPanel();
  StoreName(panel, kUserNames, 2, QStringLiteral("                "));
  read(Device::Panel, panel);
  MonitoringPage page(services);
  page.load();
  FieldTableModel *users = page.codeGrid(kUserCodesGrid)->fieldModel();
  // Greyed cells carry no item flags at all, so they can be neither selected nor edited.
  EXPECT_EQ(users->flags(users->index(13, 2)), Qt::NoItemFlags);  // row 14, "Wył."
  EXPECT_EQ(users->flags(users->index(14, 1)), Qt::NoItemFlags);  // row 15, "Zał."
  EXPECT_EQ(users->index(0, 0).data().toString(), QStringLiteral("U1: Kowalski Jan    "));
  EXPECT_EQ(users->index(1, 0).data().toString(), QStringLiteral("U2: "));  // a blank name adds nothing
  // Row 6 repeats user 1's label with a " (zdal.)" suffix.
  EXPECT_EQ(users->index(6, 0).data().toString(), QStringLiteral("U1: Kowalski Jan     (zdal.)"));
  FieldTableModel *inputs = page.codeGrid(kInputCodesGrid)->fieldModel();
  EXPECT_EQ(inputs->index(0, 1).data().toString(), QStringLiteral("31"));
  // A new input name shows in the label as soon as it is stored.
  OptionsPage options(services);
  options.load();
  // The grid's row labels are rebuilt from the stored name on refresh.
  options.inputNames()->fieldModel()->storeText(options.inputNames()->fieldModel()->index(0, 1),
                                                QStringLiteral("Wejście"));
  page.refresh();
  EXPECT_TRUE(inputs->index(0, 0).data().toString().startsWith(QStringLiteral("1: Wejście")));
}

TEST_F(PanelPages, FramedCheckBoxesColourTheirPanel) {
  read(Device::Panel, RealisticPanel());
  MonitoringPage page(services);
  // The page is shown before the click so that the click lands on a visible check box.
  page.show();
  page.load();
  auto *box = child<QCheckBox>(page, "CB5_2");
  QWidget *frame = page.findChild<QWidget *>(QStringLiteral("CB5_2_panel"));
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(IsPaintedChanged(frame));
  // The click sets bit 0x04 of address 0x00C.
  EXPECT_EQ(model.PanelImage[0x00C] & 0x04, 0x04);
}

}  // namespace
}  // namespace vr8::test

/*
 * Widget tests for the hex grids that edit device images through a DeviceModel. The fixture builds
 * a PanelHexView from PageServices over a model and a code list, drives its cell editor from the
 * keyboard as a user would, and reads colours and text back through the view's model. gridCell
 * coordinates count from one past the headers, so byte cells are columns 1 to 16 and column 17
 * holds the row as text. A byte's address is (row − 1) × 16 + (column − 1). Each edit is checked
 * against the image, the untouched baseline and the changed-colour background.
 */
#include "images/Accessors.h"
#include "binding/RawImageView.h"
#include "tests/widgets/WidgetTestSupport.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace vr8 {
namespace {

class RawImageViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    view.resize(1000, 400);  // room for every column at its design width
    view.show();
    // Waiting for exposure gives the cells real on-screen rectangles, which the mouse clicks and
    // visualRect calls in later tests rely on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  }

  // The cell editor on view (closed ones linger until deleted).
  static QLineEdit *openEditor(RawImageView &grid) {
    // Returns the first visible editor, or nullptr when no edit is open.
    for (QLineEdit *editor : grid.viewport()->findChildren<QLineEdit *>())
      if (editor->isVisible()) return editor;
    return nullptr;
  }

  // Opens the cell's editor as the user does (F2), selects its text and
  // types; typing nothing clears the cell.
  void typeInto(RawImageView &grid, int row, int column, const QString &keys) {
    const QModelIndex cell = grid.gridCell(row, column);
    // scrollTo brings lower rows such as 128 on screen before F2 opens the editor on the current
    // index.
    grid.scrollTo(cell);
    grid.setCurrentIndex(cell);
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    QLineEdit *editor = openEditor(grid);
    ASSERT_NE(editor, nullptr);
    // Selecting all lets the typed digits replace the cell's two characters; the editor refuses a
    // third character, so typing onto the old text would store nothing new.
    editor->selectAll();
    if (keys.isEmpty())
      QTest::keyClick(editor, Qt::Key_Backspace);
    else
      QTest::keyClicks(editor, keys);
  }

  // Enter ends the edit (the editor closes once the event loop runs).
  void finishEdit(RawImageView &grid) {
    if (QLineEdit *editor = openEditor(grid)) QTest::keyClick(editor, Qt::Key_Return);
    // processEvents lets the closing editor go, and the check that none stays open keeps the next
    // typeInto from finding a stale one.
    QCoreApplication::processEvents();
    EXPECT_EQ(openEditor(grid), nullptr);
  }

  QColor background(RawImageView &grid, int row, int column) {
    const QVariant brush = grid.model()->data(grid.gridCell(row, column), Qt::BackgroundRole);
    return brush.value<QBrush>().color();
  }

  QString shown(RawImageView &grid, int row, int column) {
    return grid.model()->data(grid.gridCell(row, column)).toString();
  }

  // Declaration order is construction order: services takes model and codes, and view takes
  // services, so these four must stay in this order.
  DeviceModel model;
  CodeList codes;
  PageServices services{model, codes};
  PanelHexView view{services};
};

// row and column are gridCell coordinates, address is the image offset they map to, and stored is
// the byte expected there after typing.
struct ByteEdit {
  int row, column;
  QString typed;
  int address;
  quint8 stored;
};

TEST_F(RawImageViewTest, TypingStoresTheHexValueInTheImageOnlyAndMarksTheByte) {
  // Row 128, column 16 gives 127 × 16 + 15 = 0x7FF, the last byte; row 3, column 9 gives 2 × 16 +
  // 8 = 0x028.
  const ByteEdit edits[] = {
      {128, 16, QStringLiteral("1f"), 0x7FF, 0x1F},
      {1, 1, QStringLiteral("1f"), 0x000, 0x1F},
      {1, 1, QStringLiteral("G5"), 0x000, 0x05},  // letters past F are dropped
      {3, 9, QString(), 0x028, 0x00},             // cleared
  };
  for (const ByteEdit &e : edits) {
    SCOPED_TRACE(QStringLiteral("row %1 column %2 \"%3\"")
                     .arg(e.row)
                     .arg(e.column)
                     .arg(e.typed)
                     .toStdString());
    // Image and baseline start equal at 0xAB for each case, so the count below sees only the
    // edited byte and the changed colour comes from this edit alone.
    model.PanelImage.fill(0xAB);
    model.PanelBaseline.fill(0xAB);
    typeInto(view, e.row, e.column, e.typed);
    EXPECT_EQ(model.PanelImage[e.address], e.stored);
    EXPECT_EQ(model.PanelBaseline[e.address], 0xAB);
    EXPECT_EQ(background(view, e.row, e.column), QColor(QRgb(kChangedColourRgb)));
    // Only that byte changed.
    int changed = 0;
    for (int i = 0; i < kImageSize; ++i) changed += model.PanelImage[i] != 0xAB;
    EXPECT_EQ(changed, 1);
    // Each case ends its edit before the next one opens the editor again.
    finishEdit(view);
  }
  // Both devices keep to their own image.
  EXPECT_EQ(model.ModuleImage[0x7FF], 0);
}

TEST_F(RawImageViewTest, EveryKeystrokeStoresAtOnceAndTheEditorKeepsWhatWasTyped) {
  typeInto(view, 1, 1, QStringLiteral("7"));
  // The byte is stored while the editor is still open, before Enter.
  EXPECT_EQ(model.PanelImage[0], 0x07);
  QLineEdit *editor = openEditor(view);
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("e"));
  EXPECT_EQ(model.PanelImage[0], 0x7E);
  // The editor keeps the lower-case digits as typed while the image holds 0x7E.
  EXPECT_EQ(editor->text(), QStringLiteral("7e"));
  // The mask holds two characters; a third is refused.
  QTest::keyClicks(editor, QStringLiteral("3"));
  EXPECT_EQ(model.PanelImage[0], 0x7E);
  test::SaveShot(view, QStringLiteral("panel-hex-editing"));
}

TEST_F(RawImageViewTest, ChangedColourFollowsTheValueNotTheHistory) {
  model.PanelImage[0x123] = 0x55;
  model.PanelBaseline[0x123] = 0x55;
  // 0x123 / 16 + 1 = 19 and 0x123 % 16 + 1 = 4: row 19, column 4.
  const int row = 0x123 / 16 + 1, column = 0x123 % 16 + 1;
  const QColor window = QGuiApplication::palette().color(QPalette::Base);
  EXPECT_EQ(background(view, row, column), window);

  typeInto(view, row, column, QStringLiteral("56"));
  EXPECT_EQ(background(view, row, column), QColor(QRgb(kChangedColourRgb)));
  finishEdit(view);
  test::SaveShot(view, QStringLiteral("panel-hex-changed"));
  // Typing the baseline value back restores the plain colour, so the colour compares values rather
  // than remembering that an edit happened.
  typeInto(view, row, column, QStringLiteral("55"));
  EXPECT_EQ(background(view, row, column), window);
  finishEdit(view);

  // A read or write of the block makes image and baseline agree again.
  typeInto(view, row, column, QStringLiteral("99"));
  finishEdit(view);
  // The baseline is assigned directly on the model, so refresh is called before the colour is
  // read.
  model.PanelBaseline = model.PanelImage;
  view.refresh();
  EXPECT_EQ(background(view, row, column), window);
}

TEST_F(RawImageViewTest, ShowsAddressesDigitsBytesAndTheRowAsText) {
  const QHeaderView &top = *view.horizontalHeader();
  EXPECT_EQ(view.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("0"));
  EXPECT_EQ(view.model()->headerData(15, Qt::Horizontal).toString(), QStringLiteral("F"));
  EXPECT_EQ(view.model()->headerData(16, Qt::Horizontal).toString(), QString());
  EXPECT_EQ(view.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("0000"));
  EXPECT_EQ(view.model()->headerData(127, Qt::Vertical).toString(), QStringLiteral("07F0"));
  // Header width, column widths and row height are checked as exact pixel sizes.
  EXPECT_EQ(view.verticalHeader()->width(), 51);
  EXPECT_EQ(top.sectionSize(0), 30);
  EXPECT_EQ(top.sectionSize(8), 31);
  EXPECT_GE(top.sectionSize(16), 244);
  EXPECT_EQ(view.rowHeight(0), 18);

  model.PanelImage[0x7F0] = 0x41;
  model.PanelImage[0x7F1] = 0x0D;
  model.PanelImage[0x7F2] = 0xB9;  // "ą" in Windows-1250
  EXPECT_EQ(shown(view, 128, 1), QStringLiteral("41"));
  EXPECT_EQ(shown(view, 128, 2), QStringLiteral("0D"));
  const QString text = shown(view, 128, 17);
  // Sixteen bytes at three characters each. A printable byte shows as a space and its character ("
  // A"), others as two hex digits ("0D", and "00" for the unset byte at 0x7F3), each followed by a
  // space.
  EXPECT_EQ(text.size(), 48);
  EXPECT_TRUE(text.startsWith(QStringLiteral(" A 0D  ą 00 "))) << text.toStdString();
  // The whole row's text fits its column.
  const QFont font = view.model()->data(view.gridCell(128, 17), Qt::FontRole).value<QFont>();
  EXPECT_LT(QFontMetrics(font).horizontalAdvance(text), top.sectionSize(16));
  view.scrollToBottom();
  test::SaveShot(view, QStringLiteral("panel-hex"));
}

TEST_F(RawImageViewTest, OnlyByteCellsCanBeSelectedOrEdited) {
  const QModelIndex textCell = view.gridCell(1, 17);
  EXPECT_FALSE(view.model()->flags(textCell) & Qt::ItemIsSelectable);
  EXPECT_FALSE(view.model()->flags(textCell) & Qt::ItemIsEditable);
  // The click on the text cell must leave the selection empty, not merely keep the text cell out
  // of it.
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(textCell).center());
  EXPECT_TRUE(view.selectionModel()->selectedIndexes().isEmpty());
  EXPECT_FALSE(view.model()->setData(textCell, QStringLiteral("41")));

  const QModelIndex byteCell = view.gridCell(1, 16);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(byteCell).center());
  EXPECT_EQ(view.selectionModel()->selectedIndexes(), QModelIndexList{byteCell});
}

TEST_F(RawImageViewTest, TheModuleGridShowsAndEditsTheModuleImage) {
  ModuleHexView module(services);
  module.resize(1100, 400);
  module.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
  EXPECT_EQ(module.objectName(), QStringLiteral("SG_Q2hex"));
  // The module grid is wider, and its text column is at least 465 pixels.
  EXPECT_GE(module.horizontalHeader()->sectionSize(16), 465);
  model.ModuleImage[0x010] = 0x51;
  // 0x010 is row 2, column 1; the edit at column 2 goes to 0x011.
  EXPECT_EQ(shown(module, 2, 1), QStringLiteral("51"));
  typeInto(module, 2, 2, QStringLiteral("2b"));
  EXPECT_EQ(model.ModuleImage[0x011], 0x2B);
  EXPECT_EQ(model.ModuleBaseline[0x011], 0x00);
  EXPECT_EQ(model.PanelImage[0x011], 0x00);
  finishEdit(module);
  test::SaveShot(module, QStringLiteral("module-hex"));
}

}  // namespace
}  // namespace vr8

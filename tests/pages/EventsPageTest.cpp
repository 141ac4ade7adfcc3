/*
 * Tests the events page over a panel image whose event log fullLog fills completely. The page's
 * model lists events newest first, decodes only the rows that are painted, and with a second
 * constructor argument adds slot and kind columns. Each test reads an image into the fixture model
 * with read() and then calls load() so the page takes the new log. showFullLog also shows the page
 * at a set size and processes events, so the grid is laid out before rows are measured.
 */
#include "PagesFixture.h"

#include "events/EventsPage.h"
#include "panel/PanelMap.h"

#include <QHeaderView>
#include <QTableView>
#include <QTest>

namespace vr8::test {
namespace {

// A log whose every slot holds an alarm of input 1 at a different minute.
Image fullLog() {
  Image panel{};
  // Fills every slot, so the log has no empty record to mark the write position.
  for (int slot = 0; slot < kEventSlotCount; ++slot) {
    const int at = kEventLog + slot * kEventRecordSize;
    // The slot number is split over the first two bytes, its high bits under 0x30 and its low byte
    // after them. Only the time differs between records: slot 255 becomes minute 255, which the
    // newest row shows as 4:15.
    panel[at] = 0x30 | quint8(slot >> 8);
    panel[at + 1] = quint8(slot);
    panel[at + 2] = 0x05;
    panel[at + 3] = 0x08;  // class 0, code 0 (alarm), input 1
  }
  return panel;
}

struct EventsPageTest : PagesFixture {
  // The page on screen at the given height with a full log loaded and laid out.
  void showFullLog(EventsPage &page, int height) {
    read(Device::Panel, fullLog());
    page.resize(700, height);
    page.show();
    page.load(model);
    QCoreApplication::processEvents();
  }
};

// Even with nothing read, the model offers 55 rows, each with empty text.
TEST_F(EventsPageTest, BeforeAnyReadTheGridHas55EmptyRows) {
  EventsPage page(model);
  EXPECT_EQ(page.eventModel()->rowCount(), 55);
  EXPECT_EQ(page.eventModel()->index(0, EventTableModel::kText).data().toString(), QString());
}

TEST_F(EventsPageTest, AFullLogShowsItsOldestEventToo) {
  read(Device::Panel, fullLog());
  EventsPage page(model);
  page.load(model);
  // No empty slot: the panel writes next over slot 0, which still holds the oldest event.
  EXPECT_EQ(page.eventModel()->eventCount(), 256);
  // Row 255 is slot 0, the oldest at 0:00, and row 0 is slot 255, the newest.
  EXPECT_EQ(page.eventModel()->index(255, EventTableModel::kTime).data().toString(), QStringLiteral(" 0:00"));
  EXPECT_EQ(page.eventModel()->index(0, EventTableModel::kTime).data().toString(), QStringLiteral(" 4:15"));

  Image panel = fullLog();
  // Blanking slot 10 makes it the write position; that record drops out, leaving 255 events and
  // 255 rows.
  for (int i = 0; i < kEventRecordSize; ++i) panel[kEventLog + 10 * kEventRecordSize + i] = 0;
  read(Device::Panel, panel);
  page.load(model);
  EXPECT_EQ(page.eventModel()->eventCount(), 255);  // the empty write position is not an event
  EXPECT_EQ(page.eventModel()->rowCount(), 255);
}

TEST_F(EventsPageTest, OnlyTheRowsInViewAreDecoded) {
  EventsPage page(model);
  showFullLog(page, 400);
  page.grid()->viewport()->repaint();
  // The last row that fits the viewport gives the visible count. Decoded rows may exceed it by
  // two. After scrolling to the bottom, the total must stay under twice that, so the rows scrolled
  // past were not decoded.
  const int visible = page.grid()->rowAt(page.grid()->viewport()->height() - 1) + 1;
  EXPECT_GT(page.eventModel()->decodedCount(), 0);
  EXPECT_LE(page.eventModel()->decodedCount(), visible + 2);
  page.grid()->scrollToBottom();
  page.grid()->viewport()->repaint();
  EXPECT_LT(page.eventModel()->decodedCount(), 2 * (visible + 2));
}

TEST_F(EventsPageTest, AResizeKeepsTheScrollPositionAndTheDecodedRows) {
  EventsPage page(model);
  showFullLog(page, 300);
  page.grid()->scrollTo(page.eventModel()->index(200, 0));
  page.grid()->viewport()->repaint();
  const int top = page.grid()->rowAt(0), decoded = page.eventModel()->decodedCount();
  page.refresh();  // what a resize of the main window does
  QCoreApplication::processEvents();
  page.grid()->viewport()->repaint();
  // The same top row and the same decoded count after refresh mean the scroll position was kept
  // and no row was decoded again.
  EXPECT_EQ(page.grid()->rowAt(0), top);
  EXPECT_EQ(page.eventModel()->decodedCount(), decoded);
}

TEST_F(EventsPageTest, ServiceModeShowsSlotAndKindColumns) {
  read(Device::Panel, fullLog());
  // The page built with the extra argument has seven columns instead of four, keeps kUnused
  // hidden, and shows a slot text that ends with the four bytes fullLog wrote for slot 255.
  EventsPage ordinary(model), service(model, 7);
  ordinary.load(model);
  service.load(model);
  EXPECT_EQ(ordinary.eventModel()->columnCount(), 4);
  EXPECT_EQ(service.eventModel()->columnCount(), 7);
  EXPECT_TRUE(service.grid()->isColumnHidden(EventTableModel::kUnused));
  EXPECT_EQ(service.eventModel()->index(0, EventTableModel::kSlot).data().toString(),
            QStringLiteral("07FC 30 FF 05 08 "));
  EXPECT_EQ(service.eventModel()->index(0, EventTableModel::kKind).data().toString(), QStringLiteral("A"));
}

TEST_F(EventsPageTest, DescriptionsAreDrawnInTheirKindColourAndDiscontinuitiesUnderlined) {
  Image panel = fullLog();
  // The panel writes next at slot 0; slot 254 is a gap in the log.
  for (int slot : {0, 254})
    for (int i = 0; i < kEventRecordSize; ++i) panel[kEventLog + slot * kEventRecordSize + i] = 0;
  // With slot 0 blank as the write position and slot 254 blank in the middle, the model puts a gap
  // row right after slot 255.
  read(Device::Panel, panel);
  EventsPage page(model);
  page.resize(700, 300);
  page.show();
  page.load(model);
  QTableView *grid = page.grid();
  const QImage shot = grid->viewport()->grab().toImage();
  const QRect alarm = grid->visualRect(page.eventModel()->index(0, EventTableModel::kText));
  bool red = false;
  // Scans the first row's description cell in the grabbed viewport for a strongly red pixel, which
  // is the alarm kind's colour.
  for (int x = alarm.left(); x < alarm.right() && !red; ++x)
    for (int y = alarm.top(); y < alarm.bottom() && !red; ++y) {
      const QColor c = shot.pixelColor(x, y);
      red = c.red() > 200 && c.green() < 60 && c.blue() < 60;
    }
  EXPECT_TRUE(red);
  // Slot 255 comes first, then the gap.
  const QModelIndex gap = page.eventModel()->index(1, EventTableModel::kText);
  EXPECT_EQ(gap.data().toString(), QStringLiteral("NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ "));
  EXPECT_TRUE(gap.data(EventTableModel::kGapRole).toBool());
  EXPECT_FALSE(page.eventModel()->index(0, EventTableModel::kText).data(EventTableModel::kGapRole).toBool());
  const QRect gapRect = grid->visualRect(page.eventModel()->index(1, EventTableModel::kDate));
  SavePageShot(page, QStringLiteral("events-colours"));
  // The bottom edge of the gap row's date cell must not be plain black, which is how the underline
  // is detected.
  EXPECT_NE(shot.pixelColor(gapRect.center().x(), gapRect.bottom()), QColor(Qt::black));
}

TEST_F(EventsPageTest, DoubleClickingAHeadingFitsItsColumn) {
  read(Device::Panel, fullLog());
  EventsPage page(model);
  page.load(model);
  const int before = page.grid()->columnWidth(EventTableModel::kText);
  page.fitColumn(EventTableModel::kText);
  // The fitted width must reach the trimmed text's advance plus 10 pixels. fitColumn(42) names a
  // column the grid does not have, and the call must simply return.
  const int widest = page.grid()->fontMetrics().horizontalAdvance(
      page.eventModel()->index(0, EventTableModel::kText).data().toString().trimmed());
  EXPECT_NE(page.grid()->columnWidth(EventTableModel::kText), before);
  EXPECT_GE(page.grid()->columnWidth(EventTableModel::kText), widest + 10);
  page.fitColumn(42);  // outside the grid: ignored
}

}  // namespace
}  // namespace vr8::test

/*
 * Tests how SettingsStore keeps string and binary values apart and how the window placement
 * functions save and restore windows through it. Each test starts from an emptied settings key.
 * The tests check four things: the main window's bounds and column widths round-trip, records of
 * the wrong type or size are ignored, an off-screen record gives a centred window, and the server
 * window keeps only its position.
 */
#include "app/SettingsStore.h"
#include "app/WindowPlacement.h"

#include <QSettings>
#include <QWidget>
#include <gtest/gtest.h>

namespace vr8 {
namespace {

using namespace Qt::StringLiterals;

class SettingsTest : public ::testing::Test {
protected:
  // Emptying the key before each test stops values from an earlier test or run from answering a
  // read.
  void SetUp() override { raw().clear(); }
  // The test writes a raw "Form1" value through this key, and the store then reads it.
  static QSettings raw() { return QSettings(u"Kavlo"_s, u"VR8J"_s); }

  SettingsStore store;
  const QRect desktop = DesktopRect();
};

TEST_F(SettingsTest, StringsAndBinaryValuesKeepTheirTypes) {
  store.WriteRegistryString(u"cm"_s, u"COM3"_s);
  store.WriteRegistryBytes(u"cp"_s, QByteArray(1, '\x05'));
  EXPECT_EQ(store.ReadRegistryString(u"cm"_s), u"COM3"_s);
  EXPECT_EQ(store.ReadRegistryBytes(u"cp"_s), QByteArray(1, '\x05'));
  EXPECT_EQ(store.ReadRegistryBytes(u"cm"_s), std::nullopt);  // a string is no record
  EXPECT_EQ(store.ReadRegistryString(u"cp"_s), QString());
  EXPECT_EQ(store.ReadRegistryString(u"missing"_s), QString());
  EXPECT_EQ(store.ReadRegistryBytes(u"missing"_s), std::nullopt);
}

TEST_F(SettingsTest, MainWindowBoundsAndColumnsSurviveARestart) {
  QWidget before;
  before.setGeometry(desktop.left() + 40, desktop.top() + 30, 300, 200);
  SaveWindow(before, {45, 48, 46, 395}, store);
  // The saved record must have exactly the fixed record size, or a later restore would reject it.
  EXPECT_EQ(store.ReadRegistryBytes(u"Form1"_s)->size(), kMainWindowRecordSize);

  QWidget after;
  // The starting size of 500x400 and the columns 1..4 differ from the saved values, so matching
  // afterwards proves the restore applied them.
  after.resize(500, 400);
  std::vector<int> columns{1, 2, 3, 4};
  RestoreWindow(after, columns, store);
  EXPECT_EQ(BoundsOf(after), BoundsOf(before));
  EXPECT_EQ(columns, (std::vector<int>{45, 48, 46, 395}));
}

TEST_F(SettingsTest, RecordOfTheWrongTypeOrSizeIsIgnored) {
  // One value is a string, where a byte record is expected, and the other is an 81-byte array,
  // which is not the record size.
  for (const QVariant &value : {QVariant(u"not binary"_s), QVariant(QByteArray(81, '\x10'))}) {
    raw().setValue(u"Form1"_s, value);
    QWidget w;
    w.setGeometry(desktop.left() + 10, desktop.top() + 10, 200, 100);
    std::vector<int> columns{45, 48};
    RestoreWindow(w, columns, store);
    EXPECT_EQ(BoundsOf(w), (WindowBounds{desktop.left() + 10, desktop.top() + 10, 200, 100}));
    EXPECT_EQ(columns, (std::vector<int>{45, 48}));
  }
}

TEST_F(SettingsTest, OffScreenMainWindowIsCentredAtItsPresentSize) {
  MainWindowRecord r;
  // The x position lies 5000 pixels past the right edge, so the stored bounds are off screen. For
  // example, on a 1920x1080 desktop at 0,0 the 200x150 window lands at (860, 465).
  r.bounds = {desktop.right() + 5000, desktop.top() + 10, 100, 80};
  store.WriteRegistryBytes(u"Form1"_s, EncodeMainWindowRecord(r));
  QWidget w;
  w.resize(200, 150);
  std::vector<int> columns{45};
  RestoreWindow(w, columns, store);
  EXPECT_EQ(BoundsOf(w), (WindowBounds{desktop.left() + (desktop.width() - 200) / 2,
                                       desktop.top() + (desktop.height() - 150) / 2, 200, 150}));
  EXPECT_EQ(columns, std::vector<int>{45});  // a stored 0 keeps the column
}

TEST_F(SettingsTest, ServerWindowKeepsItsPositionButNotItsSize) {
  QWidget server;
  server.setGeometry(desktop.left() + 60, desktop.top() + 70, 250, 180);
  SaveServerWindow(server, store);
  EXPECT_EQ(store.ReadRegistryBytes(u"TCP/IP server"_s)->size(), kServerWindowRecordSize);

  QWidget again;
  again.resize(260, 190);
  // With no main window given, the stored position is applied but the present size of 260x190 is
  // kept.
  RestoreServerWindow(again, nullptr, store);
  EXPECT_EQ(BoundsOf(again), (WindowBounds{desktop.left() + 60, desktop.top() + 70, 260, 190}));

  QWidget mainWindow;
  mainWindow.move(desktop.left() + 61, desktop.top());
  // The main window's x is one pixel right of the stored x. On a 1920-wide desktop at 0 the result
  // is x = 830.
  RestoreServerWindow(again, &mainWindow, store);  // left of the main window: centred
  EXPECT_EQ(again.x(), desktop.left() + (desktop.width() - 260) / 2);
}

}  // namespace
}  // namespace vr8

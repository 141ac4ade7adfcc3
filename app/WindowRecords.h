#pragma once
#include <QByteArray>
#include <QRect>

#include <array>
#include <optional>
#include <vector>

namespace vr8 {

// The window layouts kept between runs, as binary records of the program's
// settings key: the main window ("Form1", 80 bytes) and the TCP/IP server
// window ("TCP/IP server", 16 bytes). All numbers are little-endian.

inline constexpr char kMainWindowRecordName[] = "Form1";
inline constexpr char kServerWindowRecordName[] = "TCP/IP server";
inline constexpr int kMainWindowRecordSize = 80;
inline constexpr int kServerWindowRecordSize = 16;
inline constexpr int kRecordedColumns = 32;

// Left, Top, Width, Height: 32-bit signed each, in this order.
struct WindowBounds {
  qint32 left = 0, top = 0, width = 0, height = 0;
  bool operator==(const WindowBounds &) const = default;
  bool isZero() const { return qint64(left) + top + width + height == 0; }
};

// Bounds, then 32 column widths of the event grid (16-bit unsigned each).
struct MainWindowRecord {
  WindowBounds bounds;
  std::array<quint16, kRecordedColumns> columnWidths{};
};

QByteArray EncodeMainWindowRecord(const MainWindowRecord &record);
// A shorter value reads as if padded with zeros; a longer one is no record.
std::optional<MainWindowRecord> DecodeMainWindowRecord(const QByteArray &bytes);
QByteArray EncodeServerWindowRecord(const WindowBounds &bounds);
std::optional<WindowBounds> DecodeServerWindowRecord(const QByteArray &bytes);

// The record written when the main window closes: its bounds and the widths
// of the grid's columns 0..n (n = column count - 1, at most 31), each as its
// absolute value; the entries past the grid's last column are 0.
MainWindowRecord MakeMainWindowRecord(const WindowBounds &bounds, const std::vector<int> &columnWidths);

// Where a window goes at start. No record, or one whose four numbers add up
// to 0, keeps the window's present bounds. Bounds that would leave the title
// bar out of reach (within 25 pixels of the desktop's right or bottom edge,
// or left of / above the desktop) are replaced by the window centred on the
// desktop at its present size (or at 0 on an axis where it is larger).
WindowBounds RestoredMainBounds(const std::optional<WindowBounds> &recorded,
                                const WindowBounds &current, const QRect &desktop);

// The bounds moved, and where they are larger shrunk, so that the whole
// window lies on the available screen area (the screen less task bars).
WindowBounds KeptWithin(const WindowBounds &bounds, const QRect &available);

// The same for the TCP/IP server window, which is also rejected above the
// screen's top or left of the main window's left edge.
WindowBounds RestoredServerBounds(const std::optional<WindowBounds> &recorded,
                                  const WindowBounds &current, const QRect &desktop,
                                  std::optional<int> mainWindowLeft);

// The event grid's column widths after restoring: the record's widths for
// columns 0..n, unless any of them is wider than the desktop (then the grid
// keeps all its own). A stored 0 keeps that column's own width: it is what a
// record written with fewer columns holds past its last column.
std::vector<int> RestoredColumnWidths(const MainWindowRecord &record,
                                      const std::vector<int> &current, int desktopWidth);

}  // namespace vr8

/*
 * Encodes and decodes the little-endian window records and decides where windows go at start. Both
 * record kinds begin with the same four 32-bit bounds, and the main record adds 32 16-bit column
 * widths after them. Decoding pads short values with zeros, so every reader can index fixed
 * offsets. The Restored functions start from the record unless it is absent or all zero, and fall
 * back to the window centred at its present size when the result is out of reach.
 */
#include "app/WindowRecords.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace vr8 {
namespace {

// Four 32-bit numbers of 4 bytes each.
constexpr int kBoundsSize = 16;
// How much of a window must stay on the desktop to be caught with the mouse.
constexpr int kReachableMargin = 25;

void putBounds(QByteArray &out, const WindowBounds &b) {
  for (qint32 v : {b.left, b.top, b.width, b.height}) {
    char bytes[4];
    qToLittleEndian<qint32>(v, bytes);
    out.append(bytes, 4);
  }
}

// The caller must supply at least 16 bytes, which padded() guarantees.
WindowBounds getBounds(const char *bytes) {
  const auto at = [&](int i) { return qFromLittleEndian<qint32>(bytes + 4 * i); };
  return {at(0), at(1), at(2), at(3)};
}

// The value padded with zeros to `size`, or nothing when it is longer.
std::optional<QByteArray> padded(const QByteArray &bytes, int size) {
  // A longer value cannot be a record of this kind, so it is rejected rather than cut short.
  if (bytes.size() > size) return std::nullopt;
  QByteArray out = bytes;
  // The zero padding is why missing column widths read as 0, which RestoredColumnWidths treats as
  // "keep".
  out.append(size - bytes.size(), '\0');
  return out;
}

// For example, a 1920-pixel desktop and an 800-pixel window give 560. A window at least as large
// as the desktop gives 0.
int centred(int desktopExtent, int windowExtent) {
  return windowExtent < desktopExtent ? (desktopExtent - windowExtent) / 2 : 0;
}

// The bounds count as out of reach when fewer than 25 pixels of the window lie before the
// desktop's right or bottom edge, or when they start above or left of it. On a 0,0 1920×1080
// desktop, a top of 1060 is off screen because 1080 < 1085.
bool offScreen(const WindowBounds &b, const QRect &desktop) {
  return desktop.top() + desktop.height() < b.top + kReachableMargin ||
         desktop.left() + desktop.width() < b.left + kReachableMargin ||
         b.left < desktop.left() || b.top < desktop.top();
}

// The present size is used, not the recorded one.
WindowBounds centredOn(const QRect &desktop, const WindowBounds &current) {
  return {desktop.left() + centred(desktop.width(), current.width),
          desktop.top() + centred(desktop.height(), current.height), current.width,
          current.height};
}

WindowBounds startBounds(const std::optional<WindowBounds> &recorded, const WindowBounds &current) {
  // A record whose numbers sum to zero counts as no record.
  return recorded && !recorded->isZero() ? *recorded : current;
}

}  // namespace

// 80 bytes is 16 bytes of bounds plus 32 widths × 2 bytes.
QByteArray EncodeMainWindowRecord(const MainWindowRecord &record) {
  QByteArray out;
  out.reserve(kMainWindowRecordSize);
  putBounds(out, record.bounds);
  // All 32 widths are always written, unused ones as 0.
  for (quint16 w : record.columnWidths) {
    char bytes[2];
    qToLittleEndian<quint16>(w, bytes);
    out.append(bytes, 2);
  }
  return out;
}

std::optional<MainWindowRecord> DecodeMainWindowRecord(const QByteArray &bytes) {
  const auto data = padded(bytes, kMainWindowRecordSize);
  if (!data) return std::nullopt;
  MainWindowRecord record;
  record.bounds = getBounds(data->constData());
  for (int i = 0; i < kRecordedColumns; ++i)
    record.columnWidths[i] = qFromLittleEndian<quint16>(data->constData() + kBoundsSize + 2 * i);
  return record;
}

QByteArray EncodeServerWindowRecord(const WindowBounds &bounds) {
  QByteArray out;
  putBounds(out, bounds);
  return out;
}

std::optional<WindowBounds> DecodeServerWindowRecord(const QByteArray &bytes) {
  const auto data = padded(bytes, kServerWindowRecordSize);
  if (!data) return std::nullopt;
  return getBounds(data->constData());
}

MainWindowRecord MakeMainWindowRecord(const WindowBounds &bounds, const std::vector<int> &columnWidths) {
  MainWindowRecord record;
  record.bounds = bounds;
  const int count = std::min<int>(int(columnWidths.size()), kRecordedColumns);
  for (int i = 0; i < count; ++i)
    record.columnWidths[i] = quint16(std::min(std::abs(columnWidths[i]), 0xFFFF));
  return record;
}

WindowBounds RestoredMainBounds(const std::optional<WindowBounds> &recorded,
                                const WindowBounds &current, const QRect &desktop) {
  const WindowBounds b = startBounds(recorded, current);
  return offScreen(b, desktop) ? centredOn(desktop, current) : b;
}

WindowBounds KeptWithin(const WindowBounds &bounds, const QRect &available) {
  // With no usable screen area, the bounds are returned unchanged.
  if (available.isEmpty()) return bounds;
  WindowBounds b = bounds;
  b.width = std::min(b.width, available.width());
  b.height = std::min(b.height, available.height());
  // The size is shrunk first, so the clamp's upper limit never falls below its lower one. For
  // example, on a 1280×720 area a 400-pixel window at left 1200 moves to 880.
  b.left = std::clamp(b.left, available.left(), available.left() + available.width() - b.width);
  b.top = std::clamp(b.top, available.top(), available.top() + available.height() - b.height);
  return b;
}

WindowBounds RestoredServerBounds(const std::optional<WindowBounds> &recorded,
                                  const WindowBounds &current, const QRect &desktop,
                                  std::optional<int> mainWindowLeft) {
  const WindowBounds b = startBounds(recorded, current);
  // Unlike the main window, the server window is also refused above y = 0 or left of the main
  // window.
  const bool rejected =
      offScreen(b, desktop) || b.top < 0 || (mainWindowLeft && b.left < *mainWindowLeft);
  return rejected ? centredOn(desktop, current) : b;
}

std::vector<int> RestoredColumnWidths(const MainWindowRecord &record,
                                      const std::vector<int> &current, int desktopWidth) {
  const int count = std::min<int>(int(current.size()), kRecordedColumns);
  const auto first = record.columnWidths.begin();
  // One width wider than the desktop discards the whole record's widths.
  if (std::any_of(first, first + count, [&](quint16 w) { return int(w) > desktopWidth; }))
    return current;
  std::vector<int> widths = current;
  for (int i = 0; i < count; ++i)
    if (record.columnWidths[i] != 0) widths[i] = record.columnWidths[i];
  return widths;
}

}  // namespace vr8

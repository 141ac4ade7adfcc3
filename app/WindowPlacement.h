#pragma once
#include "app/WindowRecords.h"

#include <vector>

class QWidget;

namespace vr8 {

class SettingsStore;

// The whole desktop, all screens together.
QRect DesktopRect();

// A window's Left and Top (its frame's corner) and its Width and Height.
WindowBounds BoundsOf(const QWidget &window);

// The main window's bounds and the event grid's column widths from "Form1".
// A maximized window keeps its bounds; the widths change only from a record.
void RestoreWindow(QWidget &window, std::vector<int> &columnWidths, const SettingsStore &store);
void SaveWindow(const QWidget &window, const std::vector<int> &columnWidths, SettingsStore &store);

// The TCP/IP server window's position from "TCP/IP server". Its border is
// fixed, so only Left and Top are applied. Without a kept position it opens
// at the main window's right edge over its page area, below the menu bar,
// toolbar and status strips; run it once the main window is on screen.
void RestoreServerWindow(QWidget &window, const QWidget *mainWindow, const SettingsStore &store);
// Nothing is written while the window is maximized.
void SaveServerWindow(const QWidget &window, SettingsStore &store);

}  // namespace vr8

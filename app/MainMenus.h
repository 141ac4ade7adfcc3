#pragma once
class QAction;
class QMenu;
class QMenuBar;
class QUndoStack;

namespace vr8 {

class MainToolbar;

// The menu bar over the window's commands. Every command is in a menu; the
// file and device commands are the toolbar's own actions, so an item and its
// button share one enabled state. Each menu and item has a mnemonic unique
// in its menu, and the commands used often have a shortcut.
struct MainMenus {
  QMenu *file = nullptr, *edit = nullptr, *devices = nullptr, *link = nullptr, *help = nullptr;
  QMenu *recent = nullptr;
  QAction *saveAs = nullptr, *backups = nullptr, *compare = nullptr, *report = nullptr;
  QAction *exit = nullptr;
  QAction *undo = nullptr, *redo = nullptr;
  QAction *serverWindow = nullptr;
  QAction *tcp = nullptr, *serial = nullptr, *factory = nullptr;
  QAction *helpPages = nullptr, *about = nullptr;
  // "Język / Language": the two languages, the running one checked. A choice
  // is stored and applies at the next start.
  QMenu *language = nullptr;
  QAction *polish = nullptr, *english = nullptr;
};

// `englishRunning` checks "English" in the language menu, else "Polski".
MainMenus BuildMainMenus(QMenuBar &bar, MainToolbar &toolbar, QUndoStack &history,
                         bool englishRunning = false);

}  // namespace vr8

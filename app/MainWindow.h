#pragma once
#include "app/MainMenus.h"
#include "app/PageRegistry.h"
#include "cid/CodeList.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;

namespace vr8 {

class CompareDialog;
class ConfigFile;
class EditHistory;
class FileCommands;
class FileDialogs;
class HelpWindow;
class IdleUpdater;
class MessagePrompts;
class RecentFiles;
class TransferGuard;
class TransferStatus;
class MainToolbar;
class NavigationTree;
class PageArea;
class ShellLink;
class ModuleStatusStrip;
class PanelStatusStrip;

// What the main window works with; all of it outlives the window.
struct ShellServices {
  DeviceModel &model;
  ShellLink &link;
  ConfigFile &file;
  FileDialogs &dialogs;
  const PageRegistry &pages;
  const CodeList &cidCodes;  // filled at start-up, once the main window exists
};

// The program's main window: toolbar, the module and panel status strips,
// the navigation tree beside the page area, the status bar and the menus.
// It holds no device logic: every command goes to the link or to a page.
class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  static constexpr int kDesignWidth = 1022;
  static constexpr int kDesignHeight = 728;

  MainWindow(const ShellServices &services, bool serviceMode, QWidget *parent = nullptr);
  ~MainWindow() override;

  bool serviceMode() const { return serviceMode_; }
  int eventColumnCount() const;
  std::vector<int> eventColumnWidths() const;

  NavigationTree *tree() const { return tree_; }
  PageArea *pages() const { return pages_; }
  PageServices &pageServices() { return pageServices_; }
  MainToolbar *toolbar() const { return toolbar_; }
  ModuleStatusStrip *moduleStrip() const { return moduleStrip_; }
  PanelStatusStrip *panelStrip() const { return panelStrip_; }
  QLabel *identityLabel() const { return identity_; }
  IdleUpdater *idleUpdater() const { return idle_; }
  const MainMenus &menus() const { return menus_; }
  QAction *tcpItem() const { return menus_.tcp; }
  QAction *serialItem() const { return menus_.serial; }
  QAction *factoryItem() const { return menus_.factory; }
  FileCommands *files() const { return files_; }
  TransferGuard *transferGuard() const { return guard_; }
  TransferStatus *transferStatus() const { return status_; }
  RecentFiles *recentFiles() const { return recent_; }
  EditHistory *editHistory() const { return history_; }
  QAction *undoItem() const { return menus_.undo; }
  QAction *redoItem() const { return menus_.redo; }
  QLabel *transferText() const { return transferText_; }

  // "Porównaj…": the compare dialog, open beside the window until closed.
  CompareDialog *showCompare();
  // "Raport…": the configuration report as PDF or HTML, where the user says.
  void saveReport();
  // "Pomoc" (F1): the help at the part about the page on view.
  HelpWindow *showHelp();

  // The modified markers of the two group nodes, as the tree shows them on focus.
  void updateModifiedMarkers();
  // What closing does: port settings, transport choice, bounds and column widths.
  void storeSettings();

Q_SIGNALS:
  void aboutRequested();
  // "Okno serwera TCP/IP": the server window, wherever the program keeps it.
  void serverWindowRequested();
  void closed();

protected:
  void closeEvent(QCloseEvent *event) override;
  // Ctrl+Z and Ctrl+Y undo the program's edits even in a focused text box,
  // whose own undo would only add an edit.
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void buildMenus();
  void buildLayout(const ShellServices &services);
  void connectCommands();
  void restoreSettings();
  void showTransportChoice();
  void selectPage(int node);
  // Read, once unsaved changes were saved or given up.
  void readAfterAsking();
  // A recent, dropped or backup file, once unsaved changes were dealt with.
  void openFile(const QString &path, bool asCopy = false);
  void showBackups();
  // The page on view shows the images again (after a load, a transfer, undo).
  void showImagesAgain();

  DeviceModel &model_;
  PageServices pageServices_;
  ShellLink &link_;
  ConfigFile &file_;
  FileDialogs &dialogs_;
  const bool serviceMode_;
  std::vector<int> eventColumns_;  // kept here until the event page keeps its own

  MainToolbar *toolbar_ = nullptr;
  ModuleStatusStrip *moduleStrip_ = nullptr;
  PanelStatusStrip *panelStrip_ = nullptr;
  NavigationTree *tree_ = nullptr;
  PageArea *pages_ = nullptr;
  QLabel *identity_ = nullptr;
  MainMenus menus_;
  QLabel *transferText_ = nullptr;
  FileCommands *files_ = nullptr;
  IdleUpdater *idle_ = nullptr;
  std::unique_ptr<MessagePrompts> questions_;  // the shell's own Yes/No questions
  TransferGuard *guard_ = nullptr;
  TransferStatus *status_ = nullptr;
  RecentFiles *recent_ = nullptr;
  EditHistory *history_ = nullptr;
  HelpWindow *help_ = nullptr;  // made when first asked for
};

}  // namespace vr8

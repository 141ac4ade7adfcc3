/*
 * Builds the run's objects in order: the page registry, a link on the model, then the main window
 * given references to members. Other windows follow, parented to the main window, so deleting
 * `mainWindow_` removes them. `mainWindow_` is declared last and so destroyed first, while the
 * link, model and bridge it refers to still exist.
 */
#include "app/Program.h"

#include "app/DeviceLink.h"
#include "app/FileCommands.h"
#include "app/MainWindow.h"
#include "app/SettingsStore.h"
#include "app/SplashWindow.h"
#include "app/WindowPlacement.h"
#include "images/LanguageResource.h"
#include "transport/ClientBridge.h"
#include "transport/PortSettingsDialog.h"
#include "transport/TcpClientWindow.h"
#include "transport/TcpServerWindow.h"

namespace vr8 {

Program::Program() = default;
Program::~Program() = default;

void Program::createWindows(SplashWindow &splash, bool serviceMode) {
  RegisterShellPages(pages_);
  link_ = std::make_unique<DeviceLink>(model_);
  mainWindow_ = std::make_unique<MainWindow>(
      ShellServices{model_, *link_, file_, dialogs_, pages_, cidCodes_}, serviceMode);
  MainWindow &main = *mainWindow_;
  link_->prompts().setOwner(&main);  // questions are centred on the main window
  // `splash` is captured by reference, so it must outlive the main window.
  connect(&main, &MainWindow::aboutRequested, &main, [&splash, &main] {
    splash.centreOn(&main);
    splash.exec();
  });
  // Queued, so `finished` is emitted after the close handling returns rather than inside it.
  connect(&main, &MainWindow::closed, this, &Program::finished, Qt::QueuedConnection);
  createOtherWindows();
}

// Valid only after `createWindows` has made the main window.
bool Program::openFile(const QString &path) { return mainWindow_->files()->openPath(path); }

void Program::createOtherWindows() {
  MainWindow &main = *mainWindow_;
  LinkTransports &transports = link_->transports();
  link_->setPortDialog(new PortSettingsDialog(transports, model_, &main));

  // Only the codes the devices can send, in the program's language.
  cidCodes_ = LoadCodeList(true, CodeFileFolder(), LanguageResource());

  // Restoring and saving each open their own SettingsStore.
  const WindowPositionStore serverPosition{
      [&main](QWidget &window) { RestoreServerWindow(window, &main, SettingsStore()); },
      [](const QWidget &window) {
        SettingsStore store;
        SaveServerWindow(window, store);
      }};
  auto *serverWindow = new TcpServerWindow(transports.server(), serverPosition, &main);
  serverWindow->connectTo(transports);
  // `raise` and `activateWindow` bring the window forward even when it is already shown.
  connect(&main, &MainWindow::serverWindowRequested, serverWindow, [serverWindow] {
    serverWindow->show();
    serverWindow->raise();
    serverWindow->activateWindow();
  });

  // A test tool that no command shows.
  bridge_ = std::make_unique<ClientBridge>(model_.PanelImage);
  new TcpClientWindow(*bridge_, &main);
}

}  // namespace vr8

#pragma once
#include "app/FileCommands.h"
#include "app/PageRegistry.h"
#include "cid/CodeList.h"
#include "images/ConfigFile.h"

#include <QObject>

#include <memory>

namespace vr8 {

class ClientBridge;
class DeviceLink;
class MainWindow;
class SplashWindow;

// Everything that lives for the whole run. Made after the splash window has
// had its second: the main window first, then the port settings dialog, the
// Contact ID codes, the TCP/IP server window and the hidden TCP/IP client
// window, in that order.
class Program : public QObject {
  Q_OBJECT
public:
  Program();
  ~Program() override;

  void createWindows(SplashWindow &splash, bool serviceMode);
  // Opens a configuration file as File > Open does once the file is chosen
  // (the one the command line names); a refused file is told in a message.
  bool openFile(const QString &path);
  MainWindow &mainWindow() { return *mainWindow_; }
  DeviceLink &link() { return *link_; }
  DeviceModel &model() { return model_; }

Q_SIGNALS:
  // The main window was closed: the program ends.
  void finished();

private:
  void createOtherWindows();

  DeviceModel model_;
  ConfigFile file_;
  QtFileDialogs dialogs_;
  PageRegistry pages_;
  CodeList cidCodes_;
  std::unique_ptr<DeviceLink> link_;
  std::unique_ptr<ClientBridge> bridge_;
  std::unique_ptr<MainWindow> mainWindow_;  // owns the other windows
};

}  // namespace vr8

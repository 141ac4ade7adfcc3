// vr8q2: the installer's configuration program for the VR8 panel and the Q2 module.
#include "app/FileCommands.h"
#include "app/MainWindow.h"
#include "app/NavigationNodes.h"
#include "app/DemoMode.h"
#include "app/DeviceLink.h"
#include "app/PageRegistry.h"
#include "app/ShellPictures.h"
#include "app/SplashWindow.h"
#include "cid/CodeList.h"
#include "images/ConfigFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>
#include <QWindow>

#include <memory>

Q_LOGGING_CATEGORY(lcStartup, "vr8q2.startup", QtWarningMsg)

namespace vr8 {
namespace {

// How long the splash window stays before the main window appears.
constexpr int kSplashMs = 1000;

// Everything that lives for the whole run, created in start-up order.
struct Program {
  DeviceModel model;
  ConfigFile file;
  QtFileDialogs dialogs;
  PageRegistry pages;
  CodeList cidCodes;
  std::unique_ptr<DeviceLink> link;
  std::unique_ptr<MainWindow> mainWindow;
};

// Logs (category vr8q2.startup) when the main window is first on screen.
class FirstExposure : public QObject {
public:
  FirstExposure(const QElapsedTimer &sinceStart, const QElapsedTimer &sinceCreation)
      : sinceStart_(sinceStart), sinceCreation_(sinceCreation) {}
  bool eventFilter(QObject *window, QEvent *event) override {
    if (event->type() == QEvent::Expose) {
      window->removeEventFilter(this);
      qCDebug(lcStartup) << "main window on screen" << sinceCreation_.elapsed()
                         << "ms after its creation began," << sinceStart_.elapsed()
                         << "ms after start with the splash's" << kSplashMs << "ms";
      deleteLater();
    }
    return false;
  }

private:
  const QElapsedTimer &sinceStart_;
  const QElapsedTimer sinceCreation_;
};

void createWindows(Program &program, SplashWindow &splash, bool serviceMode, bool demo,
                   const QElapsedTimer &sinceStart) {
  QElapsedTimer clock;
  clock.start();
  RegisterShellPages(program.pages);
  program.link = std::make_unique<DeviceLink>(program.model);
  program.mainWindow = std::make_unique<MainWindow>(
      ShellServices{program.model, *program.link, program.file, program.dialogs, program.pages,
                    program.cidCodes},
      serviceMode);
  MainWindow &main = *program.mainWindow;
  program.link->prompts().setOwner(&main);  // questions are centred on the main window
  // Then the other windows, in this order: port settings, the Contact ID codes
  // (only the codes the devices can send), the TCP/IP server and client windows.
  program.cidCodes = LoadCodeList(true);
  QObject::connect(&main, &MainWindow::aboutRequested, &main, [&splash, &main] {
    splash.centreOn(&main);
    splash.exec();
  });
  QObject::connect(&main, &MainWindow::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  splash.hide();
  main.show();
  if (lcStartup().isDebugEnabled() && main.windowHandle())
    main.windowHandle()->installEventFilter(new FirstExposure(sinceStart, clock));
  if (demo) (new DemoMode(*program.link, &main))->start();
}

}  // namespace
}  // namespace vr8

int main(int argc, char **argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);  // the program ends with its main window
  app.setWindowIcon(vr8::LoadProgramIcon());
  const QStringList args = app.arguments();
  const bool serviceMode = args.size() > 1 && vr8::IsServiceSwitch(args.at(1));
  const bool demo = vr8::DemoMode::Requested(args);

  vr8::SplashWindow splash;
  splash.centreOn(nullptr);
  splash.show();

  vr8::Program program;
  QTimer::singleShot(vr8::kSplashMs, &app,
                     [&] { vr8::createWindows(program, splash, serviceMode, demo, sinceStart); });
  return app.exec();
}

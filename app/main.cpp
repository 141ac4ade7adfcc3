// vr8q2: the installer's configuration program for the VR8 panel and the Q2 module.
#include "app/DemoMode.h"
#include "app/MainWindow.h"
#include "app/NavigationNodes.h"
#include "app/PolishTranslation.h"
#include "app/Program.h"
#include "app/ShellPictures.h"
#include "app/SplashWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTimer>
#include <QWindow>

Q_LOGGING_CATEGORY(lcStartup, "vr8q2.startup", QtWarningMsg)

namespace vr8 {
namespace {

// How long the splash window stays before the main window appears.
constexpr int kSplashMs = 1000;

// Logs (category vr8q2.startup) when the main window is first on screen.
class FirstExposure : public QObject {
public:
  FirstExposure(const QElapsedTimer &sinceStart, const QElapsedTimer &sinceSplash)
      : sinceStart_(sinceStart), sinceSplash_(sinceSplash) {}
  bool eventFilter(QObject *window, QEvent *event) override {
    if (event->type() == QEvent::Expose) {
      window->removeEventFilter(this);
      qCDebug(lcStartup) << "main window on screen" << sinceSplash_.elapsed()
                         << "ms after the splash went," << sinceStart_.elapsed()
                         << "ms after start with the splash's" << kSplashMs << "ms";
      deleteLater();
    }
    return false;
  }

private:
  const QElapsedTimer &sinceStart_;
  const QElapsedTimer sinceSplash_;
};

// The windows, made while the splash shows. Service mode: "/vxqt", exactly
// so, as the first argument.
void createWindows(Program &program, SplashWindow &splash, const QStringList &args) {
  program.createWindows(splash, args.size() > 1 && IsServiceSwitch(args.at(1)));
}

// The splash's time is up: the main window, made already, takes its place.
void start(Program &program, SplashWindow &splash, const QStringList &args,
           const QElapsedTimer &sinceStart) {
  QElapsedTimer sinceSplash;
  sinceSplash.start();
  MainWindow &main = program.mainWindow();
  splash.hide();
  main.show();
  if (lcStartup().isDebugEnabled() && main.windowHandle())
    main.windowHandle()->installEventFilter(new FirstExposure(sinceStart, sinceSplash));
  if (DemoMode::Requested(args)) (new DemoMode(program.link(), &main))->start();
}

}  // namespace
}  // namespace vr8

int main(int argc, char **argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  QApplication app(argc, argv);
  vr8::InstallPolishTranslation(app);  // Qt's own buttons and dialogs speak Polish too
  app.setQuitOnLastWindowClosed(false);  // the program ends with its main window
  app.setWindowIcon(vr8::LoadProgramIcon());

  vr8::SplashWindow splash;
  splash.centreOn(nullptr);
  splash.show();

  // The splash stays for a second while the event loop runs. The windows are
  // made meanwhile, once the splash is painted, so that the main window
  // appears the moment the splash goes.
  vr8::Program program;
  QObject::connect(&program, &vr8::Program::finished, &app, &QCoreApplication::quit);
  QTimer::singleShot(vr8::kSplashMs, &app,
                     [&] { vr8::start(program, splash, app.arguments(), sinceStart); });
  QCoreApplication::processEvents();
  QTimer::singleShot(0, &app, [&] { vr8::createWindows(program, splash, app.arguments()); });
  return app.exec();
}

// vr8q2: the installer's configuration program for the VR8 panel and the Q2 module.
#include "app/CommandLine.h"
#include "app/DemoMode.h"
#include "app/MainWindow.h"
#include "app/NavigationNodes.h"
#include "app/Program.h"
#include "app/ProgramLanguage.h"
#include "app/ShellPictures.h"
#include "app/SplashWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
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

// The splash's time is up: the main window, made already, takes its place,
// with the file the command line names.
void start(Program &program, SplashWindow &splash, const CommandLine &line,
           const QElapsedTimer &sinceStart) {
  QElapsedTimer sinceSplash;
  sinceSplash.start();
  MainWindow &main = program.mainWindow();
  splash.hide();
  main.show();
  if (lcStartup().isDebugEnabled() && main.windowHandle())
    main.windowHandle()->installEventFilter(new FirstExposure(sinceStart, sinceSplash));
  if (line.demo) (new DemoMode(program.link(), &main))->start();
  if (!line.file.isEmpty()) program.openFile(line.file);
}

void print(FILE *stream, const QString &text) { QTextStream(stream) << text; }

}  // namespace
}  // namespace vr8

int main(int argc, char **argv) {
  QElapsedTimer sinceStart;
  sinceStart.start();
  // --help and --version print and end before any window, even without a
  // display. Qt's own options (-platform...) are known only to QApplication.
  QStringList raw;
  for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
  // A mistake is told before any window too, unless Qt's own options are
  // among the arguments (then the windowing application sorts them out).
  const vr8::CommandLine early = vr8::ParseCommandLine(raw);
  const bool mistake = !early.error.isEmpty() && !vr8::NamesQtOption(raw);
  if (early.help || early.version || mistake) {
    // A core application (no display) holds the help's language.
    QCoreApplication core(argc, argv);
    vr8::InstallLanguage(core, vr8::HelpLanguage(early, vr8::StoredLanguage()));
    if (mistake) {
      // Parsed again in that language, so that Qt's own reasons read in it too.
      vr8::print(stderr, vr8::ParseCommandLine(raw).error + u'\n' + vr8::CommandLineHelp());
      return 2;
    }
    vr8::print(stdout, early.help ? vr8::CommandLineHelp() : vr8::CommandLineVersion());
    return 0;
  }
  QApplication app(argc, argv);
  const vr8::CommandLine line = vr8::ParseCommandLine(app.arguments());
  if (!line.error.isEmpty()) {
    // Told in the help's language, and parsed again in it (Qt's own reasons too).
    vr8::InstallLanguage(app, vr8::HelpLanguage(line, vr8::StoredLanguage()));
    const vr8::CommandLine told = vr8::ParseCommandLine(app.arguments());
    vr8::print(stderr, told.error + u'\n' + vr8::CommandLineHelp());
    return 2;
  }
  // The program's texts and Qt's own buttons and dialogs in one language.
  vr8::InstallLanguage(app, vr8::ChooseLanguage(line.language, vr8::StoredLanguage(), QLocale::system()));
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
                     [&] { vr8::start(program, splash, line, sinceStart); });
  QCoreApplication::processEvents();
  QTimer::singleShot(0, &app, [&] { program.createWindows(splash, line.serviceMode); });
  return app.exec();
}

#pragma once
#include <QObject>
#include <QTimer>

class QLabel;
class QProgressBar;
class QWidget;

namespace vr8 {

class ConfigFile;
class MainToolbar;
class ShellLink;

// The widgets the idle update keeps current.
struct IdleTargets {
  QWidget *window;        // its caption
  QLabel *identity;       // second panel of the status bar
  QProgressBar *gauge;    // under the module status strip
  MainToolbar *toolbar;   // command buttons, connection picture, transport label
};

// Brings the toolbar, the connection picture, the gauge, the identity text
// and the caption up to date each time the event loop has nothing left to do
// and is about to wait. It changes a widget only when its value differs, so
// an update causes no further work and an idle program sleeps.
class IdleUpdater : public QObject {
  Q_OBJECT
public:
  // How long a finished transfer stays on the gauge before it returns to zero.
  static constexpr int kGaugeHoldMs = 500;
  // While a panel talks on the serial line its "recently heard" state runs
  // out with time alone, so the update looks again this often.
  static constexpr int kRecheckMs = 500;

  IdleUpdater(IdleTargets targets, ShellLink &link, const ConfigFile &file,
              QObject *parent = nullptr);

  // Runs on every wait of the event loop from now on.
  void start();
  // One update.
  void run();

private:
  void showProgress(bool linkIdle);
  void resetGauge();

  IdleTargets targets_;
  ShellLink &link_;
  const ConfigFile &file_;
  QTimer gaugeHold_;
  QTimer recheck_;
};

}  // namespace vr8

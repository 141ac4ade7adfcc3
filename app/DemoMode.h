#pragma once
#include <QObject>
#include <QProcess>
#include <QString>

class QWidget;

namespace vr8 {

class DeviceLink;

// "vr8q2 --demo": the program with simulated devices beside it, for trying it
// out without hardware. The simulator (vr8q2-sim, next to the executable)
// plays the panel on a pseudo-terminal that becomes the serial port; once
// the program's TCP/IP server listens (TCP/IP chosen at start or later) it
// also plays the module, calling that server with the panel behind it. Nothing of this reaches the program's own code paths:
// it only sets the serial port's name and presses the connection button.
class DemoMode : public QObject {
  Q_OBJECT
public:
  static constexpr char kSwitch[] = "--demo";
  static bool Requested(const QStringList &arguments);

  DemoMode(DeviceLink &link, QWidget *mainWindow);
  ~DemoMode() override;

  void start();

private:
  void panelReady();
  // The simulated module calls the server once it listens (not again while
  // it runs).
  void startModule();
  bool startSimulator(QProcess &process, const QStringList &arguments);
  void complain(const QString &text);

  DeviceLink &link_;
  QWidget *mainWindow_;
  QProcess panel_;
  QProcess module_;
  QString userPortName_;  // the port name kept in the settings, not the demo's
  QByteArray panelOutput_;
};

}  // namespace vr8

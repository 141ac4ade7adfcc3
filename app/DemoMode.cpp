#include "app/DemoMode.h"

#include "app/DeviceLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QWidget>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace vr8 {
namespace {

constexpr int kStopWaitMs = 1000;

QString simulatorPath() {
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vr8q2-sim"));
}

// Puts the user's own port name back before the main window stores it at close.
class RestorePortNameOnClose : public QObject {
public:
  RestorePortNameOnClose(TComm64 &port, QString name, QObject *parent)
      : QObject(parent), port_(port), name_(std::move(name)) {}
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Close) port_.DeviceName = name_;
    return false;
  }

private:
  TComm64 &port_;
  QString name_;
};

}  // namespace

bool DemoMode::Requested(const QStringList &arguments) {
  return arguments.mid(1).contains(QLatin1String(kSwitch));
}

DemoMode::DemoMode(DeviceLink &link, QWidget *mainWindow)
    : QObject(mainWindow), link_(link), mainWindow_(mainWindow) {
  for (QProcess *p : {&panel_, &module_}) {
    p->setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_LINUX
    // The simulators stay for a closed port; they must not outlive the program.
    p->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
  }
  connect(&panel_, &QProcess::readyReadStandardOutput, this, &DemoMode::panelReady);
}

DemoMode::~DemoMode() {
  for (QProcess *p : {&module_, &panel_}) {
    if (p->state() == QProcess::NotRunning) continue;
    p->terminate();
    if (!p->waitForFinished(kStopWaitMs)) p->kill();
  }
}

void DemoMode::start() {
  userPortName_ = link_.transports().Comm1.DeviceName;
  mainWindow_->installEventFilter(
      new RestorePortNameOnClose(link_.transports().Comm1, userPortName_, this));
  // Stays when the port is closed, so that the connection button can open it again.
  startSimulator(panel_, {QStringLiteral("panel"), QStringLiteral("--pty"), QStringLiteral("--stay")});
}

bool DemoMode::startSimulator(QProcess &process, const QStringList &arguments) {
  process.start(simulatorPath(), arguments);
  if (process.waitForStarted()) return true;
  complain(QCoreApplication::translate("DemoMode", "Nie można uruchomić symulatora %1: %2")
               .arg(QDir::toNativeSeparators(simulatorPath()), process.errorString()));
  return false;
}

void DemoMode::panelReady() {
  panelOutput_ += panel_.readAllStandardOutput();
  const qsizetype end = panelOutput_.indexOf('\n');
  if (end < 0) return;
  disconnect(&panel_, &QProcess::readyReadStandardOutput, this, &DemoMode::panelReady);
  // The simulated panel's pseudo-terminal becomes the serial port.
  // It joins the RS-232 list, where "Szukaj" finds the panel on it.
  const QString port = QString::fromLocal8Bit(panelOutput_.left(end)).trimmed();
  link_.transports().addedPorts << port;
  link_.transports().Comm1.DeviceName = port;
  // Whenever the server listens (TCP/IP chosen now or later), the module calls.
  connect(&link_.transports().server(), &TcpServerLink::stateChanged, this, &DemoMode::startModule);
  link_.toggleConnection();  // opens the serial port, or starts the server
}

void DemoMode::startModule() {
  const TcpServerLink &server = link_.transports().server();
  if (!server.isListening() || module_.state() != QProcess::NotRunning) return;
  startSimulator(module_, {QStringLiteral("module"), QStringLiteral("--connect"),
                           QStringLiteral("127.0.0.1:%1").arg(server.serverPort()),
                           QStringLiteral("--with-panel"), QStringLiteral("--stay")});
}

void DemoMode::complain(const QString &text) {
  QMessageBox::warning(mainWindow_, QCoreApplication::translate("DemoMode", "Demonstracja"), text);
}

}  // namespace vr8

// app_screenshots OUTPUT_FOLDER: grabs the main window in its usual states
// into PNG files, to look at what the user sees: disconnected, the group
// pages, service mode, and (with vr8q2-sim next to it) a simulated panel on
// the serial line and a simulated module over TCP/IP, during and after a
// read. Not a test: it judges nothing, a person looks at the pictures.
#include "app/BackupsDialog.h"
#include "app/CompareDialog.h"
#include "app/DemoMode.h"
#include "app/DeviceLink.h"
#include "app/FileCommands.h"
#include "app/HelpWindow.h"
#include "app/IdleUpdater.h"
#include "app/MainWindow.h"
#include "app/MainToolbar.h"
#include "app/NavigationTree.h"
#include "app/PolishTranslation.h"
#include "app/ReportDialog.h"
#include "app/ProgramLanguage.h"
#include "app/SettingsStore.h"
#include "app/SplashWindow.h"
#include "app/TransferGuard.h"
#include "app/TransferStatus.h"
#include "app/WindowPlacement.h"
#include "cid/CidBrowser.h"
#include "cid/CodeList.h"
#include "events/StatusStripWidget.h"
#include "images/LanguageResource.h"
#include "link/LinkLog.h"
#include "link/LinkSequencer.h"
#include "images/ConfigFile.h"
#include "images/DeviceBackups.h"
#include "sim/SimMemory.h"
#include "report/ReportFiles.h"
#include "transport/TcpServerWindow.h"

#include "../support/WaitFor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTextBrowser>
#include <QPainter>
#include <QTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace vr8 {
namespace {

struct Shots {
  QDir folder;

  void take(MainWindow &window, const char *name) {
    window.idleUpdater()->run();
    window.transferStatus()->update();
    test::Settle(100);
    const QString path = folder.filePath(QLatin1String(name) + QStringLiteral(".png"));
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  }
  void take(QWidget &widget, const char *name) {
    test::Settle(100);
    const QString path = folder.filePath(QLatin1String(name) + QStringLiteral(".png"));
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
  }
  // A dialog where it opens over the main window, on a 1024x768 screen.
  void takeOnSmallScreen(MainWindow &window, QWidget &dialog, const char *name) {
    test::Settle(100);
    QPixmap screen(1024, 768);
    screen.fill(Qt::darkGray);
    QPainter painter(&screen);
    painter.drawPixmap(0, 0, window.grab());
    const QSize size = dialog.size().boundedTo(screen.size());
    painter.drawPixmap((1024 - size.width()) / 2, (768 - size.height()) / 2, dialog.grab());
    painter.end();
    const QString path = folder.filePath(QLatin1String(name) + QStringLiteral(".png"));
    const bool ok = screen.save(path);
    std::printf("%s %s (dialog %dx%d)\n", ok ? "wrote" : "FAILED", qPrintable(path), dialog.width(),
                dialog.height());
  }
  // The question that `action` opens, then its escape button.
  void takeQuestion(const std::function<void()> &action, const char *name) {
    QTimer::singleShot(300, [this, name] {
      if (QWidget *box = QApplication::activeModalWidget()) {
        take(*box, name);
        box->close();
      }
    });
    action();
  }
};

// The program as it runs, on the real link.
struct Program {
  explicit Program(bool serviceMode) : window({model, link, file, dialogs, pages(), codes}, serviceMode) {
    window.show();
  }
  // With memory of both devices, as a read leaves it: the pages show their controls.
  Program(bool serviceMode, const DeviceModel &start)
      : model(start), window({model, link, file, dialogs, pages(), codes}, serviceMode) {
    window.show();
  }
  const PageRegistry &pages() {
    RegisterShellPages(registry);
    return registry;
  }

  DeviceModel model;
  ConfigFile file;
  QtFileDialogs dialogs;
  PageRegistry registry;
  DeviceLink link{model};
  CodeList codes = LoadCodeList(true, CodeFileFolder(), LanguageResource());  // as start-up loads them
  MainWindow window;
};

// The TCP/IP server window where it first opens, without a kept position,
// and the main window under it: a picture of the whole desktop.
void desktopWithServerWindow(Shots &shots, Program &program) {
  TcpServerWindow server(program.link.transports().server(),
                         {[&](QWidget &w) { RestoreServerWindow(w, &program.window, SettingsStore()); },
                          {}});
  server.show();
  test::Settle(100);
  QImage desktop(DesktopRect().size(), QImage::Format_RGB32);
  desktop.fill(Qt::darkCyan);
  QPainter painter(&desktop);
  for (QWidget *window : {static_cast<QWidget *>(&program.window), static_cast<QWidget *>(&server)})
    painter.drawPixmap(window->geometry().topLeft() - DesktopRect().topLeft(), window->grab());
  painter.end();
  const QString path = shots.folder.filePath(QStringLiteral("server-window-first-shown.png"));
  std::printf("%s %s\n", desktop.save(path) ? "wrote" : "FAILED", qPrintable(path));
}

void offline(Shots &shots, bool serviceMode) {
  Program program(serviceMode);
  MainWindow &window = program.window;
  if (serviceMode) {
    window.tree()->selectNode(kNodeService);
    shots.take(window, "service-mode");
    program.model.PanelImage[0x21] = 0x41;  // an edit: shown in the changed colour
    window.tree()->selectNode(kNodePanelHex);
    shots.take(window, "service-panel-hex");
    window.tree()->selectNode(kNodeModuleHex);
    shots.take(window, "service-module-hex");
    // A module's status answer, longer than the log is wide.
    program.link.sequencer()->linkLog().addDump(QStringLiteral("RX: "), QByteArray(90, '\x5A'));
    window.tree()->selectNode(kNodeLog);
    shots.take(window, "service-log");
    return;
  }
  shots.take(window, "disconnected");
  desktopWithServerWindow(shots, program);
  SplashWindow splash;
  splash.show();
  shots.take(splash, "splash");
  splash.hide();
  window.tree()->selectNode(kNodePanel);
  shots.take(window, "panel-group");
  program.model.ModuleImage[100] = 1;  // an edit the module has not seen yet
  window.updateModifiedMarkers();
  window.tree()->selectNode(kNodeModule);
  shots.take(window, "module-group-modified");
}

// On a 1024x768 screen: each of the pages, then the Devices menu open.
void pagesAndMenu(Shots &shots, MainWindow &window, std::initializer_list<std::pair<int, const char *>> pages,
                  const char *menuName) {
  window.resize(1024, 768);
  for (const auto &[node, name] : pages) {
    window.tree()->selectNode(node);
    shots.take(window, name);
  }
  QMenu *devices = window.menus().devices;
  devices->popup(window.mapToGlobal(QPoint(80, 20)));
  shots.take(*devices, menuName);
  devices->hide();
}

// Before anything was read, on a 1024x768 screen: the pages that say so,
// the Devices menu and the help.
void emptyStates(Shots &shots) {
  Program program(false);
  MainWindow &window = program.window;
  pagesAndMenu(shots, window, {{kNodeOptions, "empty-options"}, {kNodeEvents, "empty-events"},
                               {kNodeStations, "empty-stations"}}, "menu-devices");
  HelpWindow *help = window.showHelp();
  shots.take(*help, "help-stations");
  help->browser()->setSource(HelpWindow::topicOf(-1));
  shots.take(*help, "help-first-steps");
}

void simulated(Shots &shots, bool tcp) {
  {
    QSettings settings = OpenSettingsKey();
    settings.setValue(QStringLiteral("RS"), tcp ? QStringLiteral("0") : QStringLiteral("1"));
  }
  Program program(false);
  MainWindow &window = program.window;
  DeviceLink &link = program.link;
  auto *demo = new DemoMode(link, &window);
  demo->start();
  const char *device = tcp ? "module" : "panel";
  const auto identified = [&] { return !link.linkIdentity().isEmpty(); };
  if (!test::WaitFor(identified, 15000)) std::printf("no %s answered\n", device);
  shots.take(window, tcp ? "module-connected" : "panel-connected");

  if (!tcp) {  // a write before anything was read: the question first
    shots.takeQuestion([&] { window.toolbar()->write->trigger(); }, "write-unseen-question");
  }
  window.toolbar()->read->trigger();
  test::WaitFor([&] { return link.progress().value > 0; }, 15000);
  shots.take(window, tcp ? "module-reading" : "panel-reading");
  test::WaitFor([&] { return link.snapshot().currentOperation == 0 && link.snapshot().pendingOperation == 0; },
                30000);
  window.tree()->selectNode(kNodePanel);
  shots.take(window, tcp ? "module-read-done" : "panel-read-done");
  test::Settle(1500);
  shots.take(window, tcp ? "module-read-done-later" : "panel-read-done-later");
  if (tcp) {
    // Every module page with what the module holds.
    const std::pair<int, const char *> modulePages[] = {{kNodeTelephone, "page-telephone"},
                                                        {kNodeStations, "page-stations"},
                                                        {kNodeSmsNotification, "page-sms-notification"},
                                                        {kNodeSmsControl, "page-sms-control"},
                                                        {kNodeRemoteUpdate, "page-remote-update"}};
    for (const auto &[node, name] : modulePages) {
      window.tree()->selectNode(node);
      shots.take(window, name);
    }
    return;
  }

  // Every panel page with what the panel holds.
  const std::pair<int, const char *> pages[] = {{kNodeOptions, "page-options"},
                                                {kNodeInputs, "page-inputs"},
                                                {kNodeOutputs, "page-outputs"},
                                                {kNodeMonitoring, "page-monitoring"}};
  for (const auto &[node, name] : pages) {
    window.tree()->selectNode(node);
    shots.take(window, name);
  }
  // The same pages with an edit on each, in the changed colour.
  const std::pair<int, std::vector<std::pair<const char *, const char *>>> edits[] = {
      {kNodeOptions, {{"panel.options.groundstart", "1"}, {"panel.options.ringcount", "2"}, {"panel.user2.name", "Anna Nowak"}}},
      {kNodeInputs, {{"panel.input2.p", ""}, {"panel.input4.reaction", "3"}}},
      {kNodeOutputs, {{"panel.output2.type", "5"}, {"panel.output1.inverted", "1"}}},
      {kNodeMonitoring, {{"panel.station1.phone", "0226999999"}, {"panel.code.input2.alarm", "3A"}}}};
  for (const auto &[node, values] : edits) {
    for (const auto &[key, value] : values) program.window.pageServices().store(QString::fromLatin1(key), QString::fromUtf8(value));
    window.tree()->selectNode(node);
    shots.take(window, (QStringLiteral("edited-") + QString::number(node)).toLatin1().constData());
  }
  bool logRead = false;
  QObject::connect(link.sequencer(), &LinkSequencer::eventLogRead, [&] { logRead = true; });
  link.readEvents();
  test::WaitFor([&] { return logRead; }, 30000);
  window.tree()->selectNode(kNodeEvents);
  shots.take(window, "page-events");
  CompareDialog *compare = window.showCompare();  // the edits above, beside what the panel holds
  shots.take(*compare, "compare-pending");
  compare->close();
  BackupsDialog backups(window.transferGuard()->backupFolder(), &window);
  backups.show();
  shots.take(backups, "backups");
  window.resize(1024, 768);
  shots.takeOnSmallScreen(window, backups, "backups-1024x768");
  backups.close();
  // A backup whose name is long, put back: every difference ticked, the name cut.
  if (!ListBackups(window.transferGuard()->backupFolder()).empty()) {
    const BackupEntry newest = ListBackups(window.transferGuard()->backupFolder()).front();
    const QString longName = QFileInfo(newest.path).absolutePath() + QStringLiteral("/") +
                             QStringLiteral("centrala-Budynek_biurowy_ul_Dluga_15_klatka_B_"
                                            "pietro_3_pomieszczenie_techniczne-2024-05-01_12-30-05.r8j");
    QFile::copy(newest.path, longName);
    CompareDialog *restore = window.showCompare();
    restore->restoreBackup(longName, newest.device);
    shots.takeOnSmallScreen(window, *restore, "compare-long-name-1024x768");
    restore->close();
  }
  ReportDialog report(&window);
  report.show();
  shots.takeOnSmallScreen(window, report, "report-dialog-1024x768");
  report.close();
  shots.takeQuestion([&] { window.close(); }, "unsaved-question");
}

}  // namespace
// The dialogs in English at their own size and over the window on a
// 1024x768 screen, and the English PDF report (en-report.pdf) to look at.
void englishDialogs(Shots &shots) {
  DeviceModel memory;
  memory.PanelImage[kImageSize - 1] = memory.ModuleImage[kImageSize - 1] = 1;
  Program program(false, memory);
  MainWindow &window = program.window;
  const QString backupFolder = window.transferGuard()->backupFolder();
  const QDateTime when(QDate(2026, 5, 1), QTime(12, 30, 5));
  WriteBackup(program.model, Device::Panel, backupFolder, when, nullptr, kBackupsKept, BackupKind::AfterRead);
  WriteBackup(program.model, Device::Module, backupFolder, when.addSecs(60), nullptr, kBackupsKept,
              BackupKind::BeforeWrite);
  DeviceModel other = program.model;
  StoreField(other, *FindField("panel.input1.name"), QStringLiteral("Front door"));
  StoreField(other, *FindField("panel.options.quickarm"), QStringLiteral("1"));
  StoreField(other, *FindField("module.gprs.apn"), QStringLiteral("internet"));
  StoreField(program.model, *FindField("panel.monitoring.panelid"), QStringLiteral("1234"));
  const QString otherPath = shots.folder.filePath(QStringLiteral("en-other.r8j"));
  SaveImages(other, otherPath);
  window.resize(1024, 768);

  CompareDialog *compare = window.showCompare();
  compare->compareWithFile(otherPath);
  shots.take(*compare, "en-compare");
  shots.takeOnSmallScreen(window, *compare, "en-compare-1024x768");
  compare->close();
  BackupsDialog backups(backupFolder, &window);
  backups.show();
  shots.take(backups, "en-backups");
  shots.takeOnSmallScreen(window, backups, "en-backups-1024x768");
  backups.close();
  ReportDialog report(&window);
  report.show();
  shots.take(report, "en-report-dialog");
  shots.takeOnSmallScreen(window, report, "en-report-dialog-1024x768");
  report.close();
  const QString pdf = shots.folder.filePath(QStringLiteral("en-report.pdf"));
  const QString refused = WriteReport(program.model, QStringLiteral("site.r8j"), pdf, ReportFormat::Pdf);
  std::printf("%s %s\n", refused.isEmpty() ? "wrote" : qPrintable(refused), qPrintable(pdf));
}

// A panel status record: its name, state bits and both trouble bytes.
QByteArray PanelStatusRecord(quint8 state, quint8 first, quint8 second) {
  QByteArray record(36, '\0');
  record[0] = 1;
  record.replace(4, 8, QByteArray("\x00\x11\x22\x33\x44\x55\x66\x77", 8));
  record.replace(12, 21, QByteArray("VR-8 Office").leftJustified(21, ' '));
  record[33] = char(state);
  record[34] = char(first);
  record[35] = char(second);
  return record;
}

// In English: the simulated panel's event log on its page with both strips
// reporting troubles, the TCP/IP server window and the code browser.
void englishEvents(Shots &shots) {
  DeviceModel memory;
  const sim::SimMemory sim = sim::DefaultMemory();
  memory.PanelImage = sim.panel;
  memory.ModuleImage = sim.module;
  Program program(false, memory);
  MainWindow &window = program.window;
  window.resize(1024, 768);
  window.tree()->selectNode(kNodeEvents);
  window.panelStrip()->ShowPanelStatus(PanelStatusRecord(0x08, 0x03, 0x41));
  QByteArray module = QByteArray("\xCB\x02\x00\x01\x15\x05\x07\x01", 8) + QByteArray(24, '1');
  module[11] = char(0x81);
  module[12] = char(184);
  window.moduleStrip()->ShowModuleStatus(module);
  shots.take(window, "en-events");
  window.panelStrip()->ShowPanelStatus(PanelStatusRecord(0x40, 0, 0));
  module[11] = char(0x23);
  window.moduleStrip()->ShowModuleStatus(module);
  shots.take(window, "en-events-armed-silently");
  QLabel hint(window.panelStrip()->warningIcon()->toolTip());
  hint.show();
  window.panelStrip()->ShowPanelStatus(PanelStatusRecord(0x08, 0xFF, 0xFF));
  hint.setText(window.panelStrip()->warningIcon()->toolTip());
  hint.adjustSize();
  shots.take(hint, "en-panel-troubles");

  TcpServerWindow server(program.link.transports().server());
  server.show();
  shots.take(server, "en-tcp-server");
  server.close();
  {
    Program service(true, memory);
    service.window.resize(1024, 768);
    service.window.tree()->selectNode(kNodeEvents);
    shots.take(service.window, "en-events-service");
    service.window.tree()->selectNode(kNodeLog);
    shots.take(service.window, "en-log");
  }

  CidBrowser browser(program.codes, &window);
  browser.setCaptionText(QStringLiteral("Code no. 4"));
  CidCode preset;
  preset.code = 401;
  preset.partition = 1;
  preset.number = 3;
  browser.setPreset(preset);
  browser.show();
  shots.takeOnSmallScreen(window, browser, "en-cid-browser-1024x768");
  browser.close();
}

// The program in the running language on a 1024x768 screen, with memory to
// show the pages' controls: the panel's pages and three of the module's,
// the Devices menu and the splash; each picture named after `language`.
void languagePages(Shots &shots, const char *language) {
  DeviceModel memory;
  memory.PanelImage[kImageSize - 1] = memory.ModuleImage[kImageSize - 1] = 1;
  Program program(false, memory);
  const auto name = [language](const char *what) { return QByteArray(language) + '-' + what; };
  std::vector<QByteArray> names;
  for (const char *what : {"options", "inputs", "monitoring", "stations", "outputs", "telephone"})
    names.push_back(name(what));
  pagesAndMenu(shots, program.window,
               {{kNodeOptions, names[0].constData()}, {kNodeInputs, names[1].constData()},
                {kNodeMonitoring, names[2].constData()}, {kNodeStations, names[3].constData()},
                {kNodeOutputs, names[4].constData()}, {kNodeTelephone, names[5].constData()}},
               name("menu-devices").constData());
  SplashWindow splash;
  splash.show();
  shots.take(splash, name("splash").constData());
}
}  // namespace vr8

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;  // the user's own settings stay untouched
  qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
  qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
  QApplication app(argc, argv);
  const bool english = argc == 3 && QByteArray(argv[2]) == "--english";
  if (argc != 2 && !english) {
    std::fprintf(stderr, "usage: app_screenshots OUTPUT_FOLDER [--english]\n");
    return 2;
  }
  vr8::InstallLanguage(app, english ? vr8::kEnglish : vr8::kPolish);
  vr8::Shots shots{QDir(QString::fromLocal8Bit(argv[1]))};
  if (english) {  // only the English pictures
    vr8::languagePages(shots, "en");
    vr8::englishEvents(shots);
    vr8::englishDialogs(shots);
    return 0;
  }
  vr8::languagePages(shots, "pl");
  vr8::offline(shots, false);
  vr8::offline(shots, true);
  vr8::emptyStates(shots);
  vr8::simulated(shots, false);
  vr8::simulated(shots, true);
  return 0;
}

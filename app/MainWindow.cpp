#include "app/MainWindow.h"

#include "app/BackupsDialog.h"
#include "app/CompareDialog.h"
#include "app/ReportDialog.h"
#include "app/EditHistory.h"
#include "app/FileCommands.h"
#include "app/FileDrop.h"
#include "app/IdleUpdater.h"
#include "app/MainToolbar.h"
#include "app/NavigationTree.h"
#include "app/MessagePrompts.h"
#include "app/PageArea.h"
#include "app/RecentFiles.h"
#include "app/SettingsStore.h"
#include "app/ShellLink.h"
#include "app/ShellPictures.h"
#include "app/TransferGuard.h"
#include "app/TransferStatus.h"
#include "app/WindowPlacement.h"
#include "events/StatusStripWidget.h"
#include "images/Accessors.h"
#include "module/ModuleMap.h"
#include "panel/PanelMap.h"
#include "report/ReportFiles.h"
#include "link/LinkSequencer.h"
#include "transport/PortSettings.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vr8 {
namespace {

// How long a page's refusal stays in the status bar.
constexpr int kMessageMs = 10000;

// The event grid's design column widths; column 4 is hidden (-1).
const std::vector<int> kDesignEventColumns{45, 48, 46, 395, -1, 145, 64};

// The parts of the images that the group nodes' modified markers watch.
constexpr int kPanelWatchedBytes = kPanelConfigEnd;  // blocks 0-2
// Every byte a module Write sends (blocks 0-96), so an edit of the SMS
// control, update settings, advanced ports or USSD marks the module too.
constexpr int kModuleWatchedBytes = kModuleWrittenEnd;


QAction *menuItem(QMenu *menu, const char *name, const QString &caption) {
  QAction *action = menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  return action;
}

}  // namespace

MainWindow::MainWindow(const ShellServices &services, bool serviceMode, QWidget *parent)
    : QMainWindow(parent), model_(services.model), pageServices_(services.model, services.cidCodes),
      link_(services.link), file_(services.file), dialogs_(services.dialogs),
      serviceMode_(serviceMode) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("VR8+/Q2+"));
  setWindowIcon(LoadProgramIcon());
  resize(kDesignWidth, kDesignHeight);
  eventColumns_.assign(kDesignEventColumns.begin(),
                       kDesignEventColumns.begin() + eventColumnCount());

  files_ = new FileCommands(model_, file_, link_, services.dialogs, this);
  questions_ = std::make_unique<MessagePrompts>(this);
  guard_ = new TransferGuard(model_, link_, file_, *questions_, this);
  history_ = new EditHistory(model_, this);
  buildMenus();
  buildLayout(services);
  status_ = new TransferStatus(link_, transferText_, moduleStrip_->gauge(), this);
  restoreSettings();
  connectCommands();

  file_.dataFolder = DataFolder();
  idle_ = new IdleUpdater({this, identity_, moduleStrip_->gauge(), toolbar_}, link_, file_, this);
  idle_->start();
  tree_->selectNode(kNodeOptions);
}

MainWindow::~MainWindow() = default;

int MainWindow::eventColumnCount() const {
  return serviceMode_ ? kEventColumnsService : kEventColumnsOrdinary;
}

std::vector<int> MainWindow::eventColumnWidths() const {
  return pages_ ? pages_->columnWidths(kNodeEvents).value_or(eventColumns_) : eventColumns_;
}

void MainWindow::buildMenus() {
  QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("&Plik"));
  fileMenu->setObjectName(QStringLiteral("File1"));
  openItem_ = menuItem(fileMenu, "Open1", QStringLiteral("Otwórz"));
  recentMenu_ = fileMenu->addMenu(QStringLiteral("Ostatnie pliki"));
  recentMenu_->setObjectName(QStringLiteral("recentFilesMenu"));
  recent_ = new RecentFiles(recentMenu_, this);
  saveItem_ = menuItem(fileMenu, "Save1", QStringLiteral("Zapisz"));
  saveAsItem_ = menuItem(fileMenu, "Saveas1", QStringLiteral("Zapisz jako..."));
  openItem_->setShortcut(QKeySequence::Open);
  saveItem_->setShortcut(QKeySequence::Save);
  saveAsItem_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")));
  fileMenu->addSeparator();
  backupsItem_ = menuItem(fileMenu, "backupsItem", QStringLiteral("Kopie zapasowe…"));
  compareItem_ = menuItem(fileMenu, "compareItem", QStringLiteral("Porównaj…"));
  reportItem_ = menuItem(fileMenu, "reportItem", QStringLiteral("Raport…"));
  fileMenu->addSeparator();
  exitItem_ = menuItem(fileMenu, "Exit1", QStringLiteral("Wyjście"));

  QMenu *editMenu = menuBar()->addMenu(QStringLiteral("&Edycja"));
  editMenu->setObjectName(QStringLiteral("editMenu"));
  undoItem_ = history_->stack()->createUndoAction(editMenu, QStringLiteral("Cofnij"));
  undoItem_->setObjectName(QStringLiteral("undoItem"));
  undoItem_->setShortcut(QKeySequence::Undo);
  redoItem_ = history_->stack()->createRedoAction(editMenu, QStringLiteral("Ponów"));
  redoItem_->setObjectName(QStringLiteral("redoItem"));
  redoItem_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Y")),
                           QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
  editMenu->addAction(undoItem_);
  editMenu->addAction(redoItem_);
  qApp->installEventFilter(this);

  QMenu *linkMenu = menuBar()->addMenu(QStringLiteral("Konfiguracja"));
  linkMenu->setObjectName(QStringLiteral("Komunikacja1"));
  tcpItem_ = menuItem(linkMenu, "TCPIP1", QStringLiteral("TCP/IP"));
  serialItem_ = menuItem(linkMenu, "RS2321", QStringLiteral("RS-232"));
  auto *transports = new QActionGroup(this);
  for (QAction *item : {tcpItem_, serialItem_}) {
    item->setCheckable(true);
    transports->addAction(item);
  }
  tcpItem_->setChecked(true);
  linkMenu->addSeparator();
  portsItem_ = menuItem(linkMenu, "Konfiguracja1", QStringLiteral("Konfiguracja"));
  linkMenu->addSeparator();
  factoryItem_ = menuItem(linkMenu, "Factory1", QStringLiteral("Ust. fabryczne modułu REDE-Z2 Arev"));
  connect(linkMenu, &QMenu::aboutToShow, this, [this] {
    factoryItem_->setEnabled(link_.factoryResetAvailable());
    showTransportChoice();
  });

  QMenu *helpMenu = menuBar()->addMenu(QStringLiteral("P&omoc"));
  helpMenu->setObjectName(QStringLiteral("Pomoc1"));
  aboutItem_ = menuItem(helpMenu, "About1", QStringLiteral("O programie..."));
}

void MainWindow::buildLayout(const ShellServices &services) {
  toolbar_ = new MainToolbar(serviceMode_, this);
  addToolBar(Qt::TopToolBarArea, toolbar_);

  auto *central = new QWidget(this);
  auto *column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(1);
  // Both start in their "not connected" state.
  moduleStrip_ = new ModuleStatusStrip(central);
  panelStrip_ = new PanelStatusStrip(central);
  column->addWidget(moduleStrip_);
  column->addWidget(panelStrip_);

  auto *row = new QHBoxLayout;
  row->setSpacing(2);
  tree_ = new NavigationTree(serviceMode_, central);
  pageServices_.serviceMode = serviceMode_;
  pageServices_.mainWindow = this;
  pageServices_.showMessage = [this](const QString &text) { statusBar()->showMessage(text, kMessageMs); };
  pageServices_.edited = [this](const EditSnapshot &before) {
    history_->record(before);
    statusBar()->clearMessage();
    updateModifiedMarkers();
  };
  PageContext context{pageServices_, model_,       link_,  services.cidCodes, link_.sequencer(),
                      serviceMode_,  eventColumnCount(), this};
  pages_ = new PageArea(services.pages, context, tree_->nodeCount(), central);
  row->addWidget(tree_);
  row->addWidget(pages_, 1);
  column->addLayout(row, 1);
  setCentralWidget(central);

  transferText_ = new QLabel(this);
  transferText_->setObjectName(QStringLiteral("transferStatus"));
  transferText_->setMinimumWidth(160);
  identity_ = new QLabel(this);
  identity_->setObjectName(QStringLiteral("linkIdentity"));
  statusBar()->addWidget(transferText_);
  statusBar()->addWidget(identity_, 1);
}

void MainWindow::connectCommands() {
  connect(openItem_, &QAction::triggered, files_, &FileCommands::open);
  connect(toolbar_->load, &QAction::triggered, files_, &FileCommands::open);
  connect(saveItem_, &QAction::triggered, files_, &FileCommands::save);
  connect(toolbar_->save, &QAction::triggered, files_, &FileCommands::save);
  connect(saveAsItem_, &QAction::triggered, files_, &FileCommands::saveAs);
  connect(files_, &FileCommands::fileUsed, recent_, &RecentFiles::add);
  connect(files_, &FileCommands::loaded, guard_, &TransferGuard::configurationLoaded);
  connect(recent_, &RecentFiles::openRequested, this, [this](const QString &path) { openFile(path); });
  connect(new FileDrop(this), &FileDrop::dropped, this, [this](const QString &path) { openFile(path); });
  connect(backupsItem_, &QAction::triggered, this, &MainWindow::showBackups);
  connect(compareItem_, &QAction::triggered, this, &MainWindow::showCompare);
  connect(reportItem_, &QAction::triggered, this, &MainWindow::saveReport);
  connect(guard_, &TransferGuard::backupFailed, status_, &TransferStatus::showNote);
  connect(exitItem_, &QAction::triggered, this, &QWidget::close);
  connect(aboutItem_, &QAction::triggered, this, &MainWindow::aboutRequested);

  connect(toolbar_->read, &QAction::triggered, this, &MainWindow::readAfterAsking);
  connect(toolbar_->write, &QAction::triggered, guard_, &TransferGuard::write);
  connect(toolbar_->clock, &QAction::triggered, &link_, &ShellLink::setClock);
  connect(toolbar_->events, &QAction::triggered, &link_, &ShellLink::readEvents);
  connect(toolbar_->stop, &QAction::triggered, &link_, &ShellLink::stop);
  connect(toolbar_->connection, &QToolButton::clicked, &link_, &ShellLink::toggleConnection);
  const auto portSettings = [this] { link_.portSettings(this); };
  connect(toolbar_->ports, &QAction::triggered, this, portSettings);
  connect(portsItem_, &QAction::triggered, this, portSettings);
  connect(factoryItem_, &QAction::triggered, &link_, &ShellLink::factoryReset);
  connect(tcpItem_, &QAction::triggered, &link_, &ShellLink::chooseTcp);
  connect(serialItem_, &QAction::triggered, &link_, &ShellLink::chooseSerial);

  connect(tree_, &NavigationTree::nodeSelected, this, &MainWindow::selectPage);
  connect(tree_, &NavigationTree::focusEntered, this, &MainWindow::updateModifiedMarkers);
  // A loaded file or a device transfer: the page on view shows the new values.
  connect(files_, &FileCommands::loaded, this, &MainWindow::showImagesAgain);
  connect(&link_, &ShellLink::imagesChanged, this, &MainWindow::showImagesAgain);
  // Undo and redo likewise, and the tree's markers follow the images.
  connect(history_, &EditHistory::imagesRestored, this, [this] {
    showImagesAgain();
    updateModifiedMarkers();
  });
  // Edits made before a read or a load are not undone over its bytes.
  connect(files_, &FileCommands::loaded, history_, &EditHistory::clear);
  connect(&link_, &ShellLink::operationFinished, this, [this](int operation) {
    if (operation == kReadPanel || operation == kReadModule) history_->clear();
  });

  connect(&link_, &ShellLink::panelStatusChanged, panelStrip_, &PanelStatusStrip::ShowPanelStatus);
  connect(&link_, &ShellLink::moduleStatusChanged, moduleStrip_,
          &ModuleStatusStrip::ShowModuleStatus);
}

void MainWindow::restoreSettings() {
  RestoreWindow(*this, eventColumns_, SettingsStore());
  pages_->setColumnWidths(kNodeEvents, eventColumns_);
  link_.restorePortSettings();
  QSettings settings = OpenSettingsKey();
  if (ReadRs232Chosen(settings))
    link_.chooseSerial();
  else
    link_.chooseTcp();
  showTransportChoice();
}

void MainWindow::showTransportChoice() {
  (link_.snapshot().tcpChosen ? tcpItem_ : serialItem_)->setChecked(true);
}

void MainWindow::storeSettings() {
  link_.storePortSettings();
  {
    QSettings settings = OpenSettingsKey();
    WriteRs232Chosen(settings, !link_.snapshot().tcpChosen);
  }
  SettingsStore store;
  SaveWindow(*this, eventColumnWidths(), store);
}

void MainWindow::selectPage(int node) {
  toolbar_->nodeIndex->setText(QString::number(node));
  if (node != kNodePanelHex) pages_->refresh(kNodePanelHex);  // repainted whatever is selected
  pages_->showNode(node);
}

void MainWindow::updateModifiedMarkers() {
  const auto marker = [](bool modified) {
    return modified ? NavigationTree::kImageModified : NavigationTree::kImagePlain;
  };
  tree_->setImageIndex(kNodePanel, marker(ImagesDiffer(model_.PanelImage, model_.PanelBaseline,
                                                       kPanelWatchedBytes)));
  tree_->setImageIndex(kNodeModule, marker(ImagesDiffer(model_.ModuleImage, model_.ModuleBaseline,
                                                        kModuleWatchedBytes)));
}

void MainWindow::readAfterAsking() {
  if (!files_->confirmUnsaved()) return;
  history_->clear();
  link_.read();
}

void MainWindow::openFile(const QString &path, bool asCopy) {
  if (!files_->confirmUnsaved()) return;
  if (!files_->openPath(path, asCopy) && !asCopy) recent_->remove(path);
}

void MainWindow::showBackups() {
  BackupsDialog dialog(guard_->backupFolder(), this);
  if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().isEmpty()) return;
  const QString path = dialog.chosenPath();
  const auto entry = ParseBackupFileName(QFileInfo(path).fileName());
  if (!entry) return openFile(path, true);
  if (dialog.choice() == BackupsDialog::Choice::Restore)
    showCompare()->restoreBackup(path, entry->device);
  else if (files_->confirmUnsaved())
    files_->openBackup(path, entry->device);
}

CompareDialog *MainWindow::showCompare() {
  auto *dialog = new CompareDialog(pageServices_, dialogs_, file_.dataFolder,
                                   guard_->backupFolder(), this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::WindowModal);  // its rows stay true to the images
  connect(dialog, &CompareDialog::applied, this, &MainWindow::showImagesAgain);
  dialog->show();
  return dialog;
}

void MainWindow::saveReport() {
  ReportDialog choice(this);
  if (choice.exec() != QDialog::Accepted) return;
  const QFileInfo current(file_.currentFileName);
  const QString suggested = current.fileName().isEmpty()
                                ? QStringLiteral("raport.pdf")
                                : current.completeBaseName() + QStringLiteral(".pdf");
  const QString path = dialogs_.saveReportFile(this, file_.dataFolder, suggested);
  if (path.isEmpty()) return;
  const QString suffix = QFileInfo(path).suffix().toLower();
  const auto format = suffix == u"html" || suffix == u"htm" ? ReportFormat::Html : ReportFormat::Pdf;
  const QString refused = WriteReport(model_, current.fileName(), path, format, choice.options());
  if (!refused.isEmpty())
    dialogs_.showError(this, refused);
  else
    statusBar()->showMessage(QStringLiteral("Raport zapisany: %1").arg(QDir::toNativeSeparators(path)),
                             kMessageMs);
}

void MainWindow::showImagesAgain() { tree_->selectNode(tree_->selectedNode()); }

void MainWindow::closeEvent(QCloseEvent *event) {
  if (!files_->confirmUnsaved()) {
    event->ignore();  // the installer chose to stay
    return;
  }
  storeSettings();
  event->accept();
  Q_EMIT closed();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto *key = static_cast<QKeyEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(watched);
    const bool undoKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                         key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    // Left unaccepted, the key goes to the window's own undo and redo.
    if (undoKey && widget && isAncestorOf(widget)) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  if (pages_ && tree_->selectedNode() == kNodeEvents) pages_->refresh(kNodeEvents);
}

}  // namespace vr8

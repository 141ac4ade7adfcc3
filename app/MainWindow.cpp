/*
 * Assembles the main window from the toolbar, menus, status strips, navigation tree and page area,
 * then wires every command to the file commands, transfer guard, link and edit history. The
 * constructor's order matters: history_ must exist before the menus take its undo stack, the
 * layout must exist before TransferStatus takes its label and gauge, and restoreSettings needs
 * pages_. Loads, transfers and undo all end in showImagesAgain, which reselects the current tree
 * node so the page redraws. Settings are restored once at construction and stored only when a
 * close is confirmed.
 */
#include "app/MainWindow.h"

#include "app/BackupsDialog.h"
#include "app/CompareDialog.h"
#include "app/ReportDialog.h"
#include "app/EditHistory.h"
#include "app/FileCommands.h"
#include "app/FileDrop.h"
#include "app/HelpWindow.h"
#include "app/IdleUpdater.h"
#include "app/MainToolbar.h"
#include "app/NavigationTree.h"
#include "app/MessagePrompts.h"
#include "app/PageArea.h"
#include "app/ProgramLanguage.h"
#include "app/RecentFiles.h"
#include "app/SettingsStore.h"
#include "app/ShellLink.h"
#include "app/ShellPictures.h"
#include "app/TransferGuard.h"
#include "app/TransferStatus.h"
#include "app/WindowPlacement.h"
#include "binding/TypedInput.h"
#include "events/StatusStripWidget.h"
#include "images/SafeSave.h"
#include "images/LanguageResource.h"
#include "images/WriteSafety.h"
#include "report/ReportFiles.h"
#include "link/LinkSequencer.h"
#include "transport/PortSettings.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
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

}  // namespace

MainWindow::MainWindow(const ShellServices &services, bool serviceMode, QWidget *parent)
    : QMainWindow(parent), model_(services.model), pageServices_(services.model, services.cidCodes),
      link_(services.link), file_(services.file), dialogs_(services.dialogs),
      serviceMode_(serviceMode) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("VR8+/Q2+"));
  setWindowIcon(LoadProgramIcon());
  resize(kDesignWidth, kDesignHeight);
  // Keeps the first eventColumnCount() design widths; that count must not exceed the seven listed.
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
  // The options page is selected last, once the tree's signals are connected.
  tree_->selectNode(kNodeOptions);
}

MainWindow::~MainWindow() = default;

int MainWindow::eventColumnCount() const {
  return serviceMode_ ? kEventColumnsService : kEventColumnsOrdinary;
}

std::vector<int> MainWindow::eventColumnWidths() const {
  // pages_ is null until buildLayout runs. Without it, or without widths from the events page, the
  // stored widths are returned.
  return pages_ ? pages_->columnWidths(kNodeEvents).value_or(eventColumns_) : eventColumns_;
}

void MainWindow::buildMenus() {
  toolbar_ = new MainToolbar(serviceMode_, this);
  // The toolbar is built first because the menus reuse its actions. The language check follows the
  // loaded language resource.
  menus_ = BuildMainMenus(*menuBar(), *toolbar_, *history_->stack(),
                          IsEnglishResource(LanguageResource()));
  for (auto [choice, code] : {std::pair{menus_.polish, kPolish}, std::pair{menus_.english, kEnglish}})
    connect(choice, &QAction::triggered, this, [this, code] {
      StoreLanguage(code);
      statusBar()->showMessage(QCoreApplication::translate("MainWindow", "Język zmieni się po ponownym uruchomieniu programu."), kMessageMs);
    });
  recent_ = new RecentFiles(menus_.recent, this);
  // An application-wide filter, so eventFilter sees shortcut overrides from every widget before
  // those widgets act on them.
  qApp->installEventFilter(this);
  connect(menus_.link, &QMenu::aboutToShow, this, [this] {
    // Refreshed each time the menu opens, so the factory item and the transport check follow the
    // link's current state.
    menus_.factory->setEnabled(link_.factoryResetAvailable());
    showTransportChoice();
  });
}

void MainWindow::buildLayout(const ShellServices &services) {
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
  // Page refusals stay in the status bar for kMessageMs, which is 10 seconds.
  pageServices_.showMessage = [this](const QString &text) { statusBar()->showMessage(text, kMessageMs); };
  pageServices_.edited = [this](const EditSnapshot &before) {
    // before is the state prior to the edit, so the history can return to it. Clearing the message
    // removes any earlier refusal.
    history_->record(before);
    statusBar()->clearMessage();
    updateModifiedMarkers();
  };
  PageContext context{pageServices_, model_,       link_,  services.cidCodes, link_.sequencer(),
                      serviceMode_,  eventColumnCount(), this};
  pages_ = new PageArea(services.pages, context, tree_->nodeCount(), central);
  pages_->offerCommands(toolbar_->read, toolbar_->events);
  row->addWidget(tree_);
  // Stretch 1 lets the page area take the width the tree leaves.
  row->addWidget(pages_, 1);
  column->addLayout(row, 1);
  setCentralWidget(central);

  transferText_ = new QLabel(this);
  transferText_->setObjectName(QStringLiteral("transferStatus"));
  transferText_->setMinimumWidth(160);
  identity_ = new QLabel(this);
  identity_->setObjectName(QStringLiteral("linkIdentity"));
  statusBar()->addWidget(transferText_);
  // Stretch 1 gives the identity label the remaining width, while the transfer text keeps at least
  // 160 pixels.
  statusBar()->addWidget(identity_, 1);
}

void MainWindow::connectCommands() {
  // A text still being typed ends first (a refused one is taken back whole),
  // so a save, a write, a report or a compare never reads it half typed.
  for (QAction *readsImages : {toolbar_->save, menus_.saveAs, toolbar_->write, menus_.report, menus_.compare})
    connect(readsImages, &QAction::triggered, this, [] { FinishTyping(); });
  // These run after the FinishTyping slots above because Qt calls a signal's slots in the order
  // they were connected. Moving them above would let a command read text that is still being
  // typed.
  connect(toolbar_->load, &QAction::triggered, files_, &FileCommands::open);
  connect(toolbar_->save, &QAction::triggered, files_, &FileCommands::save);
  connect(menus_.saveAs, &QAction::triggered, files_, &FileCommands::saveAs);
  connect(files_, &FileCommands::fileUsed, recent_, &RecentFiles::add);
  // loaded has three receivers: the guard here, then showImagesAgain and the history clearing
  // below.
  connect(files_, &FileCommands::loaded, guard_, &TransferGuard::configurationLoaded);
  connect(recent_, &RecentFiles::openRequested, this, [this](const QString &path) { openFile(path); });
  // The FileDrop is parented to the window, which owns it. Dropped paths go through the same
  // unsaved-changes check as the recent list.
  connect(new FileDrop(this), &FileDrop::dropped, this, [this](const QString &path) { openFile(path); });
  connect(menus_.backups, &QAction::triggered, this, &MainWindow::showBackups);
  connect(menus_.compare, &QAction::triggered, this, &MainWindow::showCompare);
  connect(menus_.report, &QAction::triggered, this, &MainWindow::saveReport);
  connect(guard_, &TransferGuard::backupFailed, status_, &TransferStatus::showNote);
  connect(menus_.exit, &QAction::triggered, this, &QWidget::close);
  connect(menus_.about, &QAction::triggered, this, &MainWindow::aboutRequested);
  connect(menus_.helpPages, &QAction::triggered, this, &MainWindow::showHelp);
  connect(menus_.serverWindow, &QAction::triggered, this, &MainWindow::serverWindowRequested);

  connect(toolbar_->read, &QAction::triggered, this, &MainWindow::readAfterAsking);
  connect(toolbar_->write, &QAction::triggered, this, [this] {
    // Marked as started before the guard begins writing, as readAfterAsking does before
    // link_.read().
    status_->transferStarted();
    guard_->write();
  });
  connect(toolbar_->clock, &QAction::triggered, &link_, &ShellLink::setClock);
  connect(toolbar_->events, &QAction::triggered, &link_, &ShellLink::readEvents);
  connect(toolbar_->stop, &QAction::triggered, &link_, &ShellLink::stop);
  connect(toolbar_->connectLink, &QAction::triggered, &link_, &ShellLink::toggleConnection);
  connect(toolbar_->ports, &QAction::triggered, this, [this] { link_.portSettings(this); });
  connect(menus_.factory, &QAction::triggered, &link_, &ShellLink::factoryReset);
  connect(menus_.tcp, &QAction::triggered, &link_, &ShellLink::chooseTcp);
  connect(menus_.serial, &QAction::triggered, &link_, &ShellLink::chooseSerial);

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
    // Only these two reads clear the history; other operations leave undo intact.
    if (operation == kReadPanel || operation == kReadModule) history_->clear();
  });

  connect(&link_, &ShellLink::panelStatusChanged, panelStrip_, &PanelStatusStrip::ShowPanelStatus);
  connect(&link_, &ShellLink::moduleStatusChanged, moduleStrip_,
          &ModuleStatusStrip::ShowModuleStatus);
}

void MainWindow::restoreSettings() {
  // RestoreWindow fills eventColumns_, which the events page then takes.
  RestoreWindow(*this, eventColumns_, SettingsStore());
  pages_->setColumnWidths(kNodeEvents, eventColumns_);
  link_.restorePortSettings();
  QSettings settings = OpenSettingsKey();
  // The stored transport choice is applied to the link first, and the menu check is then set from
  // the link.
  if (ReadRs232Chosen(settings))
    link_.chooseSerial();
  else
    link_.chooseTcp();
  showTransportChoice();
}

void MainWindow::showTransportChoice() {
  (link_.snapshot().tcpChosen ? menus_.tcp : menus_.serial)->setChecked(true);
}

void MainWindow::storeSettings() {
  link_.storePortSettings();
  {
    // The inner block destroys this QSettings, which writes its changes, before SettingsStore
    // opens the store for the window placement.
    QSettings settings = OpenSettingsKey();
    WriteRs232Chosen(settings, !link_.snapshot().tcpChosen);
  }
  SettingsStore store;
  SaveWindow(*this, eventColumnWidths(), store);
}

void MainWindow::selectPage(int node) {
  // Written even outside service mode, where the label is hidden.
  toolbar_->nodeIndex->setText(QString::number(node));
  if (node != kNodePanelHex) pages_->refresh(kNodePanelHex);  // repainted whatever is selected
  pages_->showNode(node);
}

void MainWindow::updateModifiedMarkers() {
  const auto marker = [](bool modified) {
    return modified ? NavigationTree::kImageModified : NavigationTree::kImagePlain;
  };
  // Every byte a Write sends, so an edit of the SMS control, update settings,
  // advanced ports or USSD marks the module too.
  tree_->setImageIndex(kNodePanel, marker(HasUnwrittenEdits(model_, Device::Panel)));
  tree_->setImageIndex(kNodeModule, marker(HasUnwrittenEdits(model_, Device::Module)));
}

void MainWindow::readAfterAsking() {
  // If the user declines to discard unsaved changes, the read is cancelled. Otherwise the edit
  // history is cleared before the device bytes arrive.
  if (!files_->confirmUnsaved()) return;
  history_->clear();
  status_->transferStarted();
  link_.read();
}

void MainWindow::openFile(const QString &path, bool asCopy) {
  if (!files_->confirmUnsaved()) return;
  // A failed open drops the path from the recent list, except for files opened as copies from the
  // backups dialog.
  if (!files_->openPath(path, asCopy) && !asCopy) recent_->remove(path);
}

void MainWindow::showBackups() {
  BackupsDialog dialog(guard_->backupFolder(), this);
  // Cancel or an empty choice leaves everything as it was.
  if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().isEmpty()) return;
  const QString path = dialog.chosenPath();
  const auto entry = ParseBackupFileName(QFileInfo(path).fileName());
  // A file whose name does not parse as a backup is opened as a copy, so a failure does not touch
  // the recent list.
  if (!entry) return openFile(path, true);
  // Restoring is handed to a new compare dialog along with the backup's device. Opening instead
  // asks about unsaved changes and loads the backup for that device.
  if (dialog.choice() == BackupsDialog::Choice::Restore)
    showCompare()->restoreBackup(path, entry->device);
  else if (files_->confirmUnsaved())
    files_->openBackup(path, entry->device);
}

CompareDialog *MainWindow::showCompare() {
  auto *dialog = new CompareDialog(pageServices_, dialogs_, file_.dataFolder,
                                   guard_->backupFolder(), this);
  // Deleted on close, so each call makes a fresh dialog and the returned pointer is valid only
  // while it is open.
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
  // For an open site.cfg the suggestion is site.pdf, and for a.b.cfg it is a.b.pdf. With no file
  // open, it is raport.pdf.
  const QString suggested = current.fileName().isEmpty()
                                ? QStringLiteral("raport.pdf")
                                : current.completeBaseName() + QStringLiteral(".pdf");
  const QString path = dialogs_.saveReportFile(this, file_.dataFolder, suggested);
  if (path.isEmpty()) return;
  // A report never takes the place of the configuration it is made from.
  if (SameFile(path, file_.currentFileName)) {
    dialogs_.showError(this, QCoreApplication::translate("MainWindow", "Raport zastąpiłby otwarty plik konfiguracji %1. Wybierz inną nazwę.")
                                 .arg(QDir::toNativeSeparators(file_.currentFileName)));
    return;
  }
  const QString suffix = QFileInfo(path).suffix().toLower();
  // The check is case-insensitive: out.HTM gives HTML, while out.txt or a name without a suffix
  // gives PDF.
  const auto format = suffix == u"html" || suffix == u"htm" ? ReportFormat::Html : ReportFormat::Pdf;
  const QString refused = WriteReport(model_, current.fileName(), path, format, choice.options());
  // An empty refusal means the report was written.
  if (!refused.isEmpty())
    dialogs_.showError(this, refused);
  else
    statusBar()->showMessage(QCoreApplication::translate("MainWindow", "Raport zapisany: %1").arg(QDir::toNativeSeparators(path)),
                             kMessageMs);
}

HelpWindow *MainWindow::showHelp() {
  // Created once and reused; each call shows the topic of the node selected at that moment.
  if (!help_) help_ = new HelpWindow(this);
  help_->showTopic(tree_->selectedNode());
  return help_;
}

// Selecting the already-selected node again makes the page show the current images.
void MainWindow::showImagesAgain() { tree_->selectNode(tree_->selectedNode()); }

void MainWindow::closeEvent(QCloseEvent *event) {
  // Settings are stored only when the close goes ahead.
  if (!files_->confirmUnsaved()) {
    event->ignore();  // the installer chose to stay
    return;
  }
  storeSettings();
  event->accept();
  // Emitted only after the event is accepted.
  Q_EMIT closed();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto *key = static_cast<QKeyEvent *>(event);
    // Only widgets inside this window are affected. isAncestorOf does not cross window boundaries,
    // so separate dialogs keep their own text undo.
    auto *widget = qobject_cast<QWidget *>(watched);
    // Ctrl+Y is matched on its own because QKeySequence::Redo does not cover it on every platform.
    const bool undoKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                         key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    // Left unaccepted, the key goes to the window's own undo and redo.
    if (undoKey && widget && isAncestorOf(widget)) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  // The event grid is refreshed on each resize, but only while its page is on view. pages_ is
  // tested first since it is null until buildLayout.
  if (pages_ && tree_->selectedNode() == kNodeEvents) pages_->refresh(kNodeEvents);
}

}  // namespace vr8

/*
 * Drives MainWindow through ShellFixture's fake model, link, file and dialogs. It checks the
 * navigation tree's nodes and nesting in ordinary and service mode, page switching and menu
 * captions. It also covers the link menu's items, the status strips and the modified markers on
 * the panel and module nodes. Further tests check that a refused edit is undone and reported, and
 * that a report never overwrites the open configuration. IdleUpdateTest sets the fake link's state
 * and runs the idle updater by hand to check enabled commands, captions and the gauge's timing.
 * The last test round-trips the RS transport setting through start and close.
 */
#include "ShellFixture.h"

#include "app/IdleUpdater.h"
#include "app/MainMenus.h"
#include "app/MainToolbar.h"
#include "app/NavigationTree.h"
#include "app/PageArea.h"
#include "images/ConfigFile.h"
#include "events/StatusColours.h"
#include "events/StatusStripWidget.h"
#include "module/ModuleMap.h"

#include <QAction>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QToolButton>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

using MainWindowTest = ShellFixture;

// Collects each node's text in node-index order, so comparing the list also checks the order of
// the nodes.
QStringList nodeTexts(const NavigationTree &tree) {
  QStringList texts;
  for (int n = 0; n < tree.nodeCount(); ++n) texts << tree.nodeText(n);
  return texts;
}

TEST_F(MainWindowTest, OrdinaryStartShowsTwelveNodesFourEventColumnsAndNoNodeIndex) {
  MainWindow &w = open(false);
  const NavigationTree &tree = *w.tree();
  EXPECT_EQ(nodeTexts(tree),
            (QStringList{u"VR-8 P Vuda"_s, u"Opcje"_s, u"Wejścia"_s, u"Wyjścia"_s,
                         u"Monitorowanie"_s, u"Zdarzenia"_s, u"REDE-Z2 Arev"_s,
                         u"Telefon GSM"_s, u"Stacje Monitorujące"_s, u"Powiadamianie SMS"_s,
                         u" Sterowanie SMS"_s, u"Zdalna aktualizacja"_s}));
  // Only the panel and module nodes are top-level; events sits under the panel and remote update
  // under the module.
  EXPECT_EQ(tree.topLevelItemCount(), 2);
  EXPECT_EQ(tree.item(kNodeEvents)->parent(), tree.item(kNodePanel));
  EXPECT_EQ(tree.item(kNodeRemoteUpdate)->parent(), tree.item(kNodeModule));
  EXPECT_TRUE(tree.item(kNodePanel)->isExpanded());
  EXPECT_TRUE(tree.item(kNodeModule)->isExpanded());
  EXPECT_EQ(w.eventColumnCount(), 4);
  // Pixel widths of the four event columns, in column order.
  EXPECT_EQ(w.eventColumnWidths(), (std::vector<int>{45, 48, 46, 395}));
  EXPECT_TRUE(w.toolbar()->nodeIndex->isHidden());
  EXPECT_EQ(w.pages()->page(kNodePanelHex), nullptr);  // service pages are not even made
}

TEST_F(MainWindowTest, ServiceModeAddsTheTestGroupSevenColumnsAndTheNodeIndex) {
  MainWindow &w = open(true);
  w.show();
  const NavigationTree &tree = *w.tree();
  // Service mode appends four nodes after the twelve ordinary ones, so indices 12 to 15 hold the
  // test group.
  ASSERT_EQ(tree.nodeCount(), 16);
  EXPECT_EQ(nodeTexts(tree).mid(12), (QStringList{u"TESTY"_s, u"VR8+"_s, u"Q2+"_s, u"log"_s}));
  EXPECT_EQ(tree.topLevelItemCount(), 3);
  EXPECT_EQ(tree.item(kNodeLog)->parent(), tree.item(kNodeService));
  EXPECT_EQ(w.eventColumnCount(), 7);
  EXPECT_FALSE(w.toolbar()->nodeIndex->isHidden());
  // The index label follows the selection: it reads 1 at start, on the options page, and 14 after
  // the module hex node is selected.
  EXPECT_EQ(w.toolbar()->nodeIndex->text(), u"1"_s);
  w.tree()->selectNode(kNodeModuleHex);
  EXPECT_EQ(w.toolbar()->nodeIndex->text(), u"14"_s);
}

TEST_F(MainWindowTest, StartsOnTheOptionsPageAndSwitchesPagesByNode) {
  // Done before open() so the window is built while the fake devices have memory.
  giveDevicesMemory();
  MainWindow &w = open(true);
  EXPECT_EQ(w.tree()->selectedNode(), kNodeOptions);
  EXPECT_EQ(w.pages()->shownPage(), w.pages()->page(kNodeOptions));
  for (int node : {kNodePanel, kNodeEvents, kNodeModule, kNodeSmsControl, kNodeLog}) {
    w.tree()->selectNode(node);
    ASSERT_NE(w.pages()->page(node), nullptr) << node;
    EXPECT_EQ(w.pages()->shownPage(), w.pages()->page(node)) << node;
    // Each shown page carries its node number in the vr8Node property, which ties the page to its
    // node.
    EXPECT_EQ(w.pages()->shownPage()->property("vr8Node").toInt(), node);
  }
  w.tree()->selectNode(kNodeService);  // the group node hides every page
  EXPECT_EQ(w.pages()->page(kNodeService), nullptr);
  // With a group node selected, the shown page has no vr8Node property, so it belongs to no node.
  EXPECT_FALSE(w.pages()->shownPage()->property("vr8Node").isValid());
}

TEST_F(MainWindowTest, MenusCarryTheirCaptions) {
  MainWindow &w = open(false);
  QStringList captions;
  // Each menu title gets a trailing ':' so the single flat list shows where one menu ends and the
  // next begins.
  for (QAction *menu : w.menuBar()->actions()) {
    captions << menu->text() + u':';
    for (QAction *item : menu->menu()->actions())
      if (!item->isSeparator()) captions << item->text();
  }
  EXPECT_EQ(captions,
            (QStringList{u"&Plik:"_s, u"&Otwórz"_s, u"Ostatnie &pliki"_s, u"&Zapisz"_s,
                         u"Zapisz &jako..."_s, u"&Kopie zapasowe…"_s, u"Porówn&aj…"_s, u"&Raport…"_s,
                         u"&Wyjście"_s, u"&Edycja:"_s, u"&Cofnij"_s, u"&Ponów"_s, u"&Urządzenia:"_s,
                         u"&Odczytaj z urządzeń"_s, u"&Zapisz w urządzeniach"_s, u"Odczytaj z&darzenia"_s,
                         u"Ustaw ze&gar centrali"_s, u"&Przerwij"_s, u"Połą&cz / rozłącz"_s,
                         u"Okno &serwera TCP/IP"_s, u"&Konfiguracja:"_s, u"&TCP/IP"_s, u"&RS-232"_s,
                         u"&Konfiguracja"_s, u"&Ust. fabryczne modułu REDE-Z2 Arev"_s,
                         u"&Język / Language:"_s, u"&Polski"_s, u"&English"_s, u"P&omoc:"_s,
                         u"&Pomoc"_s, u"&O programie..."_s}));
  EXPECT_EQ(w.moduleStrip()->text(), u"REDE-Z2 Arev nie połączono"_s);
  EXPECT_EQ(w.panelStrip()->text(), u"VR-8 P Vuda nie połączono"_s);
}

TEST_F(MainWindowTest, LinkMenuOffersTheFactoryResetOnlyWithTheModuleOnTheSerialPort) {
  MainWindow &w = open(false);
  // The factory-reset item's first associated object is taken as the menu that holds it; that
  // menu's aboutToShow refreshes its items.
  QMenu *linkMenu = w.factoryItem()->associatedObjects().isEmpty()
                        ? nullptr
                        : qobject_cast<QMenu *>(w.factoryItem()->associatedObjects().first());
  ASSERT_NE(linkMenu, nullptr);
  const auto offered = [&](bool serialOpen, bool moduleLink) {
    link.state.serialOpen = serialOpen;
    link.state.isModuleLink = moduleLink;
    // Emitting aboutToShow by hand runs the menu's refresh without opening the menu.
    Q_EMIT linkMenu->aboutToShow();
    return w.factoryItem()->isEnabled();
  };
  // Only an open serial port with a module link enables the item.
  EXPECT_TRUE(offered(true, true));
  EXPECT_FALSE(offered(true, false));  // a panel answers on the line
  EXPECT_FALSE(offered(false, true));

  link.chooseTcp();  // chosen elsewhere (the port settings dialog): the menu follows
  Q_EMIT linkMenu->aboutToShow();
  EXPECT_TRUE(w.tcpItem()->isChecked());
}

TEST_F(MainWindowTest, StatusStripsShowWhatTheLinkReports) {
  MainWindow &w = open(false);
  // A 36-byte panel status record with byte 0 set to 1 and the name at offset 12; the strip turns
  // the connected colour and leads with that name.
  QByteArray record(36, '\0');
  record[0] = 1;
  record.replace(12, 11, "VR-8 P Vuda");
  Q_EMIT link.panelStatusChanged(record);
  EXPECT_EQ(w.panelStrip()->colour(), kStripConnectedRgb);
  EXPECT_TRUE(w.panelStrip()->text().startsWith(u"VR-8 P Vuda"_s));
  // An all-zero record returns the strip to the idle colour.
  Q_EMIT link.panelStatusChanged(QByteArray(36, '\0'));
  EXPECT_EQ(w.panelStrip()->colour(), kStripIdleRgb);

  Q_EMIT link.moduleStatusChanged(QByteArray(20, '\x01'));
  EXPECT_EQ(w.moduleStrip()->colour(), kStripConnectedRgb);
  // An empty module record brings back the not-connected caption.
  Q_EMIT link.moduleStatusChanged({});
  EXPECT_EQ(w.moduleStrip()->text(), u"REDE-Z2 Arev nie połączono"_s);
}

TEST_F(MainWindowTest, ModifiedMarkersWatchWhatAWriteSendsOfEachImage) {
  MainWindow &w = open(false);
  // Recomputes the markers and returns the image indices of the panel and module nodes; in these
  // checks 0 means plain and 2 means modified.
  const auto markers = [&] {
    w.updateModifiedMarkers();
    return std::pair(w.tree()->imageIndex(kNodePanel), w.tree()->imageIndex(kNodeModule));
  };
  EXPECT_EQ(markers(), std::pair(0, 0));
  // Byte 767 of the panel image counts as an edit, while byte 768 does not, as the comment below
  // says.
  model.PanelImage[767] = 1;
  EXPECT_EQ(markers(), std::pair(2, 0));
  model.PanelImage[767] = 0;
  model.PanelImage[768] = 1;  // the event log and the program's own block are not edits
  // Every byte a module Write sends counts; what it never sends does not.
  for (int written : {0, 1023, kModuleUpdateOptions, kModuleWrittenEnd - 1}) {
    // Each byte is set alone and cleared before the next, so a marker can only come from that one
    // byte.
    model.ModuleImage[written] = 1;
    EXPECT_EQ(markers(), std::pair(0, 2)) << written;
    model.ModuleImage[written] = 0;
  }
  // kModuleWrittenEnd lies past what a write sends, so it marks nothing; PanelImage[768] is still
  // 1, and the panel stays plain too.
  model.ModuleImage[kModuleWrittenEnd] = 1;
  EXPECT_EQ(markers(), std::pair(0, 0));
  EXPECT_EQ(w.tree()->imageIndex(kNodeOptions), 0);
}

// A panel read, and the focus in station 1's number on the monitoring page
// of the active window, its text selected.
QLineEdit *stationPhoneTypedInto(MainWindow &w, DeviceModel &model) {
  // Copying the filled image into the baseline starts the check from a read with no edits.
  model.PanelImage.fill(0x11);
  model.PanelBaseline = model.PanelImage;
  w.tree()->selectNode(kNodeMonitoring);
  auto *phone = w.pages()->page(kNodeMonitoring)->findChild<QLineEdit *>(u"TelS1"_s);
  // Null when the monitoring page has no field named TelS1; callers assert on it.
  if (!phone) return nullptr;
  phone->setFocus();
  // Selecting all makes the first keystrokes replace the current text.
  phone->selectAll();
  return phone;
}

TEST_F(MainWindowTest, AnEditOnAPageMarksItsDeviceAndARefusalIsSaidInTheStatusBar) {
  MainWindow &w = openActive();
  QLineEdit *phone = stationPhoneTypedInto(w, model);
  ASSERT_NE(phone, nullptr);
  const Image before = model.PanelImage;
  QTest::keyClicks(phone, u"0221234567"_s);
  EXPECT_EQ(w.tree()->imageIndex(kNodePanel), NavigationTree::kImageModified);
  EXPECT_EQ(w.tree()->imageIndex(kNodeModule), NavigationTree::kImagePlain);

  QTest::keyClicks(phone, u"12345"_s);
  QTest::keyClicks(phone, u"#"_s);  // the "#" needs two of the 16 digit places
  QTest::keyClick(phone, Qt::Key_Return);  // the edit ends with a number the panel cannot hold
  EXPECT_EQ(model.PanelImage, before);  // taken back whole
  // Said with the setting's caption, not the key the command-line tool uses.
  const QString said = w.statusBar()->currentMessage();
  // The message opens with the setting's caption and station number, then the refused text in
  // quotes.
  EXPECT_TRUE(said.startsWith(u"Numer telefonu: 1: \""_s)) << said.toStdString();
  EXPECT_TRUE(said.contains(u"nie mieści się"_s)) << said.toStdString();
  EXPECT_FALSE(said.contains(u"panel."_s)) << said.toStdString();
}

TEST_F(MainWindowTest, ASaveEndsTheTypingFirstSoARefusedTextNeverGoesOut) {
  MainWindow &w = openActive();
  QLineEdit *phone = stationPhoneTypedInto(w, model);
  ASSERT_NE(phone, nullptr);
  const Image before = model.PanelImage;
  QTest::keyClicks(phone, u"022123456712345#"_s);  // "#" as the 16th place: more than the panel holds
  EXPECT_NE(model.PanelImage, before);              // the digits typed are stored as they come
  QTemporaryDir folder;
  dialogs.answers = {folder.filePath(u"site.r8j"_s)};
  QTest::keyClick(phone, Qt::Key_S, Qt::ControlModifier);  // saved while the number is still being typed
  EXPECT_EQ(model.PanelImage, before);  // taken back whole before the save read it
  DeviceModel saved;
  // Reading the saved file back shows it holds the restored image, not the refused digits.
  ASSERT_TRUE(bool(LoadImages(saved, folder.filePath(u"site.r8j"_s))));
  EXPECT_EQ(saved.PanelImage, before);
  EXPECT_EQ(QApplication::focusWidget(), phone);  // and the installer is still in the number
}

TEST_F(MainWindowTest, AReportNeverTakesThePlaceOfTheOpenConfiguration) {
  MainWindow &w = open(false);
  QTemporaryDir folder;
  const QString site = folder.filePath(u"site.r8j"_s);
  // Set before Save As so the written file has known content to compare after the report attempt.
  model.PanelImage[0x10] = 0x42;
  dialogs.answers = {site};
  // Save As takes its file name from the fake dialogs' queued answer.
  w.menus().saveAs->trigger();
  QFile saved(site);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray before = saved.readAll();
  saved.close();

  dialogs.answers = {site};  // the report chosen over the open file
  // Queued before saveReport, so it runs once the report dialog's event loop is going and accepts
  // whatever modal dialog is up.
  QTimer::singleShot(0, &w, [] {  // "Raport konfiguracji": as it is
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) dialog->accept();
  });
  w.saveReport();
  // The refusal comes as one message through the fake dialogs, and the file keeps its bytes.
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].startsWith(u"Raport zastąpiłby otwarty plik konfiguracji"_s))
      << dialogs.messages[0].toStdString();
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), before);
}

class IdleUpdateTest : public ShellFixture {
protected:
  // Every idle test starts with an ordinary-mode window already open.
  void SetUp() override {
    ShellFixture::SetUp();
    open(false);
  }
  // Runs the idle update once directly, so each check sees exactly the state just set.
  void idle() { window->idleUpdater()->run(); }
  MainToolbar &bar() { return *window->toolbar(); }
};

TEST_F(IdleUpdateTest, EnablesCommandsAndPicksTheConnectionPicture) {
  // A serial line open to a panel that answered recently: reading and events are enabled and the
  // picture shows a working connection.
  link.state.serialOpen = true;
  link.state.isModuleLink = false;
  link.state.panelRecentlyActive = true;
  idle();
  EXPECT_TRUE(bar().read->isEnabled());
  EXPECT_TRUE(bar().events->isEnabled());
  EXPECT_EQ(bar().connectionImage(), kConnectionWorking);

  // A running operation disables the transfer commands; with the panel silent, the picture turns
  // to silent.
  link.state.currentOperation = 1;
  link.state.panelRecentlyActive = false;
  idle();
  EXPECT_FALSE(bar().read->isEnabled());
  EXPECT_FALSE(bar().write->isEnabled());
  EXPECT_FALSE(bar().clock->isEnabled());
  EXPECT_EQ(bar().connectionImage(), kConnectionSilent);

  // The default state: nothing running and the line closed.
  link.state = {};
  idle();
  EXPECT_TRUE(bar().write->isEnabled());
  EXPECT_FALSE(bar().events->isEnabled());  // a silent serial line counts as the module's
  EXPECT_EQ(bar().connectionImage(), kConnectionClosed);
}

TEST_F(IdleUpdateTest, ShowsIdentityTransportCaptionAndRunsTheTimer) {
  link.identity = u"VR-8 P Vuda   SN:0102"_s;
  link.state.tcpChosen = true;
  link.state.statusPolling = true;
  // The window title takes the file's base name, without folder or extension.
  file.currentFileName = u"/data/R8J/dom.r8j"_s;
  idle();
  EXPECT_EQ(window->identityLabel()->text(), link.identity);
  EXPECT_EQ(bar().transport->text(), u"TCP/IP"_s);
  EXPECT_EQ(window->windowTitle(), u"VR8 PLUS \"dom\""_s);
  // The status timer is enabled once while polling is on; the second run, with polling off, does
  // not enable it again.
  EXPECT_EQ(link.timerEnables, 1);
  link.chooseSerial();
  link.state.statusPolling = false;
  idle();
  EXPECT_EQ(bar().transport->text(), u"COM1"_s);
  EXPECT_EQ(link.timerEnables, 1);
}

TEST_F(IdleUpdateTest, FinishedTransferStaysOnTheGaugeBrieflyThenEmpties) {
  QProgressBar &gauge = *window->moduleStrip()->gauge();
  link.state.currentOperation = 1;
  // Gauge fields in the order value, minimum, maximum, as the checks on value() and maximum()
  // below show.
  link.gauge = {1, 0, 3};
  idle();
  EXPECT_EQ(gauge.value(), 1);
  EXPECT_EQ(gauge.maximum(), 3);

  link.gauge = {2, 0, 3};
  link.state.currentOperation = 0;  // the last block arrived
  idle();
  EXPECT_EQ(gauge.value(), 2);  // still in view, nothing waits
  QEventLoop loop;
  // Waits 200 ms past the hold time so the delayed clear has had time to run.
  QTimer::singleShot(IdleUpdater::kGaugeHoldMs + 200, &loop, &QEventLoop::quit);
  loop.exec();
  // The clear resets the link's own gauge value as well as the widget.
  EXPECT_EQ(link.gauge.value, 0);
  EXPECT_EQ(gauge.value(), 0);
  EXPECT_NE(gauge.minimum(), gauge.maximum());  // an empty range would animate as "busy"
}

TEST_F(IdleUpdateTest, RunsWheneverTheEventLoopFallsIdle) {
  link.identity = u"Q2 2.05"_s;
  QEventLoop loop;  // nothing to do for a moment: the loop waits, and updates first
  QTimer::singleShot(20, &loop, &QEventLoop::quit);
  loop.exec();
  // The label shows the identity although idle() was never called, so the updater ran on its own.
  EXPECT_EQ(window->identityLabel()->text(), u"Q2 2.05"_s);
}

TEST_F(MainWindowTest, TransportChoiceIsReadAtStartAndWrittenAtClose) {
  const struct {
    const char *stored;  // nullptr: no value
    bool tcp;
  } cases[] = {{nullptr, false}, {"1", false}, {"", false}, {"00", false}, {"0", true}};
  for (const auto &c : cases) {
    settings().clear();
    if (c.stored) settings().setValue(u"RS"_s, QString::fromLatin1(c.stored));
    FakeLink fresh;
    PageRegistry none;
    // A fresh window per case, with its own link and an empty page registry, reads the setting as
    // it is built.
    MainWindow w({model, fresh, file, dialogs, none, codes}, false);
    EXPECT_EQ(w.tcpItem()->isChecked(), c.tcp) << (c.stored ? c.stored : "missing");
    EXPECT_EQ(w.serialItem()->isChecked(), !c.tcp);
    EXPECT_EQ(fresh.snapshot().tcpChosen, c.tcp);
    w.close();
    // Closing writes the choice back as "0" for TCP and "1" for serial, so an empty or "00" value
    // comes back as "1".
    EXPECT_EQ(settings().value(u"RS"_s).toString(), c.tcp ? u"0"_s : u"1"_s);
  }
}

}  // namespace
}  // namespace vr8::test

/*
 * Widget tests for PortSettingsDialog over real LinkTransports, with pseudo-terminal pairs acting
 * as serial ports. runCommand queues the user's actions on a zero-delay timer. Those run inside
 * the dialog's modal loop, started by TB_konfClick, and end by pressing OK, so effects are checked
 * after the command returns. Server window signals and the port toggle's states are recorded.
 * PortSearchTest covers the search button, which listens on the listed ports while the window
 * stays usable.
 */
#include "transport/PortSettingsDialog.h"

#include "tests/support/PtyPair.h"
#include "tests/support/SimProcess.h"
#include "tests/support/WaitFor.h"
#include "transport/PortNames.h"
#include "tests/transport/RecordingReceiver.h"
#include "tests/widgets/WidgetTestSupport.h"
#include "transport/LinkTransports.h"

#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace vr8 {
namespace {

class PortSettingsDialogTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Without both pseudo-terminal pairs the serial tests have no device to open.
    ASSERT_TRUE(first.ok() && second.ok());
    link.server().setListenAddress(QHostAddress::LocalHost);
    QObject::connect(&link, &LinkTransports::showServerWindow, [this] { ++serverShown; });
    QObject::connect(&link, &LinkTransports::hideServerWindow, [this] { ++serverHidden; });
    QObject::connect(&link, &LinkTransports::serialPortToggled,
                     [this](bool open) { pictures << open; });
  }

  // Runs the port settings command; `whileOpen` plays the user in the dialog,
  // which is then closed with OK.
  void runCommand(const std::function<void()> &whileOpen) {
    bool ran = false;
    // A zero-delay timer fires only once an event loop runs, here the dialog's own loop inside
    // TB_konfClick. The locals captured by reference are still alive then, and `ran` shows the
    // actions did run.
    QTimer::singleShot(0, &dialog, [&] {
      ran = true;
      whileOpen();
      QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    dialog.TB_konfClick();
    EXPECT_TRUE(ran);
  }

  test::PtyPair first, second;
  DeviceModel model;
  test::RecordingReceiver rx;
  SystemClock clock;
  LinkTransports link{model, rx, clock};
  // Declared after link and model, which it uses.
  PortSettingsDialog dialog{link, model};
  int serverShown = 0;
  int serverHidden = 0;
  QList<bool> pictures;  // the port toggle's open or closed picture
};

// Toggles go true, false, true: opened by togglePort, closed when the dialog shows, reopened on OK
// under the name changed meanwhile.
TEST_F(PortSettingsDialogTest, ClosesAnOpenPortWhileShownAndReopensItUnderTheNewName) {
  link.Comm1.DeviceName = first.slavePath();
  link.togglePort();
  ASSERT_TRUE(link.Comm1.IsOpen());

  bool closedMeanwhile = false;
  int selection = 0;
  runCommand([&] {
    closedMeanwhile = !link.Comm1.IsOpen();
    // A device path is no listed port: nothing is selected.
    selection = dialog.portList()->currentIndex();
    test::SaveShot(dialog, QStringLiteral("port-settings"));
    link.Comm1.DeviceName = second.slavePath();
  });
  EXPECT_TRUE(closedMeanwhile);
  EXPECT_EQ(pictures, (QList<bool>{true, false, true}));
  EXPECT_EQ(selection, -1);
  ASSERT_TRUE(link.Comm1.IsOpen());
  EXPECT_EQ(link.Comm1.devicePath(), second.slavePath());
  // Reading four bytes at the second pair's master end proves the reopened port is the new device.
  link.write("ping");
  EXPECT_EQ(second.readMaster(4), QByteArray("ping"));
}

// A closed port gives no toggles and shows no server window.
TEST_F(PortSettingsDialogTest, AClosedPortStaysClosed) {
  link.Comm1.DeviceName = first.slavePath();
  runCommand([] {});
  EXPECT_FALSE(link.Comm1.IsOpen());
  EXPECT_TRUE(pictures.isEmpty());
  EXPECT_EQ(serverShown, 0);
}

// Choosing TCP/IP with the port open closes the serial port on OK. It starts the server on the
// stored port instead and shows the server window once.
TEST_F(PortSettingsDialogTest, ChoosingTcpIpWithThePortOpenStartsTheServerInstead) {
  const int port = test::FreeLocalPort();
  StoreServerPort(model.PanelImage, port);
  link.Comm1.DeviceName = first.slavePath();
  link.togglePort();
  runCommand([&] { QTest::mouseClick(dialog.tcpButton(), Qt::LeftButton); });
  EXPECT_TRUE(link.tcpChosen());
  EXPECT_FALSE(link.Comm1.IsOpen());
  EXPECT_EQ(serverShown, 1);
  EXPECT_TRUE(link.server().isListening());
  EXPECT_EQ(link.server().serverPort(), port);
}

// The reverse stops the server, hides its window once and tells the receiver the link is down
// once.
TEST_F(PortSettingsDialogTest, ChoosingRs232StopsAListeningServer) {
  StoreServerPort(model.PanelImage, test::FreeLocalPort());
  link.chooseTcp();
  link.togglePort();
  ASSERT_TRUE(link.server().isListening());
  runCommand([&] {
    EXPECT_TRUE(dialog.tcpButton()->isChecked());
    QTest::mouseClick(dialog.rs232Button(), Qt::LeftButton);
  });
  EXPECT_FALSE(link.tcpChosen());
  EXPECT_FALSE(link.server().isListening());
  EXPECT_EQ(serverHidden, 1);
  EXPECT_EQ(rx.linkDownCalls, 1);
}

// "com3" is matched to COM3 in the list without regard to case, and a stored 0 is shown as 3456.
// The Down key and the typed port are kept on OK.
TEST_F(PortSettingsDialogTest, ShowsTheChoicesAsTheyAreAndKeepsTheUsersChanges) {
  link.Comm1.DeviceName = QStringLiteral("com3");  // found regardless of case
  runCommand([&] {
    QComboBox &ports = *dialog.portList();
    EXPECT_EQ(ports.currentText(), QStringLiteral("COM3"));
    for (const char *name : {"COM1", "COM2", "COM3", "COM4"})
      EXPECT_GE(ports.findText(QLatin1String(name)), 0) << name;
    EXPECT_TRUE(dialog.rs232Button()->isChecked());
    // A stored 0 is the default port.
    EXPECT_EQ(dialog.serverPortField()->value(), 3456);

    // The next port in the list, chosen from the keyboard.
    QTest::keyClick(&ports, Qt::Key_Down);
    QSpinBox &serverPort = *dialog.serverPortField();
    // Selecting everything first lets the typed digits replace 3456 instead of being added to it.
    serverPort.selectAll();
    QTest::keyClicks(&serverPort, QStringLiteral("4660"));
  });
  EXPECT_EQ(link.Comm1.DeviceName, QStringLiteral("COM4"));
  EXPECT_EQ(model.PanelImage[0x3F0], 0x34);  // 4660 = 0x1234, low byte first
  EXPECT_EQ(model.PanelImage[0x3F1], 0x12);
  EXPECT_FALSE(link.tcpChosen());
}

// "Szukaj" listens on the listed ports this computer has; the window goes on
// meanwhile. The simulated panel speaks on one of three pseudo-terminals.
class PortSearchTest : public PortSettingsDialogTest {
protected:
  // Shows the dialog with the ports of `paths` added to its list and presses
  // "Szukaj"; returns once the search ended.
  void search(const QStringList &paths, int listenMs) {
    // Shown without a modal loop. Processing events lets the list settle before the extra paths
    // are added.
    dialog.show();
    QCoreApplication::processEvents();
    for (const QString &path : paths) dialog.portList()->addItem(path);
    dialog.setSearchListenMs(listenMs);
    QTest::mouseClick(dialog.searchButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.searchButton()->isEnabled());  // back at once, the search goes on
    // Waits up to the listening time plus 5000 ms for the button to come back, which marks the
    // search as over.
    EXPECT_TRUE(test::WaitFor([&] { return dialog.searchButton()->isEnabled(); }, listenMs + 5000));
  }
};

TEST_F(PortSearchTest, ChoosesThePortWhereThePanelSpeaks) {
  test::SimProcess sim;
  // The simulated panel's terminal sits between the two silent ones, so only its traffic can
  // choose it.
  ASSERT_TRUE(sim.start({"panel", "--pty"}));
  link.Comm1.DeviceName = QStringLiteral("COM1");
  search({first.slavePath(), sim.path(), second.slavePath()}, 4000);
  EXPECT_EQ(dialog.portList()->currentText(), sim.path());
  EXPECT_EQ(link.Comm1.DeviceName, sim.path());
  EXPECT_TRUE(dialog.searchResult()->text().contains(sim.path()));
}

TEST_F(PortSearchTest, SilentPortsChooseNothingAndAbsentPortsAreGreyed) {
  link.Comm1.DeviceName = QStringLiteral("COM1");
  // Bytes that form no status frame must not count as a panel speaking.
  first.writeMaster(QByteArray("\x01\x01\x18 not a status frame", 25));  // noise only
  search({first.slavePath(), second.slavePath()}, 600);
  EXPECT_EQ(link.Comm1.DeviceName, QStringLiteral("COM1"));
  EXPECT_TRUE(dialog.searchResult()->text().contains(QStringLiteral("żadnym")));

  // Each entry, including the added paths, is grey exactly when PortPresent finds it missing from
  // the present ports.
  const QStringList present = PresentSerialPorts();
  for (int i = 0; i < dialog.portList()->count(); ++i) {
    const QString name = dialog.portList()->itemText(i);
    const bool greyed = dialog.portList()->itemData(i, Qt::ForegroundRole).value<QColor>() == Qt::gray;
    EXPECT_EQ(greyed, !PortPresent(name, present)) << name.toStdString();
  }
}

}  // namespace
}  // namespace vr8

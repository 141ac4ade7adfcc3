// The installer reads the panel, changes one setting on each panel page
// with the keyboard and the mouse, and writes: the panel then holds exactly
// those changes.
#include "app/NavigationNodes.h"
#include "app/PageArea.h"
#include "events/EventsPage.h"
#include "events/StatusColours.h"
#include "events/StatusStripWidget.h"
#include "images/Field.h"
#include "binding/FieldGrid.h"
#include "panel/InputsTable.h"
#include "panel/PanelMap.h"
#include "panel/PhoneDigits.h"
#include "tests/desktop_e2e/DesktopE2eSupport.h"

#include <QCheckBox>
#include <QSpinBox>

using namespace vr8;
using namespace vr8::test;

namespace {

const QString kEventsHint = QStringLiteral("Odczytaj zdarzenia centrali");

using DesktopPanelEdit = DesktopE2e;

TEST_F(DesktopPanelEdit, ASettingChangedOnEachPageReachesThePanelAndNothingElse) {
  SimProcess panel;
  ASSERT_NO_FATAL_FAILURE(readSimulatedPanel(panel, 71));
  MainWindow &window = program->window();

  Image expected = device.PanelImage;
  const auto page = [&](int node) {
    program->clickNodeAndReadMarker(node);
    return window.pages()->page(node);
  };

  // "Opcje": Ground Start, clicked.
  auto *groundStart = page(kNodeOptions)->findChild<QCheckBox *>(QStringLiteral("CB4_2"));
  ASSERT_NE(groundStart, nullptr);
  QTest::mouseClick(groundStart, Qt::LeftButton, {}, QPoint(8, groundStart->height() / 2));  // on the box
  expected[kDialerOptions] ^= 0x04;

  // "Wejścia": "P" of input 2, toggled with Space.
  auto *inputs = page(kNodeInputs)->findChild<FieldGridView *>(QStringLiteral("SG_We5"));
  ASSERT_NE(inputs, nullptr);
  inputs->setFocus();
  inputs->setCurrentIndex(inputs->model()->index(1, 9));
  QTest::keyClick(inputs, Qt::Key_Space);
  expected[InputRecordAddress(2) + 2] ^= 0x08;

  // "Wyjścia": OUT2's time typed as 40 s.
  auto *out2Time = page(kNodeOutputs)->findChild<QSpinBox *>(QStringLiteral("SE_TA2"));
  ASSERT_NE(out2Time, nullptr);
  out2Time->setFocus();
  out2Time->selectAll();
  QTest::keyClicks(out2Time, QStringLiteral("40"));
  expected[kOut2Time] = 10;

  // "Monitorowanie": station 1's number typed anew.
  auto *phone = page(kNodeMonitoring)->findChild<QLineEdit *>(QStringLiteral("TelS1"));
  ASSERT_NE(phone, nullptr);
  phone->setFocus();
  phone->selectAll();
  QTest::keyClicks(phone, QStringLiteral("0221234567"));
  EncodePhone(expected, QStringLiteral("0221234567"), kStation1Phone);

  EXPECT_EQ(program->clickNodeAndReadMarker(kNodePanel), NavigationTree::kImageModified);
  finished.clear();
  ASSERT_TRUE(program->press(kWriteHint));
  ASSERT_TRUE(RunUntil([this] { return finished.contains(kWritePanel); }, 15000)) << panel.stop().toStdString();
  EXPECT_EQ(program->clickNodeAndReadMarker(kNodePanel), NavigationTree::kImagePlain);

  // "Zdarzenia": the log read and shown, newest first.
  finished.clear();
  ASSERT_TRUE(program->press(kEventsHint));
  ASSERT_TRUE(RunUntil([this] { return finished.contains(kReadEvents); }, 15000));
  auto *events = qobject_cast<EventsPage *>(page(kNodeEvents));
  ASSERT_NE(events, nullptr);
  EXPECT_GE(events->eventModel()->eventCount(), 255);
  EXPECT_FALSE(events->eventModel()->index(0, EventTableModel::kText).data().toString().isEmpty());

  panel.stop();  // the simulator saves its memory as it ends
  const DeviceModel after = LoadOrFail(dir.path(QStringLiteral("after.r8j")));
  for (int a = 0; a < kPanelConfigEnd; ++a)
    EXPECT_EQ(after.PanelImage[a], expected[a]) << "address " << a;
}

}  // namespace

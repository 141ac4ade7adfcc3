/*
 * Widget tests for LinkLogPage on a SequencerRig. Each button builds a panel or module frame
 * through the rig's sequencer, and every write lands as one entry in rig.port.written. The memo, a
 * LogView, mirrors the sequencer's link log and keeps the newest kLogViewLines lines. It follows
 * the end unless scrolled back, and its lines can be selected and copied. The tests drive the page
 * with QTest mouse and key events.
 */
#include "link/LinkLogPage.h"
#include "link/LogView.h"
#include "link/ModuleFrame.h"
#include "link/PanelFrame.h"
#include "tests/widgets/WidgetTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QtTest/QTest>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vr8 {
namespace {

class LinkLogPageTest : public ::testing::Test {
protected:
  void SetUp() override {
    page.resize(760, 420);
    page.show();
    // Clicks and scroll bar ranges need a laid-out, exposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  }

  // Presses the button with this caption, as the user does.
  void press(const QString &caption) {
    // Buttons are found by their caption, the first match winning. FAIL only returns from this
    // helper, and the test records the failure.
    for (QPushButton *button : page.findChildren<QPushButton *>())
      if (button->text() == caption) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    FAIL() << "no button " << caption.toStdString();
  }

  // The module frame last sent, unscrambled.
  QByteArray lastModuleFrame() const {
    // value with index -1 on an empty list gives an empty array instead of reading out of range.
    QByteArray frame = rig.port.written.value(rig.port.written.size() - 1);
    DescrambleFrame(frame);
    return frame;
  }

  test::SequencerRig rig;
  LinkLogPage page{rig.seq, rig.model};
};

TEST_F(LinkLogPageTest, PanelTestButtonsSendTheirRequests) {
  // Block 0 is filled with 255 - i so every byte differs. Byte 256 is set to show that WR0 carries
  // bytes 0 to 255 only.
  for (int i = 0; i < 256; ++i) rig.model.PanelImage[i] = quint8(255 - i);
  rig.model.PanelImage[256] = 0x77;  // block 1 stays at home
  const QByteArray block0(reinterpret_cast<const char *>(rig.model.PanelImage.data()), 256);
  const struct {
    const char *caption;
    QByteArray frame;
  } cases[] = {
      {"Send 'OK'", BuildPanelFrame(0x23, "OK")},
      {"Send R0", BuildPanelFrame(0x43, "R0")},
      {"Send R1", BuildPanelFrame(0x43, "R1")},
      {"Send WR0", BuildPanelFrame(0x80, block0)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.caption);
    rig.port.written.clear();
    press(QString::fromUtf8(c.caption));
    // One press, one write.
    ASSERT_EQ(rig.port.written.size(), 1);
    EXPECT_EQ(rig.port.written[0], c.frame);
  }
  // The block write: length byte 0 (256 bytes), 272 bytes in all.
  EXPECT_EQ(rig.port.written[0].size(), 272);
  EXPECT_EQ(quint8(rig.port.written[0][3]), 0x00);
}

TEST_F(LinkLogPageTest, ModuleTestButtonsSendTheIdentifierPollAndTheRelease) {
  // The 02 frame carries the stored identifier after the command byte, 9 payload bytes in all.
  rig.model.moduleIdentifier = QByteArray("\x11\x22\x33\x44\x55\x66\x77\x88", 8);
  press(QStringLiteral("Q2Send 02"));
  EXPECT_EQ(lastModuleFrame(),
            BuildModuleFrame(QByteArray("\x02\x11\x22\x33\x44\x55\x66\x77\x88", 9), 0x5A));
  press(QStringLiteral("Q2Send 0E"));
  EXPECT_EQ(lastModuleFrame(), BuildModuleFrame(QByteArray(1, '\x0E'), 0x5A));
  // With its one-byte payload the release frame is 6 bytes on the wire.
  EXPECT_EQ(rig.port.written.last().size(), 6);
}

TEST_F(LinkLogPageTest, OverTcpIpPanelRequestsGoThroughTheModuleTunnel) {
  // A rig built with true sends over TCP/IP. There an R0 request becomes one 26-byte module frame.
  // The 18-byte panel frame sits at offset 7, after three fixed bytes at offsets 4 to 6.
  test::SequencerRig tcp(true);
  LinkLogPage tcpPage(tcp.seq, tcp.model);
  tcpPage.SendR0Click();
  ASSERT_EQ(tcp.port.written.size(), 1);
  QByteArray frame = tcp.port.written[0];
  DescrambleFrame(frame);
  EXPECT_EQ(frame.size(), 26);
  EXPECT_EQ(frame.mid(4, 3), QByteArray("\x0A\x00\x12", 3));
  EXPECT_EQ(frame.mid(7, 18), BuildPanelFrame(0x43, "R0"));
}

TEST_F(LinkLogPageTest, TheMemoShowsTheLinkLogAndClsClearsIt) {
  press(QStringLiteral("Send R0"));
  rig.seq.linkLog().add(QStringLiteral("CRC OK:1A"));
  // Sending R0 logs two lines, the text dump and the hex dump of the same frame, each after "
  // VrTx: ". The added line follows verbatim.
  const QStringList lines = page.memo()->toPlainText().split(u'\n');
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" VrTx: ") + TextDump(BuildPanelFrame(0x43, "R0"))));
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" VrTx: ") + HexDump(BuildPanelFrame(0x43, "R0"))));
  EXPECT_EQ(lines[2], QStringLiteral("CRC OK:1A"));
  test::SaveShot(page, QStringLiteral("log-page"));

  press(QStringLiteral("CLS"));
  EXPECT_TRUE(page.memo()->toPlainText().isEmpty());
  // The log goes on after clearing.
  rig.seq.linkLog().add(QStringLiteral("COM1 1"));
  EXPECT_TRUE(page.memo()->toPlainText().endsWith(QStringLiteral("COM1 1")));

  // A long session keeps the newest lines only.
  for (int i = 0; i < kLogViewLines; ++i) rig.seq.linkLog().add(QStringLiteral("poll %1").arg(i));
  EXPECT_EQ(page.memo()->lineCount(), kLogViewLines);
  EXPECT_TRUE(page.memo()->toPlainText().startsWith(QStringLiteral("poll 0\n")));
}

// The newest line stays on view while the installer has not scrolled back;
// lines are selected with the mouse and copied with Ctrl+C.
TEST_F(LinkLogPageTest, TheMemoFollowsTheNewestLineAndCopiesWhatIsSelected) {
  page.resize(600, 300);
  page.show();
  LogView *memo = page.memo();
  // 200 lines overflow a 600 by 300 view, so the scroll bar has a range to test.
  for (int i = 0; i < 200; ++i) rig.seq.linkLog().add(QStringLiteral("poll %1").arg(i));
  QScrollBar *bar = memo->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());

  // Scrolled back, the view stays where the installer put it.
  QTest::keyClick(bar, Qt::Key_Home);
  ASSERT_EQ(bar->value(), 0);
  rig.seq.linkLog().add(QStringLiteral("poll 200"));
  // A new line leaves a scrolled-back view where it was.
  EXPECT_EQ(bar->value(), 0);

  // The first line clicked, the third Shift-clicked: both and the one between.
  const int row = memo->fontMetrics().lineSpacing();
  QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, row / 2));
  QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(20, 2 * row + row / 2));
  EXPECT_EQ(memo->selectedText(), QStringLiteral("poll 0\npoll 1\npoll 2"));
  QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("poll 0\npoll 1\npoll 2"));
  // Ctrl+A selects the whole memo.
  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(memo->selectedText(), memo->toPlainText());

  // Back at the end, it follows again.
  QTest::keyClick(bar, Qt::Key_End);
  rig.seq.linkLog().add(QStringLiteral("poll 201"));
  EXPECT_EQ(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace vr8

// The program's windows as main() makes them, at the main window's design
// size, looked at the way a user sees them: nothing cut off, nothing covered.
#include "app/DeviceLink.h"
#include "app/MainToolbar.h"
#include "app/MainWindow.h"
#include "app/NavigationNodes.h"
#include "app/NavigationTree.h"
#include "app/PageArea.h"
#include "app/Program.h"
#include "app/SplashWindow.h"
#include "events/StatusStripWidget.h"
#include "binding/RawImageView.h"
#include "link/LinkLog.h"
#include "link/LinkLogPage.h"
#include "link/LinkSequencer.h"
#include "transport/TcpServerWindow.h"

#include <QFontMetrics>
#include <QMenuBar>
#include "link/LogView.h"
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace vr8 {
namespace {

class ProgramWindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    QSettings(QStringLiteral("Kavlo"), QStringLiteral("VR8J")).clear();  // a first run
    program.createWindows(splash, true);
    window().show();
    // The design size, also on a smaller screen than the one it was made for.
    window().resize(MainWindow::kDesignWidth, MainWindow::kDesignHeight);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  }

  MainWindow &window() { return program.mainWindow(); }

  // Shows a node's page laid out as it appears on screen.
  QWidget *showNode(int node) {
    window().tree()->selectNode(node);
    QWidget *page = window().pages()->page(node);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window().grab();
    return page;
  }

  SplashWindow splash;
  Program program;
};

// A whole row of either image, with its text, is in sight beside the tree.
TEST_F(ProgramWindowsTest, HexViewsShowWholeRowsWithTheirTextAtTheDesignSize) {
  for (int node : {kNodePanelHex, kNodeModuleHex}) {
    auto *view = qobject_cast<RawImageView *>(showNode(node));
    ASSERT_NE(view, nullptr) << node;
    const QModelIndex text = view->gridCell(1, RawImageModel::kTextColumn + 1);
    const QFontMetrics metrics(text.data(Qt::FontRole).value<QFont>());
    const int column = RawImageModel::kTextColumn;
    EXPECT_LE(metrics.horizontalAdvance(text.data().toString().trimmed()) + 2,
              view->columnWidth(column))
        << node;
    EXPECT_LE(view->columnViewportPosition(column) + view->columnWidth(column),
              view->viewport()->width())
        << node;
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << node;
    // Two hex digits still fit a byte cell.
    EXPECT_LE(view->fontMetrics().horizontalAdvance(QStringLiteral("FF")) + 6,
              view->columnWidth(0))
        << node;
  }
}

// A long frame dump goes on in the next lines, none wider than the log.
TEST_F(ProgramWindowsTest, LogLinesAreWrappedNotCutAtTheDesignSize) {
  const QByteArray frame(200, '\x5A');
  program.link().sequencer()->linkLog().addDump(QStringLiteral("RX: "), frame);
  auto *page = qobject_cast<LinkLogPage *>(showNode(kNodeLog));
  ASSERT_NE(page, nullptr);
  LogView *memo = page->memo();
  const QString last = memo->toPlainText().split(u'\n').last();
  ASSERT_TRUE(last.endsWith(QStringLiteral("5A ")));
  EXPECT_GT(memo->rowCount(), memo->lineCount());  // the dump takes several rows
  const QFontMetrics metrics(memo->font());
  const QStringList rows = WrapLine(last, memo->columnCount());
  ASSERT_GT(rows.size(), 1);
  for (const QString &row : rows) {
    EXPECT_LE(metrics.horizontalAdvance(row.trimmed()), memo->viewport()->width() - 2) << row.toStdString();
    EXPECT_TRUE(row == rows.last() || row.endsWith(u' '));  // broken between two bytes
  }
  EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Without a kept position the TCP/IP server window opens where it hides none
// of the main window's commands, nor the strips that show the module call.
TEST_F(ProgramWindowsTest, ServerWindowWithoutAKeptPositionLeavesMenuToolbarAndStripsFree) {
  auto *server = window().findChild<TcpServerWindow *>();
  ASSERT_NE(server, nullptr);
  server->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(server));
  const QRect frame = server->frameGeometry();
  const QWidget *uncovered[] = {window().menuBar(), window().toolbar(), window().moduleStrip(),
                                window().panelStrip()};
  for (const QWidget *bar : uncovered) {
    const QRect onScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    EXPECT_FALSE(frame.intersects(onScreen)) << bar->metaObject()->className();
  }
  EXPECT_TRUE(window().frameGeometry().contains(frame.topRight() - QPoint(1, 0)));
}

}  // namespace
}  // namespace vr8

// What the main window says before the first read and after a read: a page
// of a device never read nor loaded shows one line and offers the read; the
// status bar names every device a read reached.
#include "ShellFixture.h"

#include "../support/TempDir.h"
#include "app/IdleUpdater.h"
#include "app/MainToolbar.h"
#include "app/NavigationNodes.h"
#include "app/NavigationTree.h"
#include "app/PageArea.h"
#include "link/LinkSequencer.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

class EmptyStatesWidgetTest : public ShellFixture {
protected:
  MainWindow &start() { return openActive(); }
  QWidget *state() const { return window->pages()->emptyState(); }
  QString stateText() const { return state()->findChild<QLabel *>(u"emptyStateText"_s)->text(); }
  bool hintShown() const { return state()->findChild<QLabel *>(u"emptyStateHint"_s)->isVisibleTo(state()); }
  QPushButton *offer() const { return state()->findChild<QPushButton *>(); }
  void select(int node) { window->tree()->selectNode(node); }

  TempDir temp;
};

TEST_F(EmptyStatesWidgetTest, APageOfADeviceNeverReadSaysSoAndItsButtonReads) {
  MainWindow &w = start();
  // At start the options page of a panel nobody has read.
  ASSERT_EQ(w.pages()->shownPage(), state());
  EXPECT_EQ(stateText(), u"Ustawienia centrali nie zostały jeszcze odczytane ani wczytane z pliku."_s);
  EXPECT_EQ(offer()->text(), u"Odczytaj z urządzeń (F5)"_s);

  // The button follows the Read command's enabled rule.
  EXPECT_FALSE(hintShown());
  link.state.pendingOperation = kWritePanel;
  w.idleUpdater()->run();
  EXPECT_FALSE(offer()->isEnabled());
  link.state.pendingOperation = kIdle;
  w.idleUpdater()->run();
  ASSERT_TRUE(offer()->isEnabled());

  // From the tree, Tab reaches the button and Space presses it.
  w.tree()->setFocus();
  for (int i = 0; i < 10 && !offer()->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(offer()->hasFocus());
  QTest::keyClick(offer(), Qt::Key_Space);
  EXPECT_EQ(link.reads, 1);

  select(kNodeEvents);
  EXPECT_EQ(w.pages()->shownPage(), state());
  EXPECT_EQ(offer()->text(), u"Odczytaj zdarzenia (F7)"_s);
  EXPECT_FALSE(offer()->isEnabled());  // a module on the line has no event log
  EXPECT_TRUE(hintShown());  // and the page says why
  link.state.isModuleLink = false;
  w.idleUpdater()->run();
  EXPECT_FALSE(hintShown());
  QTest::mouseClick(offer(), Qt::LeftButton);
  EXPECT_EQ(link.eventReads, 1);
  EXPECT_EQ(link.reads, 1);

  select(kNodeStations);
  EXPECT_TRUE(stateText().startsWith(u"Ustawienia modułu"_s));
  select(kNodePanel);  // the pictures have nothing to read
  EXPECT_NE(w.pages()->shownPage(), state());
}

TEST_F(EmptyStatesWidgetTest, ReadOrLoadedMemoryShowsThePagesOfThatDeviceOnly) {
  MainWindow &w = start();
  // A file with the panel's memory (read once) and no module.
  DeviceModel site;
  site.PanelBaseline[0x20] = site.PanelImage[0x20] = 7;
  const QString path = temp.path(u"centrala.r8j"_s);
  ASSERT_TRUE(SaveImages(site, path));
  ASSERT_TRUE(w.files()->openPath(path));
  EXPECT_EQ(w.pages()->shownPage(), w.pages()->page(kNodeOptions));
  select(kNodeTelephone);
  EXPECT_EQ(w.pages()->shownPage(), state());

  // The module's memory arrives: its page on view shows it at once.
  model.ModuleImage[3] = model.ModuleBaseline[3] = 1;
  Q_EMIT link.imagesChanged();
  EXPECT_EQ(w.pages()->shownPage(), w.pages()->page(kNodeTelephone));
}

TEST_F(EmptyStatesWidgetTest, TheStatusAfterAReadNamesEveryDeviceItReached) {
  MainWindow &w = start();
  const auto status = [&] { return w.transferText()->text(); };
  QTest::keyClick(&w, Qt::Key_F5);  // over TCP/IP: the module, then the panel behind it
  Q_EMIT link.operationFinished(kReadModule);
  EXPECT_TRUE(status().startsWith(u"Odczyt zakończony (moduł), "_s)) << status().toStdString();
  Q_EMIT link.operationFinished(kReadPanel);
  EXPECT_TRUE(status().startsWith(u"Odczyt zakończony (moduł i centrala), "_s)) << status().toStdString();

  QTest::keyClick(&w, Qt::Key_F5);  // the next Read reaches the panel alone
  Q_EMIT link.operationFinished(kReadPanel);
  EXPECT_TRUE(status().startsWith(u"Odczyt zakończony (centrala), "_s)) << status().toStdString();
}

}  // namespace
}  // namespace vr8::test

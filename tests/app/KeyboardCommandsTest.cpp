// Every command from the keyboard: each is a menu item with a mnemonic unique
// in its menu, the device commands are the toolbar's own actions (one enabled
// rule), the commands used often have shortcuts that no two share, and the
// questions' buttons answer to their mnemonics.
#include "ShellFixture.h"

#include "app/FileCommands.h"
#include "app/HelpWindow.h"
#include "app/IdleUpdater.h"
#include "app/MainToolbar.h"
#include "app/MessagePrompts.h"
#include "app/NavigationNodes.h"
#include "link/LinkSequencer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <map>
#include <set>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

// The letter after a single '&', lower case; none when the text has none.
QChar mnemonicOf(const QString &text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

// The items of a menu, separators left out.
QList<QAction *> itemsOf(const QWidget *menu) {
  QList<QAction *> items;
  for (QAction *a : menu->actions())
    if (!a->isSeparator()) items << a;
  return items;
}

// Every menu under the bar, sub-menus included.
QList<QMenu *> menusUnder(QMenuBar *bar) {
  QList<QMenu *> menus;
  QList<QAction *> pending = bar->actions();
  while (!pending.isEmpty()) {
    QAction *a = pending.takeFirst();
    if (QMenu *m = a->menu()) {
      menus << m;
      pending << m->actions();
    }
  }
  return menus;
}

// "Plik › Zapisz jako..." failure messages.
std::string where(const QWidget *menu, const QAction *item) {
  const QString title = menu->property("title").toString();
  return (title + u" › "_s + item->text()).toStdString();
}

// Mnemonics: present on each item and unique among its siblings.
void expectMnemonicsUnique(const QWidget *menu) {
  std::map<QChar, QString> taken;
  for (QAction *item : itemsOf(menu)) {
    const QChar m = mnemonicOf(item->text());
    EXPECT_FALSE(m.isNull()) << "no mnemonic: " << where(menu, item);
    if (m.isNull()) continue;
    const auto [it, fresh] = taken.emplace(m, item->text());
    EXPECT_TRUE(fresh) << where(menu, item) << " shares '" << QString(m).toStdString()
                       << "' with " << it->second.toStdString();
  }
}

class KeyboardCommandsTest : public ShellFixture {
protected:
  MainWindow &start() { return openActive(); }

  // The idle rules' inputs, then one idle update.
  void linkIs(int pending, bool panelOnTheLine) {
    link.state.pendingOperation = pending;
    link.state.isModuleLink = !panelOnTheLine;
    window->idleUpdater()->run();
  }

  // Presses keys in the question that `action` opens; false when none opened
  // or the keys did not close it (it is closed then, so that nothing waits).
  bool answerWithKeys(const std::function<void()> &action, QKeySequence keys,
                      QStringList *buttons = nullptr) {
    // Every question the action asks (a write asks once per device) gets the keys.
    bool asked = false, answered = true;
    QObject answerGoesWithThisCall;
    std::function<void()> answerNext = [&] {
      auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (!box) return;
      if (buttons && buttons->isEmpty())
        for (QAbstractButton *b : box->buttons()) *buttons << b->text();
      asked = true;
      bool gone = false;
      box->activateWindow();  // a mnemonic acts in the active window only
      if (QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 5000)) {
        QTest::keyClick(box, keys[0].key(), keys[0].keyboardModifiers());
        // The button shows itself pressed for a moment before it clicks.
        gone = QTest::qWaitFor([box] { return !box->isVisible(); }, 5000);
      }
      if (!gone) box->reject();
      answered = answered && gone;
      QTimer::singleShot(0, &answerGoesWithThisCall, answerNext);
    };
    QTimer::singleShot(0, &answerGoesWithThisCall, answerNext);
    action();
    return asked && answered;
  }
};

TEST_F(KeyboardCommandsTest, EveryCommandIsInAMenuWithAMnemonicAndNoShortcutIsTakenTwice) {
  MainWindow &w = start();
  expectMnemonicsUnique(w.menuBar());
  std::set<QAction *> inMenus;
  std::map<QString, QString> shortcuts;  // key sequence -> the item that has it
  for (QMenu *menu : menusUnder(w.menuBar())) {
    expectMnemonicsUnique(menu);
    for (QAction *item : itemsOf(menu)) {
      inMenus.insert(item);
      for (const QKeySequence &key : item->shortcuts()) {
        const auto [it, fresh] = shortcuts.emplace(key.toString(), item->text());
        EXPECT_TRUE(fresh) << key.toString().toStdString() << " is both " << where(menu, item)
                           << " and " << it->second.toStdString();
      }
    }
  }
  // Every toolbar command has its menu path: the very same action.
  MainToolbar &bar = *w.toolbar();
  QList<QAction *> buttons = itemsOf(&bar);
  buttons << bar.connectLink;
  for (QAction *button : buttons) {
    if (button->toolTip().isEmpty()) continue;  // the labels beside the buttons
    EXPECT_TRUE(inMenus.count(button)) << "not in a menu: " << button->toolTip().toStdString();
  }
  // The transfers, the link and the help have shortcuts of their own.
  const std::map<QAction *, QString> expected{
      {bar.read, u"F5"_s},      {bar.write, u"F6"_s},         {bar.events, u"F7"_s},
      {bar.clock, u"F8"_s},     {bar.stop, u"F9"_s},          {bar.connectLink, u"Ctrl+L"_s},
      {bar.load, u"Ctrl+O"_s},  {bar.save, u"Ctrl+S"_s},      {w.menus().serverWindow, u"Ctrl+Shift+T"_s},
      {w.menus().helpPages, u"F1"_s}};
  for (const auto &[action, key] : expected)
    EXPECT_EQ(action->shortcut().toString(), key) << action->text().toStdString();
}

TEST_F(KeyboardCommandsTest, MenuItemsFollowTheToolbarsEnabledRule) {
  MainWindow &w = start();
  const QList<QAction *> devices = itemsOf(w.menus().devices);
  MainToolbar &bar = *w.toolbar();
  for (QAction *button : {bar.read, bar.write, bar.events, bar.clock, bar.stop, bar.connectLink})
    EXPECT_TRUE(devices.contains(button)) << button->toolTip().toStdString();

  const auto enabledItems = [&] {
    QStringList names;
    for (QAction *item : devices)
      if (item->isEnabled()) names << item->objectName();
    return names;
  };
  linkIs(kReadPanel, true);  // a transfer is asked for: only Stop and the link
  EXPECT_EQ(enabledItems(), (QStringList{u"TB_Stop"_s, u"connectItem"_s, u"serverWindowItem"_s}));
  linkIs(kIdle, false);  // a module on the serial line: no events, no clock
  EXPECT_EQ(enabledItems(), (QStringList{u"TB_RD"_s, u"TB_WR"_s, u"TB_Stop"_s, u"connectItem"_s,
                                         u"serverWindowItem"_s}));
  linkIs(kIdle, true);
  EXPECT_EQ(enabledItems().size(), devices.size());
}

TEST_F(KeyboardCommandsTest, ShortcutsRunTheCommands) {
  MainWindow &w = start();
  linkIs(kIdle, true);  // a panel on the line: every command is open
  QSignalSpy serverWindow(&w, &MainWindow::serverWindowRequested);
  for (auto key : {Qt::Key_F5, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9})
    QTest::keyClick(&w, key);
  QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
  QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(link.reads, 1);
  EXPECT_EQ(link.eventReads, 1);
  EXPECT_EQ(link.clockSets, 1);
  EXPECT_EQ(link.stops, 1);
  EXPECT_EQ(link.toggles, 1);
  EXPECT_EQ(serverWindow.count(), 1);

  // F6 asks first (nothing was read); the question answers to Alt+T, "Tak".
  QStringList buttons;
  EXPECT_TRUE(answerWithKeys([&] { w.toolbar()->write->trigger(); },
                             QKeySequence(Qt::AltModifier | Qt::Key_T), &buttons));
  EXPECT_EQ(buttons, (QStringList{u"&Tak"_s, u"&Nie"_s}));
  EXPECT_EQ(link.writes, 1);
  EXPECT_TRUE(answerWithKeys([&] { w.toolbar()->write->trigger(); },
                             QKeySequence(Qt::AltModifier | Qt::Key_N)));
  EXPECT_EQ(link.writes, 1);
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 5000));
  EXPECT_TRUE(answerWithKeys([&] { QTest::keyClick(&w, Qt::Key_F6); }, QKeySequence(Qt::AltModifier | Qt::Key_N)));
  EXPECT_EQ(link.writes, 1);
}

TEST_F(KeyboardCommandsTest, UnsavedQuestionAnswersToItsMnemonics) {
  QWidget owner;
  QtFileDialogs dialogs;
  QStringList buttons;
  FileDialogs::UnsavedAnswer answer{};
  const auto ask = [&] { answer = dialogs.askToSave(&owner, u"Zapisać?"_s); };
  ASSERT_TRUE(answerWithKeys(ask, QKeySequence(Qt::AltModifier | Qt::Key_N), &buttons));
  EXPECT_EQ(answer, FileDialogs::UnsavedAnswer::Discard);
  std::set<QChar> letters;
  for (const QString &b : buttons) letters.insert(mnemonicOf(b));
  EXPECT_EQ(letters.size(), 3u) << buttons.join(u' ').toStdString();
  EXPECT_FALSE(letters.count(QChar()));
  ASSERT_TRUE(answerWithKeys(ask, QKeySequence(Qt::AltModifier | Qt::Key_A)));
  EXPECT_EQ(answer, FileDialogs::UnsavedAnswer::Cancel);
}

TEST_F(KeyboardCommandsTest, F1OpensTheHelpAtThePageOnView) {
  MainWindow &w = start();
  QTest::keyClick(&w, Qt::Key_F1);
  auto *help = w.findChild<HelpWindow *>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->browser()->source().fragment(), u"opcje"_s);
  EXPECT_TRUE(help->browser()->toPlainText().contains(u"Opcje manipulatora"_s));

  // Every page has its part, and every part is in the help.
  for (int node = 0; node < kNodeCount; ++node) {
    const QUrl topic = HelpWindow::topicOf(node);
    help->browser()->setSource(topic);
    EXPECT_FALSE(help->browser()->toPlainText().isEmpty()) << node;
    if (topic.hasFragment()) {
      const QString html = help->browser()->toHtml();
      EXPECT_TRUE(html.contains(u"name=\"%1\""_s.arg(topic.fragment())) ||
                  html.contains(u"id=\"%1\""_s.arg(topic.fragment())))
          << node;
    }
  }
  help->browser()->setSource(HelpWindow::topicOf(-1));
  for (const QString &step : {u"Połącz"_s, u"Odczytaj"_s, u"Zmień"_s, u"Zapisz w urządzeniach"_s,
                              u"Zapisz plik"_s})
    EXPECT_TRUE(help->browser()->toPlainText().contains(step)) << step.toStdString();
}

}  // namespace
}  // namespace vr8::test

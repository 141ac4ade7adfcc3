// The program in English: every page of both devices, the menus, the toolbar
// and the questions leave no Polish text; and in Polish every text stays as
// the field maps and the pages have always had it.
#include "LanguageCheck.h"
#include "LanguageFixture.h"
#include "app/DeviceLink.h"
#include "app/HelpWindow.h"
#include "app/MainToolbar.h"
#include "app/MessagePrompts.h"
#include "app/NavigationNodes.h"
#include "app/NavigationTree.h"
#include "app/PageArea.h"
#include "app/SplashWindow.h"
#include "app/ProgramLanguage.h"
#include "binding/EditorPage.h"
#include "binding/FieldBinder.h"
#include "cid/CodeList.h"
#include "cid/MonitoringCodes.h"
#include "images/Field.h"
#include "images/LanguageResource.h"
#include "images/ShownTexts.h"
#include "panel/InputsTable.h"
#include "transport/PortSettingsDialog.h"
#include "tests/pages/Typing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextBrowser>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <gmock/gmock.h>

#include <set>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

class LanguageTest : public LanguageFixture {
protected:
  // Every page of both devices (service pages too), memory given so that
  // each shows its controls: the texts of each, by node.
  std::map<int, QStringList> everyPage() {
    giveDevicesMemory();
    MainWindow &w = open(true);
    w.show();
    std::map<int, QStringList> texts;
    for (const NavNodeInfo &info : NavigationNodes()) {
      w.tree()->selectNode(info.node);
      if (QWidget *page = w.pages()->shownPage()) texts[info.node] = shownTexts(*page);
    }
    return texts;
  }

  // What the window shows: every page (by node), the menus, the toolbar, the
  // status strips and the tree; and the port settings and the About window.
  std::map<QString, QStringList> everyScreen() {
    std::map<QString, QStringList> texts;
    for (auto &[node, pageTexts] : everyPage()) texts[u"node "_s + QString::number(node)] = pageTexts;
    texts[u"menus"_s] = menuTexts(*window->menuBar());
    texts[u"toolbar"_s] = shownTexts(*window->toolbar());
    for (const char *strip : {"panelStatusStrip", "moduleStatusStrip"})
      texts[QLatin1String(strip)] = shownTexts(*window->findChild<QWidget *>(QLatin1String(strip)));
    for (const NavNodeInfo &info : NavigationNodes())
      if (QTreeWidgetItem *item = window->tree()->item(info.node)) texts[u"tree"_s] << item->text(0);
    DeviceModel devices;
    DeviceLink deviceLink{devices};
    PortSettingsDialog ports(deviceLink.transports(), devices);
    texts[u"port settings"_s] = shownTexts(ports) << ports.windowTitle();
    SplashWindow about;  // "About" shows the splash window
    texts[u"about"_s] = shownTexts(about);
    return texts;
  }
};

TEST_F(LanguageTest, EnglishScreensLeaveNoPolish) {
  use(kEnglish);
  for (const auto &[where, texts] : everyScreen())
    EXPECT_THAT(polishAmong(texts), ::testing::IsEmpty()) << where.toStdString();
}

// Before anything is read or loaded every page says so, in English too.
TEST_F(LanguageTest, EnglishEmptyPagesLeaveNoPolish) {
  use(kEnglish);
  MainWindow &w = open(true);
  w.show();
  for (const NavNodeInfo &info : NavigationNodes()) {
    w.tree()->selectNode(info.node);
    if (QWidget *page = w.pages()->shownPage()) {
      EXPECT_THAT(polishAmong(shownTexts(*page)), ::testing::IsEmpty()) << "node " << info.node;
    }
  }
}

// The texts of the maps (captions, items, grid headers, node names) that a
// page shows must each have an entry in the English field catalogue, even
// where English writes them alike ("SMS", "NC"): so a caption without Polish
// letters cannot slip through untranslated.
TEST_F(LanguageTest, EveryMapTextAPageShowsHasAnEnglishEntry) {
  use(kPolish);
  std::set<QString> mapTexts;
  for (const Field &f : AllFields()) {
    mapTexts.insert(f.caption);
    for (const QString &item : f.items) mapTexts.insert(item);
  }
  for (const QString &header : InputGridHeaders()) mapTexts.insert(header);
  for (const NavNodeInfo &info : NavigationNodes()) mapTexts.insert(QString::fromUtf16(info.text));
  for (int g = 0; g < kCodeGridCount; ++g) {
    for (const QString &header : CodeGridLayoutOf(g).headers) mapTexts.insert(header);
    // The remote users' rows join the user's name (device data) to the mark
    // " (zdal.)", which is translated on its own.
    for (const QString &row : CodeRowLabels(g, Image{}))
      if (!row.contains(u"(zdal.)"_s)) mapTexts.insert(row);
  }
  QTranslator fields;
  ASSERT_TRUE(fields.load(u":/i18n/vr8q2_fields_en.qm"_s));
  QStringList shown;
  for (const auto &[node, texts] : everyPage()) shown << texts;
  for (const NavNodeInfo &info : NavigationNodes()) shown << QString::fromUtf16(info.text);
  QStringList missing;
  for (const QString &text : shown) {
    if (mapTexts.count(text) && fields.translate("Field", text.toUtf8().constData()).isNull() &&
        !missing.contains(text))
      missing << text;
  }
  EXPECT_THAT(missing, ::testing::IsEmpty()) << "MISSING\t" << missing.join(u"\nMISSING\t"_s).toStdString();
}

TEST_F(LanguageTest, EnglishQuestionsAnswerYesNo) {
  use(kEnglish);
  MessagePrompts prompts;
  QStringList texts;
  QTimer::singleShot(0, [&] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      texts = shownTexts(*box) << box->windowTitle();
      box->reject();
    }
  });
  prompts.ask(Prompts::Kind::Warning, u"Write?"_s, false);
  EXPECT_THAT(texts, ::testing::IsSupersetOf({u"Yes"_s, u"No"_s, u"Warning"_s}));
  EXPECT_THAT(polishAmong(texts), ::testing::IsEmpty());
}

// The unsaved-changes question and a box with Qt's own
// buttons: English throughout (no Polish catalogue of Qt's is loaded).
TEST_F(LanguageTest, QuestionsAndQtsOwnBoxesLeaveNoPolish) {
  use(kEnglish);
  const auto textsOfTheNextBox = [](QStringList &texts) {
    QTimer::singleShot(0, [&texts] {
      if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        texts = shownTexts(*box);
        box->reject();
      }
    });
  };
  QStringList unsaved, qtOwn;
  textsOfTheNextBox(unsaved);
  QtFileDialogs().askToSave(nullptr, u"Save?"_s);
  EXPECT_THAT(unsaved, ::testing::IsSupersetOf({u"Save"_s, u"Don't save"_s, u"Cancel"_s}));
  textsOfTheNextBox(qtOwn);
  QMessageBox::question(nullptr, u"Question"_s, u"Go on?"_s, QMessageBox::Yes | QMessageBox::Cancel);
  EXPECT_THAT(qtOwn, ::testing::IsSupersetOf({u"Yes"_s, u"Cancel"_s}));
  EXPECT_THAT(polishAmong(unsaved + qtOwn), ::testing::IsEmpty());
}

// F1 opens the English help at the page on view, in English.
TEST_F(LanguageTest, EnglishHelpPages) {
  use(kEnglish);
  MainWindow &w = open(false);
  w.tree()->selectNode(kNodeStations);
  HelpWindow *help = w.showHelp();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->browser()->source().fragment(), u"stacje"_s);
  const QString stations = help->browser()->toPlainText();
  EXPECT_TRUE(stations.contains(u"The module's monitoring stations"_s));
  help->browser()->setSource(HelpWindow::topicOf(-1));
  const QString firstSteps = help->browser()->toPlainText();
  EXPECT_TRUE(firstSteps.contains(u"First steps"_s));
  EXPECT_THAT(polishAmong((stations + u'\n' + firstSteps).split(u'\n')), ::testing::IsEmpty());
  help->close();
}

// In Polish a page shows each bound field under its map's caption, and the
// fixed texts as they always were.
TEST_F(LanguageTest, PolishPagesShowTheMapsCaptionsAndTheirFixedTexts) {
  use(kPolish);
  everyPage();
  int checked = 0;
  for (const NavNodeInfo &info : NavigationNodes()) {
    auto *page = qobject_cast<EditorPage *>(window->pages()->page(info.node));
    if (!page) continue;
    for (const QString &key : page->binder().boundKeys()) {
      const Field &field = RequireField(key);
      QWidget *control = page->binder().control(key);
      if (auto *box = qobject_cast<QCheckBox *>(control); box && !box->text().isEmpty()) {
        EXPECT_EQ(box->text(), field.caption) << key.toStdString();
        ++checked;
      } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        for (int i = 0; i < combo->count(); ++i) EXPECT_EQ(combo->itemText(i), field.items.value(i));
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 40);
  const QStringList menus = menuTexts(*window->menuBar());
  for (const QString &text : {u"Plik"_s, u"Otwórz"_s, u"Zapisz jako..."_s, u"Urządzenia"_s,
                              u"Odczytaj z urządzeń"_s, u"Ustaw zegar centrali"_s, u"Konfiguracja"_s,
                              u"Ust. fabryczne modułu REDE-Z2 Arev"_s, u"Pomoc"_s, u"O programie..."_s})
    EXPECT_TRUE(menus.contains(text)) << text.toStdString();
  QStringList tree;
  for (const NavNodeInfo &info : NavigationNodes())
    if (QTreeWidgetItem *item = window->tree()->item(info.node)) tree << item->text(0);
  EXPECT_EQ(tree, (QStringList{u"VR-8 P Vuda"_s, u"Opcje"_s, u"Wejścia"_s, u"Wyjścia"_s, u"Monitorowanie"_s,
                               u"Zdarzenia"_s, u"REDE-Z2 Arev"_s, u"Telefon GSM"_s, u"Stacje Monitorujące"_s,
                               u"Powiadamianie SMS"_s, u" Sterowanie SMS"_s, u"Zdalna aktualizacja"_s,
                               u"TESTY"_s, u"VR8+"_s, u"Q2+"_s, u"log"_s}));
}

// The same walk in Polish: no English word reaches the installer, but for
// the device's own terms (allowedEnglish says which, and why).
TEST_F(LanguageTest, PolishScreensLeaveNoEnglish) {
  use(kPolish);
  for (const auto &[where, texts] : everyScreen())
    EXPECT_THAT(englishAmong(texts), ::testing::IsEmpty()) << where.toStdString();
  QStringList qtOwn;
  QTimer::singleShot(0, [&qtOwn] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      qtOwn = shownTexts(*box);
      box->reject();
    }
  });
  QMessageBox::question(nullptr, u"Pytanie"_s, u"Dalej?"_s, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_THAT(qtOwn, ::testing::IsSupersetOf({u"Tak"_s, u"Nie"_s, u"Anuluj"_s}));
}

// Every text the Polish pages (blank memory), the menus and the tree show,
// against the record in tests/app/data/polish-texts.txt: a Polish text changes
// only when meant to. VR8Q2_RECORD_TEXTS=1 writes the record anew, and its
// diff shows what changed.
TEST_F(LanguageTest, PolishTextsAreThoseRecorded) {
  use(kPolish);
  QStringList lines;
  const auto add = [&lines](const QString &where, QString text) {
    const QString line = where + u'\t' + text.replace(u'\n', u"\\n"_s);
    if (!lines.contains(line)) lines << line;  // each text once per place
  };
  for (const auto &[node, texts] : everyPage())
    for (const QString &text : texts) add(QString::number(node), text);
  for (const QString &text : menuTexts(*window->menuBar())) add(u"menu"_s, text);
  for (const NavNodeInfo &info : NavigationNodes())
    if (QTreeWidgetItem *item = window->tree()->item(info.node)) add(u"tree"_s, item->text(0));

  QFile record(QStringLiteral(VR8Q2_SOURCE_DIR "/tests/app/data/polish-texts.txt"));
  if (qEnvironmentVariableIsSet("VR8Q2_RECORD_TEXTS")) {
    ASSERT_TRUE(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
    record.write((lines.join(u'\n') + u'\n').toUtf8());
    GTEST_SKIP() << "recorded " << lines.size() << " texts";
  }
  ASSERT_TRUE(record.open(QIODevice::ReadOnly)) << record.fileName().toStdString();
  const QStringList recorded = QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
  QStringList gone, added;
  for (const QString &line : recorded)
    if (!lines.contains(line)) gone << line;
  for (const QString &line : lines)
    if (!recorded.contains(line)) added << line;
  EXPECT_TRUE(gone.isEmpty() && added.isEmpty())
      << "no longer shown:\n" << gone.join(u'\n').toStdString() << "\nnewly shown:\n" << added.join(u'\n').toStdString();
}

TEST_F(LanguageTest, TheLanguageResourceHeadsTheInputGridAndPicksTheCodeFile) {
  use(kEnglish);
  EXPECT_EQ(LanguageResource(), u"EN"_s);
  const QStringList english = InputGridHeadersFor(LanguageResource());
  EXPECT_EQ(english.mid(6, 4), (QStringList{u"A3"_s, u"AE"_s, u"BE"_s, u"P"_s}));
  giveDevicesMemory();
  MainWindow &w = open(false);
  w.tree()->selectNode(kNodeInputs);
  const auto *grid = w.pages()->shownPage()->findChild<QAbstractItemView *>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->model()->headerData(7, Qt::Horizontal).toString(), u"AE"_s);
  EXPECT_EQ(grid->model()->headerData(8, Qt::Horizontal).toString(), u"BE"_s);

  use(kPolish);
  EXPECT_EQ(LanguageResource(), u"PL"_s);
  EXPECT_EQ(InputGridHeadersFor(LanguageResource()).mid(7, 2), (QStringList{u"AW"_s, u"BW"_s}));
  // The field keys and captions keep the Polish headers whatever the language.
  EXPECT_NE(FindField(u"panel.input1.aw"_s), nullptr);
}

// What a codec writes in Polish reads in English on an English page: the
// test period's words, the inputs' types and the entry time's unit; and what
// is typed over the English test period is stored as the Polish page stores
// the same keys.
TEST_F(LanguageTest, EnglishPagesShowTheDevicesValuesInEnglish) {
  use(kEnglish);
  giveDevicesMemory();
  MainWindow &w = openActive();
  w.tree()->selectNode(kNodeMonitoring);
  auto *page = qobject_cast<EditorPage *>(w.pages()->shownPage());
  ASSERT_NE(page, nullptr);
  const Field &period = RequireField(u"panel.monitoring.testperiod"_s);
  const FieldPlace place = findPlace(*page, period.key);
  EXPECT_EQ(typedText(place.control), u"00 days 00 h 00 min."_s);
  EXPECT_EQ(enterText(place, u"010203"_s, Entry::TypeOver), u"01 days 02 h 03 min."_s);
  EXPECT_EQ(ShowField(model, period), u"01 dni 02 godz. 03 min."_s);
  EXPECT_EQ(typedText(place.control), u"01 days 02 h 03 min."_s);

  w.tree()->selectNode(kNodeInputs);
  const auto *grid = w.pages()->shownPage()->findChild<QAbstractItemView *>();
  ASSERT_NE(grid, nullptr);
  const QAbstractItemModel &inputs = *grid->model();
  EXPECT_EQ(inputs.index(0, kLineTypeColumn).data().toString(), u"0: No detector"_s);
  EXPECT_EQ(inputs.index(0, kReactionColumn).data().toString(), u"0: Entry/Exit"_s);
  EXPECT_EQ(inputs.index(0, kEntryTimeColumn).data().toString(), u"0 s"_s);
  EXPECT_THAT(inputs.index(0, kReactionColumn).data(Qt::ToolTipRole).toString().split(u'\n'),
              ::testing::Contains(u"4: 24H PANIC"_s));
  EXPECT_THAT(polishAmong({inputs.index(0, 7).data(Qt::ToolTipRole).toString()}), ::testing::IsEmpty());

  // A refusal names the setting and says why in English; nothing is stored.
  const Image before = model.PanelImage;
  auto *inputsPage = qobject_cast<EditorPage *>(w.pages()->shownPage());
  enterText(findPlace(*inputsPage, u"panel.input1.reaction"_s), u"11"_s, Entry::TypeOver);
  const QString said = w.statusBar()->currentMessage();
  EXPECT_TRUE(said.endsWith(u"\"11\" is not a value the cell takes"_s)) << said.toStdString();
  EXPECT_THAT(polishAmong({said}), ::testing::IsEmpty());
  EXPECT_EQ(model.PanelImage, before);
}

// What the installer named stays as named: an input or a user called by
// words the catalogue knows (a key switch input "Kasowanie alarmu", sixteen
// letters, so no blank pads it) is not translated in the code grids' row
// labels, while their fixed parts and the remote mark are.
TEST_F(LanguageTest, NamesInTheCodeGridsStayAsTyped) {
  use(kEnglish);
  giveDevicesMemory();
  StoreField(model, RequireField(u"panel.input1.name"_s), u"Kasowanie alarmu"_s);
  StoreField(model, RequireField(u"panel.user1.name"_s), u"Test monitoringu"_s);
  MainWindow &w = open(false);
  w.tree()->selectNode(kNodeMonitoring);
  QStringList shown;
  for (const QAbstractItemView *view : w.pages()->shownPage()->findChildren<QAbstractItemView *>())
    for (int r = 0; r < view->model()->rowCount(); ++r) shown << view->model()->index(r, 0).data().toString();
  shown.removeDuplicates();
  EXPECT_TRUE(shown.contains(u"1: Kasowanie alarmu"_s)) << shown.join(u'|').toStdString();
  EXPECT_TRUE(shown.contains(u"U1: Test monitoringu"_s));
  EXPECT_TRUE(shown.contains(u"U1: Test monitoringu (remote)"_s));
  EXPECT_TRUE(shown.contains(u"PANIC alarm"_s));
}

// The undo items, the refusals and the compare dialog name a setting by its
// caption: every field's, grid cells' included, reads English, whole or by
// its parts.
TEST_F(LanguageTest, EveryFieldsCaptionReadsEnglish) {
  use(kEnglish);
  QStringList captions;
  for (const Field &f : AllFields()) captions << PlainCaption(ShownText(f.caption));
  const QStringList polish = polishAmong(captions);
  EXPECT_THAT(polish, ::testing::IsEmpty()) << polish.join(u'\n').toStdString();
}

// A masked value keeps what was typed into its slots, blanks included, and
// takes the other language's words; a value that does not fit its mask, and
// a mask without words, pass as they are.
TEST_F(LanguageTest, MaskedValuesMoveBetweenTheLanguagesSlotForSlot) {
  use(kEnglish);
  const Field &period = RequireField(u"panel.monitoring.testperiod"_s);
  const struct {
    QString polish, english;
  } cases[] = {
      {u"01 dni 02 godz. 03 min."_s, u"01 days 02 h 03 min."_s},
      {u" 1 dni    godz.  3 min."_s, u" 1 days    h  3 min."_s},
      {u"123456"_s, u"123456"_s},
      {u"01 dni 02 godz."_s, u"01 dni 02 godz."_s},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(ShownValue(period, c.polish), c.english);
    EXPECT_EQ(StoredValue(period, c.english), c.polish);
  }
  const Field &time = RequireField(u"panel.monitoring.testtime"_s);
  EXPECT_EQ(ShownValue(time, u"12:30"_s), u"12:30"_s);
}

TEST(ProgramLanguage, CommandLineThenStoredChoiceThenSystemLocale) {
  const QLocale polish(QLocale::Polish), german(QLocale::German), english(QLocale::English);
  EXPECT_EQ(ChooseLanguage(u"en"_s, u"pl"_s, polish), kEnglish);
  EXPECT_EQ(ChooseLanguage(u""_s, u"en"_s, polish), kEnglish);
  EXPECT_EQ(ChooseLanguage(u""_s, u"pl"_s, english), kPolish);
  EXPECT_EQ(ChooseLanguage(u""_s, u""_s, polish), kPolish);
  EXPECT_EQ(ChooseLanguage(u""_s, u""_s, german), kEnglish);
  EXPECT_EQ(ChooseLanguage(u""_s, u"fr"_s, polish), kPolish);  // a damaged setting is ignored
}

TEST_F(LanguageTest, TheMenuStoresTheChoiceForTheNextStart) {
  MainWindow &w = open(false);
  auto *english = w.findChild<QAction *>(u"englishItem"_s);
  ASSERT_NE(english, nullptr);
  EXPECT_FALSE(english->isChecked());  // Polish runs
  english->trigger();
  EXPECT_EQ(StoredLanguage(), kEnglish);
  EXPECT_EQ(LanguageResource(), u"PL"_s);  // until the next start
  w.findChild<QAction *>(u"polishItem"_s)->trigger();
  EXPECT_EQ(StoredLanguage(), kPolish);
}

}  // namespace
}  // namespace vr8::test

// The event page, the status strips, the link's messages, the code browser,
// the TCP/IP server window and the log page in English leave no Polish; in
// Polish they read as they always have.
#include "LanguageCheck.h"
#include "LanguageFixture.h"
#include "app/DeviceLink.h"
#include "app/NavigationNodes.h"
#include "app/NavigationTree.h"
#include "app/ProgramLanguage.h"
#include "cid/CidBrowser.h"
#include "cid/MonitoringCodes.h"
#include "events/EventsPage.h"
#include "events/StatusStripWidget.h"
#include "link/LinkLogPage.h"
#include "link/LinkTexts.h"
#include "tests/events/EventTestSupport.h"
#include "transport/LinkTransports.h"
#include "transport/TcpServerWindow.h"

#include <QListWidget>
#include <QStatusBar>
#include <gmock/gmock.h>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

// A panel status record: name, state bits, both trouble bytes.
QByteArray PanelRecord(quint8 state, quint8 first, quint8 second) {
  QByteArray record(36, '\0');
  record[0] = 1;
  record.replace(12, 21, QByteArray("VR-8 Office").leftJustified(21, ' '));
  record[33] = char(state);
  record[34] = char(first);
  record[35] = char(second);
  return record;
}

// A module status text of the Q2 module, with its GSM byte.
QByteArray ModuleStatusText(quint8 gsm) {
  QByteArray status = QByteArray("\xCB\x02\x00\x01\x15\x05\x07\x01", 8) + QByteArray(24, '1');
  status[11] = char(gsm);
  status[12] = char(184);
  return status;
}

class EventTextsTest : public LanguageFixture {
protected:
  // Every kind of record the panel keeps, starting and ending, from inputs,
  // the keypad, users, user A, the service and the entry; the names (device
  // data) are plain ASCII so that they cannot pass for Polish.
  void writeEventLog() {
    giveDevicesMemory();
    for (int n = 1; n <= kInputCount; ++n) StoreName(model.PanelImage, kInputNames, n, u"Door %1"_s.arg(n));
    for (int n = 1; n <= 6; ++n) StoreName(model.PanelImage, kUserNames, n, u"User %1"_s.arg(n));
    std::vector<EventRecord> records;
    const auto add = [&](int eventClass, int code, std::initializer_list<int> sources) {
      for (bool restore : {false, true})
        for (int source : sources) records.push_back(MakeRecord(eventClass, code, restore, source));
    };
    for (int code = 0; code < 8; ++code) {
      add(0, code, {1, 6});
      add(1, code, {2, 6, 7, 8});
      add(3, code, {4, 6, 7});
    }
    for (int code = 0; code < 32; ++code)
      if (code != 14 && code != 22 && code != 30) add(2, code, {code == 6 ? 7 : code >> 3});
    ASSERT_LT(records.size(), size_t(kEventSlotCount));
    for (size_t slot = 0; slot < records.size(); ++slot)
      for (int i = 0; i < kEventRecordSize; ++i)
        model.PanelImage[kEventLog + int(slot) * kEventRecordSize + i] = records[slot].bytes[size_t(i)];
  }

  EventsPage &eventsPage() {
    writeEventLog();
    MainWindow &w = open(true);
    w.show();
    w.tree()->selectNode(kNodeEvents);
    auto *page = w.findChild<EventsPage *>();
    EXPECT_NE(page, nullptr);
    return *page;
  }

  // What the page shows: headings and every row's date, time and description.
  static QStringList pageTexts(EventsPage &page) {
    QStringList texts = shownTexts(page);
    const EventTableModel &rows = *page.eventModel();
    for (int r = 0; r < rows.eventCount(); ++r)
      for (int c : {EventTableModel::kDate, EventTableModel::kTime, EventTableModel::kText})
        texts << rows.index(r, c).data().toString();
    return texts;
  }

  // The strips' texts for every state bit and with every trouble.
  QStringList stripTexts() {
    if (!window) open(false);
    QStringList texts;
    PanelStatusStrip &panel = *window->panelStrip();
    ModuleStatusStrip &module = *window->moduleStrip();
    texts << panel.text() << module.text();  // not connected
    for (int bit = 0; bit < 8; ++bit) {
      panel.ShowPanelStatus(PanelRecord(quint8(1 << bit), 0xFF, 0xFF));
      texts << shownTexts(panel) << panel.warningIcon()->hint();
    }
    for (quint8 gsm : {quint8(0x8F), quint8(0xC0), quint8(0x23)}) {
      module.ShowModuleStatus(ModuleStatusText(gsm));
      texts << shownTexts(module) << module.warningIcon()->hint();
    }
    return texts;
  }
};

TEST_F(EventTextsTest, EnglishEventPageAndStatusStripsLeaveNoPolish) {
  use(kEnglish);
  EventsPage &page = eventsPage();
  const QStringList texts = pageTexts(page);
  EXPECT_THAT(polishAmong(texts), ::testing::IsEmpty());
  const auto pad = [](const QString &text) { return text.leftJustified(29); };
  EXPECT_THAT(texts, ::testing::IsSupersetOf({
                         u"Date"_s, u"Time"_s, u"Events"_s,
                         pad(u"Burglary line alarm"_s) + u"- I1: "_s + LoadName(model.PanelImage, kInputNames, 1),
                         pad(u"Alarm reset"_s) + u"- input"_s,
                         pad(u"Disarming"_s) + u"- U : Service"_s,
                         pad(u"Loud panic alarm"_s) + u"- from keypad"_s,
                         u"* CODE: 10/13 * "_s,
                         u"EVENT MEMORY DISCONTINUITY "_s,
                     }));
  EXPECT_THAT(polishAmong(stripTexts()), ::testing::IsEmpty());
}

TEST_F(EventTextsTest, EnglishLinkMessagesCodeBrowserServerWindowAndLogPageLeaveNoPolish) {
  use(kEnglish);
  QStringList messages;
  for (const char *text : {kTextConnectionWith, kTextUnsupportedVersion, kTextUnsupportedType,
                           kTextWrongIdentifier, kTextVersion, kTextWriteAll, kTextFactoryResetQuestion,
                           kTextFactoryResetWarning, kTextFactoryResetDone, kTextEventsWaiting, kTextReleased})
    messages << LinkText(text).split(u'\r', Qt::SkipEmptyParts);
  EXPECT_THAT(polishAmong(messages), ::testing::IsEmpty());

  // The browser with a code of each kind of number field picked in turn; the
  // codes' descriptions are the code file's (device data), not looked at.
  CodeList codes;
  for (const char *line : {"1,130,0,1,Burglary", "1,301,0,5,AC loss", "1,401,0,3,Open by user",
                           "1,407,0,2,Remote open", "1,333,0,4,Module trouble"})
    codes << *CodeListEntry(QString::fromUtf8(line));
  CidBrowser browser(codes);
  browser.setCaptionText(u"Code no. 4"_s);
  browser.show();
  QStringList browserTexts = shownTexts(browser) << browser.windowTitle();
  for (int row = 0; row < browser.codes()->count(); ++row) {
    browser.codes()->setCurrentRow(row);
    browserTexts << shownTexts(browser);
  }
  EXPECT_THAT(polishAmong(browserTexts), ::testing::IsEmpty());
  EXPECT_THAT(browserTexts, ::testing::IsSupersetOf({u"Group"_s, u"All"_s, u"Partition"_s, u"User"_s}));

  DeviceModel devices;
  DeviceLink deviceLink{devices};
  TcpServerWindow server(deviceLink.transports().server());
  server.show();
  EXPECT_THAT(polishAmong(shownTexts(server) << server.windowTitle() << server.statusBar()->currentMessage()),
              ::testing::IsEmpty());

  // The log page's buttons; its lines are protocol traces, the same in both languages.
  LinkLogPage log(*deviceLink.sequencer(), devices);
  EXPECT_THAT(polishAmong(shownTexts(log)), ::testing::IsEmpty());
  // The remote users' rows of the monitoring codes carry an English mark.
  EXPECT_EQ(CodeRowLabels(kUserCodesGrid, Image{})[6], u"U1:  (remote)"_s);
}

TEST_F(EventTextsTest, PolishEventPageAndStripsReadAsAlways) {
  use(kPolish);
  EventsPage &page = eventsPage();
  const EventTableModel &rows = *page.eventModel();
  // The kind letter has a column of its own: 29 characters of description are left of a suffix.
  const auto pad = [](const char *text) { return QString::fromUtf8(text).leftJustified(29); };
  const auto input = [this](int n) { return u"- W%1: "_s.arg(n) + LoadName(model.PanelImage, kInputNames, n); };
  // The newest event first: the log was written oldest first from slot 0.
  QStringList shown;
  for (int r = 0; r < rows.eventCount(); ++r) shown << rows.index(r, EventTableModel::kText).data().toString();
  EXPECT_THAT(shown, ::testing::IsSupersetOf({
                         pad("Alarm z linii włamaniowej") + input(1),
                         pad("Alarm z linii włamaniowej") + u"- z manipulatora"_s,
                         pad("Wyłączenie czuwania") + u"- U : Serwis"_s,
                         pad("Skasowanie alarmu") + u"- wejście"_s,
                         pad("Zablokowanie linii") + input(4),
                         u"Problemy z monitorowaniem "_s,
                         u"Monit. GPRS OK."_s,
                         u"* KOD: 10/13 * "_s,
                         u"NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ "_s,
                     }));
  for (int c : {EventTableModel::kDate, EventTableModel::kTime, EventTableModel::kText})
    EXPECT_EQ(rows.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(),
              (QStringList{u"Data"_s, u"Czas"_s, u"Zdarzenia"_s}[c - EventTableModel::kDate]));
  const QStringList strips = stripTexts();
  EXPECT_THAT(strips, ::testing::IsSupersetOf({u"VR-8 P Vuda nie połączono"_s, u"REDE-Z2 Arev nie połączono"_s,
                                                u"Czuwa"_s, u"Tryb serwisowy"_s}));
  const auto anyStartsWith = [&strips](const QString &start) {
    return std::any_of(strips.begin(), strips.end(), [&](const QString &t) { return t.startsWith(start); });
  };
  EXPECT_TRUE(anyStartsWith(u"Awaria: \r - Brak zas. AC\r - Brak GPRS\r - Nienal. akumulator"_s));
  EXPECT_TRUE(anyStartsWith(u"Awaria GSM: \r - Brak karty SIM\r - Potrzebny kod PUK"_s));
  EXPECT_TRUE(anyStartsWith(u"Q2+ wersja: 2.01"_s));
  EXPECT_EQ(CodeRowLabels(kUserCodesGrid, Image{})[6], u"U1:  (zdal.)"_s);
}

}  // namespace
}  // namespace vr8::test

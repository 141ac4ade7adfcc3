#include "report/ConfigReport.h"
#include "report/ReportRows.h"
#include "tests/e2e/E2eSupport.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>


using namespace vr8;

namespace {

void store(DeviceModel &m, const char *key, const QString &value) {
  const Field *f = FindField(QLatin1String(key));
  ASSERT_NE(f, nullptr) << key;
  ASSERT_EQ(StoreField(m, *f, value), "") << key;
}

// A small installation: one SMS event in slot 3, one telephone (U2), two
// users, secrets of every kind, all of it what the devices hold.
DeviceModel installation() {
  DeviceModel m;
  // Blank slots as the pages leave them when their text is deleted.
  for (const Field &f : AllFields())
    if (QRegularExpression(QStringLiteral(R"(phone|smsevent\d+\.code|smscontrol|user\d\.|usera)"))
            .match(f.key).hasMatch())
      StoreField(m, f, QString());
  const std::pair<const char *, const char *> values[] = {
      {"panel.user1.name", "Jan Kowalski"}, {"panel.user1.password", "4711"},
      {"panel.usera.password", "1938"},     {"panel.service.password", "6502"},
      {"panel.options.quickarm", "1"},      {"module.gsm.pin", "2468"},
      {"module.gprs.password", "tajneGPRS"}, {"module.station1.gprskey", "97531"},
      {"module.phone.u2", "+48600111222"},  {"module.smsevent3.code", "130"},
      {"module.smsevent3.text", "Wlamanie"}, {"module.smsevent3.u2", "1"},
  };
  for (const auto &[key, value] : values) store(m, key, QString::fromUtf8(value));
  m.PanelBaseline = m.PanelImage;
  m.ModuleBaseline = m.ModuleImage;
  return m;
}

// Every slot filled with something: arbitrary bytes.
DeviceModel everythingSet(unsigned seed) { return test::RandomMemory(seed); }

const ReportTable *findTable(const std::vector<ReportPage> &pages, const QString &title) {
  for (const ReportPage &page : pages)
    for (const ReportTable &table : page.tables)
      if (table.title == title) return &table;
  return nullptr;
}

QStringList labels(const ReportTable &table) {
  QStringList all;
  for (const ReportRow &row : table.rows) all << row.label;
  return all;
}

// The value of the page's setting labelled `label`.
QString settingValue(const std::vector<ReportPage> &pages, const QString &label) {
  for (const ReportPage &page : pages)
    for (const ReportTable &table : page.tables)
      for (const ReportRow &row : table.rows)
        if (table.title.isEmpty() && row.label == label) return row.cells.at(0).value;
  return QStringLiteral("(no such row)");
}

}  // namespace

// Whatever the memory holds, every row has a label and a value per column,
// and no two rows of a page read alike (a station's, an output's and an
// input's settings carry its number).
TEST(ReportRows, EveryRowIsLabelledAndNoTwoRowsOfAPageReadAlike) {
  for (const DeviceModel &m : {installation(), everythingSet(1), everythingSet(2), DeviceModel()}) {
    for (const ReportPage &page : BuildReport(m, {})) {
      QSet<QString> seen;
      for (const ReportTable &table : page.tables) {
        ASSERT_GE(table.headers.size(), 2);
        for (const ReportRow &row : table.rows) {
          EXPECT_FALSE(row.label.isEmpty()) << page.name.toStdString();
          EXPECT_EQ(int(row.cells.size()), table.headers.size() - 1) << row.label.toStdString();
          const QString reads = table.title + u'/' + row.label;
          EXPECT_FALSE(seen.contains(reads)) << page.name.toStdString() << ": " << reads.toStdString();
          seen.insert(reads);
        }
      }
    }
  }
  const std::vector<ReportPage> pages = BuildReport(everythingSet(1), {});
  // The rows that read alike before they were labelled.
  for (const char *label : {"Stacja 1: Klucz GPRS", "Stacja 2: Klucz GPRS", "Wyjście 2: Opóźnienie sygn.",
                            "Wyjście 3: Opóźnienie sygn.", "Stacja 2: Format transmisji"})
    EXPECT_NE(settingValue(pages, QString::fromUtf8(label)), QStringLiteral("(no such row)")) << label;
}

TEST(ReportRows, EmptySlotsAreLeftOutAndFixedOnesStay) {
  const std::vector<ReportPage> pages = BuildReport(installation(), {});
  const ReportTable *events = findTable(pages, QStringLiteral("Zdarzenia SMS"));
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(labels(*events), QStringList{QStringLiteral("3")});
  // The recipients are the grid's marks, the text as typed.
  EXPECT_EQ(events->headers.indexOf(QStringLiteral("U2")), 5);
  EXPECT_EQ(events->rows[0].cells[4].value, QStringLiteral("X"));
  EXPECT_EQ(events->rows[0].cells[3].value, QString());
  EXPECT_EQ(events->rows[0].cells.back().value, QStringLiteral("Wlamanie"));

  const ReportTable *phones = findTable(pages, QStringLiteral("Telefony do powiadamiania"));
  ASSERT_NE(phones, nullptr);
  EXPECT_EQ(labels(*phones), QStringList{QStringLiteral("U2")});

  const ReportTable *users = findTable(pages, QStringLiteral("Użytkownicy i hasła"));
  ASSERT_NE(users, nullptr);
  EXPECT_EQ(labels(*users), (QStringList{QStringLiteral("A"), QStringLiteral("U1"), QStringLiteral("S")}));
  // No code set: no code table at all; SMS commands without text: no row.
  EXPECT_EQ(findTable(pages, QStringLiteral("Kody zdarzeń wejść")), nullptr);
  EXPECT_EQ(settingValue(pages, QStringLiteral("Załącz czuwanie")), QStringLiteral("(no such row)"));
  // Inputs, outputs and stations are there whatever they hold.
  EXPECT_EQ(labels(*findTable(pages, QStringLiteral("Wejścia"))).size(), 5);
  EXPECT_EQ(settingValue(pages, QStringLiteral("Stacja 2: Nr telefonu (SMS)")), QString());
}

TEST(ReportRows, ValuesReadAsThePagesShowThem) {
  DeviceModel m = installation();
  store(m, "panel.options.dialling", QStringLiteral("1"));
  const std::vector<ReportPage> pages = BuildReport(m, {});
  EXPECT_EQ(settingValue(pages, QStringLiteral("Szybkie uzbrajanie")), QStringLiteral("tak"));
  EXPECT_EQ(settingValue(pages, QStringLiteral("Cichy alarm NAPAD")), QStringLiteral("nie"));
  const Field &dialling = *FindField(QStringLiteral("panel.options.dialling"));
  EXPECT_EQ(settingValue(pages, dialling.caption), dialling.items.at(1));
}

TEST(ReportRows, SecretsAreMaskedUnlessShown) {
  const DeviceModel m = installation();
  const QString secrets[] = {QStringLiteral("4711"), QStringLiteral("1938"), QStringLiteral("6502"),
                             QStringLiteral("2468"), QStringLiteral("tajneGPRS"), QStringLiteral("97531")};
  const QDateTime when(QDate(2024, 5, 1), QTime(12, 0));
  const QString masked = ConfigurationReportHtml(m, QStringLiteral("site.r8j"), when);
  const QString shown = ConfigurationReportHtml(m, QStringLiteral("site.r8j"), when, {true});
  for (const QString &secret : secrets) {
    EXPECT_FALSE(masked.contains(secret)) << secret.toStdString();
    EXPECT_TRUE(shown.contains(secret)) << secret.toStdString();
  }
  EXPECT_TRUE(masked.contains(QString::fromUtf16(kMaskedSecret)));
  EXPECT_FALSE(shown.contains(QString::fromUtf16(kMaskedSecret)));
  // A secret never set reads as not set, not as a mask.
  const std::vector<ReportPage> pages = BuildReport(m, {});
  EXPECT_EQ(settingValue(pages, QStringLiteral("Stacja 1: Klucz GPRS")), QString::fromUtf16(kMaskedSecret));
  EXPECT_EQ(settingValue(pages, QStringLiteral("Stacja 2: Klucz GPRS")), QString());
  // A pending secret hides both its values.
  DeviceModel edited = m;
  store(edited, "module.gsm.pin", QStringLiteral("1357"));
  const QString html = ConfigurationReportHtml(edited, {}, when);
  EXPECT_FALSE(html.contains(QStringLiteral("1357")) || html.contains(QStringLiteral("2468")));
  EXPECT_TRUE(html.contains(QStringLiteral("w urządzeniu: ") + QString::fromUtf16(kMaskedSecret)));
}

TEST(ReportRows, NoInternalKeyReachesTheReport) {
  const QString html = ConfigurationReportHtml(everythingSet(3), {}, QDateTime::currentDateTime(), {true});
  for (const Field &f : AllFields()) EXPECT_FALSE(html.contains(f.key)) << f.key.toStdString();
  EXPECT_FALSE(html.contains(QStringLiteral("Klucz</th>")));
}

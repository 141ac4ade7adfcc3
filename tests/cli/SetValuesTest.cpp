// `set` takes a value only when the device holds it as given, or says what it
// stored: characters a text or a number cannot hold are refused with their
// place, and a value held in another form is reported on stderr.
#include "images/ConfigFile.h"
#include "images/Field.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vr8;
using test::RunCli;
using namespace Qt::StringLiterals;

namespace {

QByteArray fileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first field of the table stored by `codec` in a grid cell, or in any control.
QString firstKeyOf(const char *codecName, Control control) {
  for (const Field &f : AllFields())
    if (qstrcmp(f.codec->name, codecName) == 0 && f.control == control) return f.key;
  ADD_FAILURE() << "no field of " << codecName;
  return {};
}

// A configuration whose fields hold ordinary values, so each kind of field can take a change.
QString siteFile(const test::TempDir &dir) {
  DeviceModel m;
  EXPECT_EQ(StoreField(m, *FindField("module.gprs.apn"), "internet"), "");
  m.PanelBaseline = m.PanelImage;
  m.ModuleBaseline = m.ModuleImage;
  const QString path = dir.path("site.r8j");
  EXPECT_TRUE(SaveImages(m, path));
  return path;
}

TEST(CliSetRefusals, ACharacterTheFieldCannotHoldIsNamedWithItsPlaceAndTheFileStaysAsItWas) {
  test::TempDir dir;
  const QString path = siteFile(dir);
  const QByteArray before = fileBytes(path);
  const struct Case {
    QString key, value;  // the value as typed on the command line (escapes allowed)
    QString named;       // how the message names the first character it cannot hold
    int place;
  } cases[] = {
      // Module texts: Windows-1250 without control characters.
      {"module.gprs.apn", u"internet😀.pl"_s, "U+1F600", 9},
      {"module.gprs.user", u"用户"_s, "U+7528", 1},
      {"module.update.server", "serwer\\x01.pl", "U+0001", 7},
      {"module.station1.address", "10.0.0.1\\r", "U+000D", 9},
      {"module.gsm.ussd", "*100#\\x7F", "U+007F", 6},
      {"module.station1.gprskey", u"Ωmega123"_s, "U+03A9", 1},
      {"module.station2.key", "klucz\\tA", "U+0009", 6},
      {"module.module.id", u"ID\u0085"_s, "U+0085", 3},
      // Grid texts, the same.
      {"module.smsevent1.text", "Alarm\\nStrefa 2", "U+000A", 6},
      {"module.smscontrol1.text", u"włącz ☎"_s, "U+260E", 7},
      // Module telephone numbers: 0-9 # * +.
      {"module.station1.phone", "+48 60O 123 456", "U+0020", 4},
      {"module.gsm.smscentre", "+48601x00100", "U+0078", 7},
      {firstKeyOf("mphone", Control::GridCell), u"ab😀cd"_s, "U+0061", 1},
      // Panel telephone numbers: what the panel dials.
      {"panel.downloading.computerphone", "+48600123456", "U+002B", 1},
      {"panel.station1.phone", u"600１"_s, "U+FF11", 4},
      // Panel texts, the identifier and the code cells.
      {"panel.input1.name", u"Wejście😀"_s, "U+1F600", 8},
      {"panel.monitoring.panelid", "12#4", "U+0023", 3},
      {firstKeyOf("code", Control::GridCell), "*1", "U+002A", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE((c.key + u'=' + c.value).toStdString());
    const auto r = RunCli({"set", path, c.key + u'=' + c.value});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(c.key)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.named)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("na pozycji %1 ").arg(c.place))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("pole przyjmuje"))) << r.err.toStdString();
    EXPECT_EQ(fileBytes(path), before);
  }
}

TEST(CliSetRefusals, WhatTheDeviceHoldsIsTakenAsGivenAndSaysNothing) {
  test::TempDir dir;
  const QString path = siteFile(dir);
  const struct {
    QString key, value;
  } cases[] = {
      {"module.gprs.apn", u"internet.pl"_s},
      {"module.gprs.user", u"Łódź żółć"_s},  // Windows-1250 holds Polish letters
      {"module.smsevent1.text", u"Pożar w kuchni"_s},
      {"module.station1.phone", "+48601234567"},
      {"module.gsm.smscentre", "*#0123"},
      {"panel.station1.phone", "0600*12#a"},
      {"panel.monitoring.panelid", "12AB"},
      {firstKeyOf("code", Control::GridCell), "1F"},
      {"panel.input1.name", u"Wejście główne 1"_s},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.key.toStdString());
    const auto r = RunCli({"set", path, c.key + u'=' + c.value});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err.toStdString(), "");
    EXPECT_EQ(RunCli({"show", path, c.key}).out.toStdString(),
              (c.key + " = " + c.value + " *\n").toStdString());
  }
}

TEST(CliSetStoredAs, AValueHeldInAnotherFormIsTakenAndWhatWasStoredIsPrinted) {
  test::TempDir dir;
  const QString path = siteFile(dir);
  const struct {
    QString key, value, stored;
  } cases[] = {
      {"panel.output1.alarmtime", "1500", "1020"},               // clamped to the longest time
      {"panel.output1.alarmtime", "1001", "1000"},               // rounded to 4 s
      {"module.station1.gprskey", " ab ", "ab"},                 // trimmed and padded
      {"module.smsevent1.code", "12", "\"\" (puste)"},           // too short: no event
      {"module.station1.port", " 0080", "80"},
      {"panel.input1.name", u"Wejście"_s, u"\"Wejście         \""_s},  // padded with blanks
  };
  for (const auto &c : cases) {
    SCOPED_TRACE((c.key + u'=' + c.value).toStdString());
    const auto r = RunCli({"set", path, c.key + u'=' + c.value});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err.toStdString(),
              QStringLiteral("vr8q2-cli: %1: zapisano jako %2\n").arg(c.key, c.stored).toStdString());
  }
}

TEST(CliSetStoredAs, ALongerFileIsSavedAsOneConfigurationAndSaysSo) {
  test::TempDir dir;
  const QString path = siteFile(dir);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write(QByteArray(100, 'x'));
  file.close();
  const auto r = RunCli({"set", path, "module.gprs.apn=other"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.err.contains(QStringLiteral("%1 bajtów").arg(kConfigFileSize + 100))) << r.err.toStdString();
  EXPECT_EQ(fileBytes(path).size(), kConfigFileSize);
}

}  // namespace

// The command-line tool prints the event list in Polish whatever the
// language of the system or the one the desktop program was set to: its
// output is a public interface, and it installs no translator.
#include "EventTestSupport.h"
#include "images/ConfigFile.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace vr8::test {
namespace {

TEST(CliEventTexts, DecodedEventsArePolishInAnEnglishEnvironment) {
  TempDir dir;
  DeviceModel model;
  const struct {
    EventRecord record;
    const char *line;
  } events[] = {
      // Oldest first in the log: the tool prints newest first.
      {MakeRecord(0, 0, false, 1), " 5/03 22:05 AAlarm z linii włamaniowej    - W1: Drzwi           "},
      {MakeRecord(1, 3, false, 8), " 5/03 22:05 CSkasowanie alarmu            - wejście"},
      {MakeRecord(1, 1, true, 7), " 5/03 22:05 CZałączenie czuwania          - U : Serwis"},
      {MakeRecord(0, 4, false, 6), " 5/03 22:05 AAlarm napadowy głośny        - z manipulatora"},
      {MakeRecord(2, 5, false, 0), " 5/03 22:05 TProblemy z monitorowaniem "},
      {MakeRecord(2, 19, false, 2), " 5/03 22:05 O* KOD: 10/13 * "},
  };
  StoreName(model.PanelImage, kInputNames, 1, QStringLiteral("Drzwi"));
  for (size_t slot = 0; slot < std::size(events); ++slot)
    for (int i = 0; i < kEventRecordSize; ++i)
      model.PanelImage[kEventLog + int(slot) * kEventRecordSize + i] = events[slot].record.bytes[size_t(i)];
  model.PanelBaseline = model.PanelImage;
  const QString file = dir.path(QStringLiteral("events.r8j"));
  ASSERT_TRUE(SaveImages(model, file));

  // English everywhere: the locale, and the desktop program's stored choice.
  QDir(dir.root()).mkpath(QStringLiteral("config/Kavlo"));
  QFile settings(dir.path(QStringLiteral("config/Kavlo/VR8J.conf")));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[General]\nLanguage=en\n");
  settings.close();
  const CliResult r = RunTool(QStringLiteral("vr8q2-cli"), {QStringLiteral("decode-events"), file}, 30000,
                              [&dir](QProcess &p) {
                                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                                for (const char *name : {"LANG", "LC_ALL", "LANGUAGE"})
                                  env.insert(QLatin1String(name), QStringLiteral("en_GB.UTF-8"));
                                env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path(QStringLiteral("config")));
                                p.setProcessEnvironment(env);
                              });
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QStringList lines = r.out.split(u'\n');
  ASSERT_GT(lines.size(), qsizetype(std::size(events)));
  for (size_t i = 0; i < std::size(events); ++i)
    EXPECT_EQ(lines[qsizetype(std::size(events) - 1 - i)], QString::fromUtf8(events[i].line));
  EXPECT_EQ(lines[qsizetype(std::size(events))], QStringLiteral("             NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ "));
}

}  // namespace
}  // namespace vr8::test

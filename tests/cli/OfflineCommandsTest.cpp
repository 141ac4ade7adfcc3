#include "images/ConfigFile.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <random>

using namespace vr8;
using test::RunCli;

namespace {

// A device memory full of arbitrary bytes; image and baseline agree.
DeviceModel randomModel(unsigned seed) {
  std::mt19937 rng(seed);
  DeviceModel m;
  for (int i = 0; i < kImageSize; ++i) {
    m.PanelImage[i] = m.PanelBaseline[i] = quint8(rng());
    m.ModuleImage[i] = m.ModuleBaseline[i] = quint8(rng());
  }
  return m;
}

QString saveModel(const test::TempDir &dir, const QString &name, const DeviceModel &m) {
  const QString path = dir.path(name);
  EXPECT_TRUE(SaveImages(m, path));
  return path;
}

QByteArray fileBytes(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Shown {
  QString value;
  bool pending = false;
};

// Parses `show` output: "key = value", " *" appended for a pending edit.
QHash<QString, Shown> parseShow(const QString &out) {
  QHash<QString, Shown> values;
  for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
    const qsizetype eq = line.indexOf(QStringLiteral(" = "));
    if (eq < 0) continue;
    Shown s{line.mid(eq + 3)};
    if (s.value.endsWith(QStringLiteral(" *"))) {
      s.value.chop(2);
      s.pending = true;
    }
    values.insert(line.left(eq), s);
  }
  return values;
}

struct FieldLine {
  QString key, device, encoding, caption;
  int offset = 0, width = 0;
};

std::vector<FieldLine> listFields() {
  std::vector<FieldLine> fields;
  for (const QString &line : RunCli({"fields"}).lines()) {
    const QStringList c = line.split(u'\t');
    if (c.size() != 6) {
      ADD_FAILURE() << "not six columns: " << line.toStdString();
      continue;
    }
    fields.push_back({c[0], c[1], c[4], c[5], c[2].toInt(), c[3].toInt()});
  }
  return fields;
}

}  // namespace

TEST(CliFields, EveryLineDescribesOneSettingOfEitherMap) {
  const auto fields = listFields();
  ASSERT_FALSE(fields.empty());
  static const QRegularExpression keyShape("^(panel|module)(\\.[a-z0-9]+)+$");
  static const QRegularExpression encodingShape(
      "^(bit:[0-7]|bits:[0-7]-[0-7]|byte|x4s|bcd|phone|name|password|hex16|panelid|"
      "testperiod|testtime|clockcorr|inputrecord|sensitivity|code|mtext|mpadded|pin|mphone|"
      "ipv4|addrkind|port|hexcells|count|eventcode|qualifier|smsformat)$");
  QSet<QString> keys;
  int panel = 0, module = 0;
  for (const FieldLine &f : fields) {
    SCOPED_TRACE(f.key.toStdString());
    EXPECT_TRUE(keyShape.match(f.key).hasMatch());
    EXPECT_TRUE(f.key.startsWith(f.device + u'.'));
    EXPECT_TRUE(encodingShape.match(f.encoding).hasMatch()) << f.encoding.toStdString();
    EXPECT_FALSE(keys.contains(f.key)) << "duplicate key";
    keys.insert(f.key);
    EXPECT_GE(f.width, 1);
    EXPECT_GE(f.offset, 0);
    EXPECT_LE(f.offset + f.width, f.device == u"panel" ? 0x300 : 1552);
    (f.device == u"panel" ? panel : module)++;
  }
  EXPECT_GT(panel, 0);
  EXPECT_GT(module, 0);
}

// For every setting: the value another memory shows, stored with `set`, is
// what `show` gives back; the file's baselines are not touched, so every
// stored setting that changed is marked pending.
TEST(CliSetShow, SetThenShowRoundTripsEverySetting) {
  test::TempDir dir;
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const DeviceModel target = randomModel(seed);
    const QString targetPath = saveModel(dir, "target.r8j", target);
    const QString sourcePath = saveModel(dir, "source.r8j", randomModel(seed + 100));
    const auto source = parseShow(RunCli({"show", sourcePath}).out);
    ASSERT_FALSE(source.isEmpty());

    // Set one field at a time so that no setting shadows another.
    for (const FieldLine &f : listFields()) {
      SCOPED_TRACE(f.key.toStdString());
      ASSERT_TRUE(SaveImages(target, targetPath));
      const QByteArray before = fileBytes(targetPath);
      const QString wanted = source.value(f.key).value;
      const auto set = RunCli({"set", targetPath, f.key + u'=' + wanted});
      if (set.exitCode != 0) {
        // Only a control that cannot be edited may refuse its own shown value.
        EXPECT_EQ(set.exitCode, 2);
        EXPECT_EQ(fileBytes(targetPath), before);
        continue;
      }
      const auto shown = parseShow(RunCli({"show", targetPath, f.key}).out);
      EXPECT_EQ(shown.value(f.key).value, wanted);
      DeviceModel after;
      ASSERT_TRUE(LoadImages(after, targetPath));
      EXPECT_EQ(after.PanelBaseline, target.PanelBaseline);
      EXPECT_EQ(after.ModuleBaseline, target.ModuleBaseline);
    }
  }
}

TEST(CliSetShow, ARefusedAssignmentLeavesTheFileUntouched) {
  test::TempDir dir;
  const QString path = saveModel(dir, "site.r8j", randomModel(7));
  const QByteArray before = fileBytes(path);
  const auto fields = listFields();
  ASSERT_FALSE(fields.empty());
  const QString firstKey = fields.front().key;
  const QString firstValue = parseShow(RunCli({"show", path, firstKey}).out).value(firstKey).value;

  const QStringList refused[] = {
      {"set", path, "panel.no.such.key=1"},
      {"set", path, firstKey + "=" + firstValue, "panel.no.such.key=1"},  // all or nothing
      {"set", path, "not-an-assignment"},
      {"set", path},
  };
  for (const QStringList &args : refused) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const auto r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_EQ(fileBytes(path), before);
  }
}

TEST(CliShow, PendingEditsAreMarkedAndDiffListsTheChangedSettings) {
  test::TempDir dir;
  const DeviceModel base = randomModel(11);
  const QString a = saveModel(dir, "a.r8j", base);
  const QString b = saveModel(dir, "b.r8j", base);
  EXPECT_EQ(RunCli({"diff", a, b}).out, "");
  for (const auto &[key, s] : parseShow(RunCli({"show", a}).out).asKeyValueRange())
    EXPECT_FALSE(s.pending) << key.toStdString();

  // Change one byte of each image of b behind the tool's back.
  DeviceModel changed = base;
  changed.PanelImage[0x160] ^= 0x01;   // first letter of input 1's name
  changed.ModuleImage[0x65] ^= 0x01;   // first letter of the APN
  saveModel(dir, "b.r8j", changed);
  const auto shown = parseShow(RunCli({"show", b}).out);
  int pending = 0;
  for (const auto &s : shown) pending += s.pending;
  EXPECT_GE(pending, 2);
  const auto diff = RunCli({"diff", a, b});
  EXPECT_EQ(diff.exitCode, 0);
  const QStringList lines = diff.lines();
  EXPECT_GE(lines.size(), 2);
  for (const QString &line : lines) {
    const QStringList c = line.split(u'\t');
    ASSERT_EQ(c.size(), 3) << line.toStdString();
    EXPECT_NE(c[1], c[2]);
    EXPECT_TRUE(shown.value(c[0]).pending) << c[0].toStdString();
  }
}

TEST(CliDecodeEvents, PrintsTheEventPageRowsOnePerLine) {
  test::TempDir dir;
  const QString path = saveModel(dir, "events.r8j", randomModel(5));
  const auto r = RunCli({"decode-events", path});
  EXPECT_EQ(r.exitCode, 0);
  // Entries 1..255, trailing blanks kept: count raw lines, not trimmed ones.
  QStringList lines = r.out.split(u'\n');
  ASSERT_EQ(lines.takeLast(), "");
  EXPECT_EQ(lines.size(), 255);
}

TEST(CliOffline, FileAndUsageErrorsExitWithTwo) {
  test::TempDir dir;
  QFile shortFile(dir.path("short.r8j"));
  ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
  shortFile.write(QByteArray(3000, 'x'));
  shortFile.close();
  const QStringList cases[] = {
      {},
      {"no-such-command"},
      {"show", dir.path("missing.r8j")},
      {"show", dir.path("short.r8j")},
      {"decode-events", dir.path("short.r8j")},
      {"diff", dir.path("short.r8j")},
      {"fields", "extra"},
  };
  for (const QStringList &args : cases) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const auto r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(r.err.isEmpty());
  }
}

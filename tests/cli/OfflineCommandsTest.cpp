/*
 * Tests the tool's offline commands and the field table they share with the program's pages.
 * randomModel builds seeded device memories, canonicalModel pushes them through every field's
 * normalising store, and saveModel writes them as site files. Those files then go through show,
 * set, diff, report and decode-events in a child process run by RunCli. parseShow and listFields
 * read the tool's text back into keyed values and six-column field lines. Direct calls to
 * ShowField and StoreField check that a shown value is taken back and that a refused one changes
 * no image. A setting is pending where its image differs from its baseline.
 */
#include "cli/ValueEscapes.h"
#include "images/ConfigFile.h"
#include "images/Field.h"
#include "panel/PanelMap.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QProcess>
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
  // A seeded mt19937 gives the same memory for the same seed on every run; each draw is cut to its
  // low byte.
  std::mt19937 rng(seed);
  DeviceModel m;
  for (int i = 0; i < kImageSize; ++i) {
    // Image and baseline get the same byte, so a fresh model has no pending edit.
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

// One setting as show printed it: the value without the pending mark, and whether the mark was
// there.
struct Shown {
  QString value;
  bool pending = false;
};

// Parses `show` output: "key = value", " *" appended for a pending edit.
QHash<QString, Shown> parseShow(const QString &out) {
  QHash<QString, Shown> values;
  for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts)) {
    // Only the first " = " splits key from value, so a value holding " = " stays whole.
    const qsizetype eq = line.indexOf(QStringLiteral(" = "));
    // Lines without the separator are skipped, not failed.
    if (eq < 0) continue;
    Shown s{line.mid(eq + 3)};
    // show escapes a value's own closing asterisk as \x2A, so a trailing " *" here is read as the
    // pending mark.
    if (s.value.endsWith(QStringLiteral(" *"))) {
      s.value.chop(2);
      s.pending = true;
    }
    // A repeated key keeps its last line, since QHash::insert replaces.
    values.insert(line.left(eq), s);
  }
  return values;
}

// The six tab-separated columns of fields: key, device, offset, width, encoding and caption.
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
    // toInt gives 0 for text that is not a number, so a bad width fails the width check below.
    fields.push_back({c[0], c[1], c[4], c[5], c[2].toInt(), c[3].toInt()});
  }
  return fields;
}

}  // namespace

TEST(CliFields, EveryLineDescribesOneSettingOfEitherMap) {
  const auto fields = listFields();
  ASSERT_FALSE(fields.empty());
  // A key is "panel" or "module" followed by one or more dotted parts of lower-case letters and
  // digits.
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
    // Panel fields must end by 0x300 and module fields by 1552. For example, a panel field at
    // 0x2FE with width 2 ends exactly at 0x300 and passes.
    EXPECT_LE(f.offset + f.width, f.device == u"panel" ? 0x300 : 1552);
    (f.device == u"panel" ? panel : module)++;
  }
  EXPECT_GT(panel, 0);
  EXPECT_GT(module, 0);
}

// Arbitrary memory put through every field's store step (as a page loader
// runs it, grid cells too), so that each setting holds a value its control
// can show and take back.
DeviceModel canonicalModel(unsigned seed) {
  DeviceModel m = randomModel(seed);
  // Two passes: a later field's store may write bytes that an earlier field reads, and the second
  // pass normalises those again.
  for (int pass = 0; pass < 2; ++pass)
    for (const Field &f : AllFields())
      NormaliseField(m, f);
  return m;
}

// Every setting: a value its control shows, stored with StoreField, is what
// ShowField gives back, and storing it touches no baseline.
TEST(FieldTable, EverySettingTakesBackTheValuesItShows) {
  // Source and target come from different seeds, so a store has something to change.
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    const DeviceModel source = canonicalModel(seed + 100);
    const DeviceModel start = randomModel(seed);
    for (const Field &f : AllFields()) {
      SCOPED_TRACE(f.key.toStdString());
      DeviceModel target = start;
      const QString wanted = ShowField(source, f);
      // An empty string from StoreField means the value was stored; any text is the refusal.
      const QString refused = StoreField(target, f, wanted);
      if (!refused.isEmpty()) {
        // Only a control that cannot be edited refuses its own value.
        EXPECT_EQ(target.PanelImage, start.PanelImage);
        EXPECT_EQ(target.ModuleImage, start.ModuleImage);
        continue;
      }
      EXPECT_EQ(ShowField(target, f), wanted);
      // StoreField writes only the images; the baselines stay as they were.
      EXPECT_EQ(target.PanelBaseline, start.PanelBaseline);
      EXPECT_EQ(target.ModuleBaseline, start.ModuleBaseline);
    }
  }
}

// The tool stores and shows through the same table: one setting of every
// encoding goes through `set` and comes back from `show`, marked pending.
TEST(CliSetShow, SetThenShowRoundTripsEveryEncoding) {
  test::TempDir dir;
  const DeviceModel target = randomModel(1);
  const QString targetPath = saveModel(dir, "target.r8j", target);
  const DeviceModel source = canonicalModel(2);

  QSet<QString> encodings;
  // Only the first field of each encoding that can show a change is used, giving one set and one
  // show per encoding.
  for (const FieldLine &f : listFields()) {
    if (encodings.contains(f.encoding)) continue;
    const Field *field = FindField(f.key);
    ASSERT_NE(field, nullptr) << f.key.toStdString();
    const QString wanted = ShowField(source, *field);
    DeviceModel probe = target;
    // Storing into a copy tests whether the field is editable without touching target.
    if (!StoreField(probe, *field, wanted).isEmpty()) continue;  // not editable
    // A value equal to the target's own would not become pending, so the pending check below could
    // not hold.
    if (ShowField(target, *field) == wanted) continue;           // would not show a change
    encodings.insert(f.encoding);
    SCOPED_TRACE(f.key.toStdString());

    // The file is rewritten from target each time, so earlier sets do not pile up.
    ASSERT_TRUE(SaveImages(target, targetPath));
    // EscapeValue puts control characters and backslashes on the command line the way show prints
    // them.
    const auto set = RunCli({"set", targetPath, f.key + u'=' + cli::EscapeValue(wanted)});
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
    const auto shown = parseShow(RunCli({"show", targetPath, f.key}).out);
    EXPECT_EQ(cli::UnescapeValue(shown.value(f.key).value), wanted);
    EXPECT_TRUE(shown.value(f.key).pending);
    DeviceModel after;
    ASSERT_TRUE(LoadImages(after, targetPath));
    EXPECT_EQ(after.PanelBaseline, target.PanelBaseline);
    EXPECT_EQ(after.ModuleBaseline, target.ModuleBaseline);
  }
  // At least 20 distinct encodings must have gone through, so the skips above cannot empty the
  // test.
  EXPECT_GE(encodings.size(), 20);
}

TEST(CliSetShow, ARefusedAssignmentLeavesTheFileUntouched) {
  test::TempDir dir;
  const QString path = saveModel(dir, "site.r8j", randomModel(7));
  const QByteArray before = fileBytes(path);
  const auto fields = listFields();
  ASSERT_FALSE(fields.empty());
  // A valid assignment taken from show's own output, which must still not be written when a later
  // assignment in the same set is refused.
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
    // The file's bytes must be unchanged after every refused set.
    EXPECT_EQ(fileBytes(path), before);
  }
}

TEST(CliShow, PendingEditsAreMarkedAndDiffListsTheChangedSettings) {
  test::TempDir dir;
  const DeviceModel base = randomModel(11);
  const QString a = saveModel(dir, "a.r8j", base);
  const QString b = saveModel(dir, "b.r8j", base);
  // Two saves of one model differ in nothing, so diff prints nothing.
  EXPECT_EQ(RunCli({"diff", a, b}).out, "");
  for (const auto &[key, s] : parseShow(RunCli({"show", a}).out).asKeyValueRange())
    EXPECT_FALSE(s.pending) << key.toStdString();

  // Change one setting of each device in b's images behind the tool's back.
  DeviceModel changed = base;
  ASSERT_EQ(StoreField(changed, *FindField("panel.input1.name"), "Drzwi"), "");
  ASSERT_EQ(StoreField(changed, *FindField("module.gprs.apn"), "internet"), "");
  saveModel(dir, "b.r8j", changed);
  const auto shown = parseShow(RunCli({"show", b}).out);
  int pending = 0;
  for (const auto &s : shown) pending += s.pending;
  EXPECT_GE(pending, 2);
  const auto diff = RunCli({"diff", a, b});
  EXPECT_EQ(diff.exitCode, 0);
  const QStringList lines = diff.lines();
  EXPECT_GE(lines.size(), 2);
  // diff prints key, A's value and B's value separated by tabs. Every key it lists must be one
  // that show marks pending in b.
  for (const QString &line : lines) {
    const QStringList c = line.split(u'\t');
    ASSERT_EQ(c.size(), 3) << line.toStdString();
    EXPECT_NE(c[1], c[2]);
    EXPECT_TRUE(shown.value(c[0]).pending) << c[0].toStdString();
  }
}

// --pending compares one file's baseline with its image: the second column is the baseline's
// value, the third the image's.
TEST(CliDiff, PendingListsAFilesEditsAsBaselineAndImage) {
  test::TempDir dir;
  DeviceModel m = randomModel(12);
  const QString clean = saveModel(dir, "clean.r8j", m);
  ASSERT_EQ(StoreField(m, *FindField("panel.input2.name"), "Okno"), "");
  ASSERT_EQ(StoreField(m, *FindField("module.gprs.apn"), "internet"), "");
  const QString edited = saveModel(dir, "edited.r8j", m);

  EXPECT_EQ(RunCli({"diff", "--pending", clean}).out, "");
  const auto r = RunCli({"diff", "--pending", edited});
  EXPECT_EQ(r.exitCode, 0);
  QStringList marked;  // what show marks pending, in table order
  for (const QString &line : RunCli({"show", edited}).lines())
    if (line.endsWith(" *")) marked << line.section(" = ", 0, 0);
  QStringList listed;
  for (const QString &line : r.lines()) {
    const QStringList c = line.split(u'\t');
    ASSERT_EQ(c.size(), 3) << line.toStdString();
    listed << c[0];
    const Field &f = *FindField(c[0]);
    EXPECT_EQ(c[1], cli::EscapeValue(ShowField(m, f, true)));
    EXPECT_EQ(c[2], cli::EscapeValue(ShowField(m, f)));
  }
  // The same keys in the same order, so diff --pending and show walk the table alike.
  EXPECT_EQ(listed, marked);
  EXPECT_TRUE(listed.contains("panel.input2.name") && listed.contains("module.gprs.apn"));
  // A missing file exits with 2.
  EXPECT_EQ(RunCli({"diff", "--pending", dir.path("missing.r8j")}).exitCode, 2);
}

// The report as HTML and as PDF: the settings by their captions, no key,
// pending edits marked; secrets masked unless --show-secrets (anywhere after
// the command) shows them.
TEST(CliReport, ListsTheSettingsMarksPendingEditsAndMasksSecrets) {
  test::TempDir dir;
  DeviceModel m;
  ASSERT_EQ(StoreField(m, *FindField("panel.input1.name"), "Drzwi"), "");
  ASSERT_EQ(StoreField(m, *FindField("module.gsm.pin"), "4817"), "");
  // Copying the images into the baselines makes Drzwi and the PIN what the devices hold, so only
  // the later Brama is pending.
  m.PanelBaseline = m.PanelImage;
  m.ModuleBaseline = m.ModuleImage;
  ASSERT_EQ(StoreField(m, *FindField("panel.input1.name"), "Brama"), "");
  const QString file = saveModel(dir, "site.r8j", m);

  const QString html = dir.path("site.html");
  ASSERT_EQ(RunCli({"report", file, "--html", html}).exitCode, 0);
  const QString text = QString::fromUtf8(fileBytes(html));
  for (const Field &f : AllFields()) EXPECT_FALSE(text.contains(f.key)) << f.key.toStdString();
  for (const char *caption : {"Nazwa wejścia", "Dozwolony alarm NAPAD", "Centrum SMS", "PIN"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
  EXPECT_TRUE(text.contains(QStringLiteral("Brama")));
  // The device's value is printed beside the pending one.
  EXPECT_TRUE(text.contains(QStringLiteral("w urządzeniu: Drzwi")));
  // Exactly one pending mark, for the one edited setting.
  EXPECT_EQ(text.count(QStringLiteral("<b>*</b>")), 1);
  EXPECT_FALSE(text.contains(QStringLiteral("4817")));

  const QString shown = dir.path("shown.html");
  // --show-secrets placed between the file and the format still takes effect.
  ASSERT_EQ(RunCli({"report", file, "--show-secrets", "--html", shown}).exitCode, 0);
  EXPECT_TRUE(QString::fromUtf8(fileBytes(shown)).contains(QStringLiteral("4817")));

  const QString pdf = dir.path("site.pdf");
  const auto r = RunCli({"report", file, "--pdf", pdf});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  // The check skips rather than fails when the converter cannot be run or does not finish within
  // 60 s.
  if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
    GTEST_SKIP() << "pdftotext (poppler-utils) is not available";
  // Typeset text may hold ligatures ("ﬁ") and wraps in narrow cells: compare
  // letters, with any run of white space as one blank.
  const QString pdfText = QString::fromUtf8(pdftotext.readAllStandardOutput())
                              .normalized(QString::NormalizationForm_KC)
                              .simplified();
  EXPECT_TRUE(pdfText.contains(QStringLiteral("Identyfikator centrali")));
  EXPECT_TRUE(pdfText.contains(QStringLiteral("Brama")) && pdfText.contains(QStringLiteral("Drzwi")));
  EXPECT_FALSE(pdfText.contains(QStringLiteral("4817")));

  // Refused cases: no format, an unknown format, --show-secrets with no format, a missing input,
  // and an output in a folder that does not exist.
  const QStringList refused[] = {{"report", file},
                                 {"report", file, "--svg", pdf},
                                 {"report", file, "--show-secrets"},
                                 {"report", dir.path("missing.r8j"), "--pdf", pdf},
                                 {"report", file, "--pdf", dir.path("no/such/folder/x.pdf")}};
  for (const QStringList &args : refused) EXPECT_EQ(RunCli(args).exitCode, 2) << args.join(' ').toStdString();
}

TEST(CliDecodeEvents, PrintsTheEventPageRowsOnePerLine) {
  test::TempDir dir;
  const QString path = saveModel(dir, "events.r8j", randomModel(5));
  const auto r = RunCli({"decode-events", path});
  EXPECT_EQ(r.exitCode, 0);
  // Entries 1..255, trailing blanks kept: count raw lines, not trimmed ones.
  QStringList lines = r.out.split(u'\n');
  // The output ends with a newline, so the split leaves one empty last piece; dropping it leaves
  // the 255 rows.
  ASSERT_EQ(lines.takeLast(), "");
  EXPECT_EQ(lines.size(), 255);
}

TEST(CliOffline, FileAndUsageErrorsExitWithTwo) {
  test::TempDir dir;
  QFile shortFile(dir.path("short.r8j"));
  ASSERT_TRUE(shortFile.open(QIODevice::WriteOnly));
  // A 3000-byte file that show, decode-events and diff must all refuse.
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

// --- Values with any bytes: escapes on show, taken back by set ---

TEST(CliValueEscapes, ControlCharactersAndBackslashesAreEscapedAndTakenBack) {
  // Control characters, DEL and backslash are escaped. A closing asterisk is escaped where the
  // value would end like the pending mark, yet "*" alone is not. Letters beyond ASCII pass
  // through, and "\x41" as text keeps its backslash doubled.
  const struct {
    const char16_t *value, *escaped;
  } cases[] = {
      {u"plain text", u"plain text"},
      {u"a\nb", u"a\\nb"},
      {u"\r\t", u"\\r\\t"},
      {u"back\\slash", u"back\\\\slash"},
      {u"\x01\x1F\x7F", u"\\x01\\x1F\\x7F"},
      {u"Zażółć", u"Zażółć"},
      {u"ends like a mark *", u"ends like a mark \\x2A"},
      {u"*", u"*"},
      {u"\\x41", u"\\\\x41"},
  };
  for (const auto &c : cases) {
    const QString value = QString::fromUtf16(c.value);
    const QString escaped = QString::fromUtf16(c.escaped);
    SCOPED_TRACE(escaped.toStdString());
    EXPECT_EQ(cli::EscapeValue(value), escaped);
    EXPECT_EQ(cli::UnescapeValue(escaped), value);
  }
  EXPECT_EQ(cli::EscapeValue(QString(QChar(0))), "\\x00");
  EXPECT_EQ(cli::UnescapeValue("\\x00"), QString(QChar(0)));
  // Hex digits are taken in either case.
  EXPECT_EQ(cli::UnescapeValue("\\x4a\\x4A"), "JJ");
  // A trailing backslash, an unknown escape and a short or non-hex \x are each refused, with a
  // reason filled in.
  for (const char *bad : {"\\", "ab\\", "\\q", "\\x", "\\x4", "\\xG0"}) {
    QString why;
    EXPECT_FALSE(cli::UnescapeValue(bad, &why)) << bad;
    EXPECT_FALSE(why.isEmpty()) << bad;
  }
}

// Compares the images only; baselines are left out.
bool sameImages(const DeviceModel &a, const DeviceModel &b) {
  return a.PanelImage == b.PanelImage && a.ModuleImage == b.ModuleImage;
}

// Whatever the memory holds, every value `show` prints is taken by `set` (in
// the order `show` prints them, as a script feeding one into the other does),
// a second `show` prints the same, and nothing in the memory has changed:
// output types beyond the list, test periods with non-decimal digits,
// passwords the pages only show, hidden fields that another store writes.
TEST(FieldTable, EveryShownValueOfAnyMemoryIsTakenBack) {
  // Failures are gathered rather than asserted at once, so one run reports every failing field
  // over all 40 seeds. Duplicates are dropped and the first 40 are shown.
  QStringList failures;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const DeviceModel source = randomModel(seed);
    // Target starts as a copy of source, so storing the shown values back must leave the images
    // byte for byte as they were.
    DeviceModel target = source;
    for (const Field &f : AllFields()) {
      const QString printed = cli::EscapeValue(ShowField(source, f));
      // Escaped output must fit on one line, as show prints one line per setting.
      ASSERT_FALSE(printed.contains(u'\n')) << f.key.toStdString();
      const auto typed = cli::UnescapeValue(printed);
      ASSERT_TRUE(typed) << f.key.toStdString() << " = " << printed.toStdString();
      const QString refused = StoreField(target, f, *typed);
      if (!refused.isEmpty()) failures << QStringLiteral("%1 [%2] refused: %3").arg(f.key, printed, refused);
    }
    // Checked only after every field is stored, since a later field's store may change what an
    // earlier field shows.
    for (const Field &f : AllFields())
      if (ShowField(target, f) != ShowField(source, f))
        failures << QStringLiteral("%1 [%2] shown again as [%3]")
                        .arg(f.key, cli::EscapeValue(ShowField(source, f)), cli::EscapeValue(ShowField(target, f)));
    EXPECT_TRUE(sameImages(target, source)) << "seed " << seed;
  }
  failures.removeDuplicates();
  EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failures, the first:\n"
                                  << failures.mid(0, 40).join(u'\n').toStdString();
}

// Into another memory, a shown value is stored or refused with a reason; a
// refusal changes nothing.
TEST(FieldTable, AShownValueRefusedByAnotherMemoryChangesNothing) {
  for (unsigned seed = 1; seed <= 10; ++seed) {
    const DeviceModel source = randomModel(seed);
    DeviceModel target = randomModel(seed + 1000);
    for (const Field &f : AllFields()) {
      // A snapshot per field, so a refusal can be compared with the memory just before it.
      const DeviceModel before = target;
      const QString refused = StoreField(target, f, ShowField(source, f));
      if (refused.isEmpty()) continue;
      // A refusal's text begins with the field's key.
      EXPECT_TRUE(refused.startsWith(f.key)) << refused.toStdString();
      EXPECT_TRUE(sameImages(target, before)) << f.key.toStdString();
    }
  }
}

TEST(CliSetShow, ShowOfArbitraryMemoryIsOneLinePerSettingAndSetTakesItBack) {
  test::TempDir dir;
  for (unsigned seed : {21u, 22u}) {
    SCOPED_TRACE(seed);
    DeviceModel source = randomModel(seed);
    // Names with a line break, a tab and a backslash in them.
    source.PanelImage[kInputNames] = '\n';
    source.PanelImage[kInputNames + 1] = '\\';
    source.PanelImage[kInputNames + 2] = '\t';
    const QString path = saveModel(dir, "site.r8j", source);
    const QByteArray before = fileBytes(path);

    const auto shown = RunCli({"show", path});
    ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    const QStringList lines = shown.out.split(u'\n', Qt::SkipEmptyParts);
    // One line per field: escaping keeps the line break and tab in the name from splitting or
    // spoiling a line.
    ASSERT_EQ(lines.size(), qsizetype(AllFields().size()));
    QStringList assignments{"set", path};
    const auto values = parseShow(shown.out);
    // Every field is assigned in table order, as a script feeding show into set would.
    for (const Field &f : AllFields()) assignments << f.key + u'=' + values.value(f.key).value;
    const auto set = RunCli(assignments);
    ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();

    // Both the output and the file's bytes stay unchanged after storing everything show printed.
    EXPECT_EQ(RunCli({"show", path}).out, shown.out);
    EXPECT_EQ(fileBytes(path), before);
  }
}

TEST(CliSetShow, ABadEscapeIsRefusedAndLeavesTheFileUntouched) {
  test::TempDir dir;
  const QString path = saveModel(dir, "site.r8j", randomModel(8));
  const QByteArray before = fileBytes(path);
  const auto r = RunCli({"set", path, "panel.input1.name=A\\qB"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.contains("panel.input1.name")) << r.err.toStdString();
  EXPECT_EQ(fileBytes(path), before);
}

// A value the field shows is taken back unchanged; any other value still has
// to be one the control could hold.
TEST(FieldTable, OnlyTheShownValueGoesBeyondWhatTheControlHolds) {
  DeviceModel m = randomModel(5);
  const Field *type = FindField("panel.output2.type");
  const Field *password = FindField("panel.downloading.panelpassword");
  ASSERT_TRUE(type && password);
  m.PanelImage[type->offset] = 20;  // beyond the 17 types: no selection
  ASSERT_EQ(ShowField(m, *type), "-1");
  std::copy_n(QByteArray::fromHex("ABCDEF0123456789").constData(), 8, m.PanelImage.begin() + password->offset);
  ASSERT_EQ(ShowField(m, *password), "ABCDEF0123456789");
  const DeviceModel before = m;

  // The exact shown values are taken and change nothing in either image.
  EXPECT_EQ(StoreField(m, *type, "-1"), "");
  EXPECT_EQ(StoreField(m, *password, "ABCDEF0123456789"), "");
  EXPECT_TRUE(sameImages(m, before));

  // Any other out-of-range type, or a password other than the one shown, is refused with the
  // field's key first.
  for (const auto &[field, value] : {std::pair{type, "17"}, std::pair{password, "0000000000000000"}}) {
    const QString refused = StoreField(m, *field, value);
    EXPECT_TRUE(refused.startsWith(field->key)) << refused.toStdString();
  }
  // The refusal for a changed password says the field is read-only.
  EXPECT_TRUE(StoreField(m, *password, "ABCDEF0123456780").contains(QStringLiteral("tylko do odczytu")));
  // Once the type holds a valid 3, -1 is no longer its shown value, so it is refused and the 3
  // stays.
  m.PanelImage[type->offset] = 3;
  EXPECT_FALSE(StoreField(m, *type, "-1").isEmpty());
  EXPECT_EQ(m.PanelImage[type->offset], 3);
}

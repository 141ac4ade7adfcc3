#include "cli/OfflineCommands.h"

#include "cli/CliOutput.h"
#include "cli/ValueEscapes.h"
#include "events/EventLines.h"
#include "images/ConfigCompare.h"
#include "images/ConfigFile.h"
#include "images/Field.h"
#include "images/SafeSave.h"
#include "app/ProgramLanguage.h"
#include "report/ReportFiles.h"

#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>


#include <optional>

namespace vr8::cli {
namespace {

QString deviceName(Device d) { return d == Device::Panel ? "panel" : "module"; }

std::optional<DeviceModel> loadOrFail(const QString &path, int &exitCode) {
  DeviceModel model;
  const FileResult r = LoadImages(model, path);
  if (!r) {
    exitCode = fail(r.error);
    return std::nullopt;
  }
  return model;
}

// The fields named on the command line, or every field when none is named.
std::optional<std::vector<const Field *>> selectFields(const QStringList &keys, int &exitCode) {
  std::vector<const Field *> chosen;
  if (keys.isEmpty()) {
    for (const Field &f : AllFields()) chosen.push_back(&f);
    return chosen;
  }
  for (const QString &key : keys) {
    const Field *f = FindField(key);
    if (!f) {
      exitCode = fail(QStringLiteral("unknown setting \"%1\" (see: vr8q2-cli fields)").arg(key));
      return std::nullopt;
    }
    chosen.push_back(f);
  }
  return chosen;
}


// A stored value as `show` prints it; in quotes when blanks at its ends or
// its emptiness would otherwise go unseen.
QString storedText(const QString &value) {
  if (value.isEmpty()) return QStringLiteral("\"\" (puste)");
  const QString shown = EscapeValue(value);
  return shown.trimmed() == shown ? shown : u'"' + shown + u'"';
}

}  // namespace

int CmdFields(const QStringList &args) {
  if (!args.isEmpty()) return fail("usage: vr8q2-cli fields");
  for (const Field &f : AllFields())
    out() << f.key << '\t' << deviceName(f.device) << '\t' << f.offset << '\t' << f.width << '\t'
          << EncodingText(f) << '\t' << f.caption << '\n';
  out().flush();
  return kExitDone;
}

int CmdShow(const QStringList &args) {
  if (args.isEmpty()) return fail("usage: vr8q2-cli show FILE [KEY...]");
  int code = kExitDone;
  auto model = loadOrFail(args[0], code);
  if (!model) return code;
  auto fields = selectFields(args.mid(1), code);
  if (!fields) return code;
  for (const Field *f : *fields) {
    out() << f->key << " = " << EscapeValue(ShowField(*model, *f));
    if (FieldDiffers(*model, *f)) out() << " *";
    out() << '\n';
  }
  out().flush();
  return kExitDone;
}

int CmdSet(const QStringList &args) {
  if (args.size() < 2) return fail("usage: vr8q2-cli set FILE KEY=VALUE...");
  int code = kExitDone;
  auto model = loadOrFail(args[0], code);
  if (!model) return code;
  // Every assignment is tried on the loaded copy; the file is written only
  // when all of them were accepted.
  QStringList notes;
  for (const QString &assignment : args.mid(1)) {
    const qsizetype eq = assignment.indexOf(u'=');
    if (eq <= 0) return fail(QStringLiteral("\"%1\" is not KEY=VALUE").arg(assignment));
    const QString key = assignment.left(eq);
    const Field *f = FindField(key);
    if (!f) return fail(QStringLiteral("unknown setting \"%1\" (see: vr8q2-cli fields)").arg(key));
    QString why;
    const auto value = UnescapeValue(assignment.mid(eq + 1), &why);
    if (!value) return fail(QStringLiteral("%1: %2; %3 not changed").arg(key, why, args[0]));
    const QString refused = StoreField(*model, *f, *value);
    if (!refused.isEmpty()) return fail(refused + QStringLiteral("; %1 not changed").arg(args[0]));
    // A value the field holds in another form (clamped, rounded, padded,
    // cleared by a rule) is taken; the installer is told what was stored.
    if (const QString stored = ShowField(*model, *f); stored != *value)
      notes << QStringLiteral("%1: zapisano jako %2").arg(f->key, storedText(stored));
  }
  if (const qint64 size = QFileInfo(args[0]).size(); size > kConfigFileSize)
    notes << QStringLiteral("%1 miał %2 bajtów; zapisano pierwsze %3 (cała konfiguracja)")
                 .arg(args[0])
                 .arg(size)
                 .arg(kConfigFileSize);
  const FileResult saved = SaveImages(*model, args[0]);
  if (!saved) return fail(saved.error);
  for (const QString &note : notes) err() << "vr8q2-cli: " << note << Qt::endl;
  return kExitDone;
}

int CmdDiff(const QStringList &args) {
  const bool pending = args.size() == 2 && args[0] == u"--pending";
  if (args.size() != 2) return fail("usage: vr8q2-cli diff A B");
  int code = kExitDone;
  auto a = loadOrFail(args[pending ? 1 : 0], code);
  if (!a) return code;
  // A file's pending edits read as a diff of its baselines (A) and images (B).
  std::vector<FieldDifference> found;
  if (pending) {
    found = PendingEdits(*a);
    for (FieldDifference &d : found) std::swap(d.current, d.other);
  } else {
    auto b = loadOrFail(args[1], code);
    if (!b) return code;
    found = CompareConfigurations(*a, *b);
  }
  for (const FieldDifference &d : found)
    out() << d.field->key << '\t' << EscapeValue(d.current) << '\t' << EscapeValue(d.other) << '\n';
  out().flush();
  return kExitDone;
}

int CmdDecodeEvents(const QStringList &args) {
  if (args.size() != 1) return fail("usage: vr8q2-cli decode-events FILE");
  int code = kExitDone;
  auto model = loadOrFail(args[0], code);
  if (!model) return code;
  for (const QString &line : EventLines(model->PanelImage)) out() << line << '\n';
  out().flush();
  return kExitDone;
}

// Takes "--lang CODE" (anywhere) out of `args`: the code, "pl" when not
// given, empty when the option lacks its value.
QString TakeLanguageOption(QStringList &args) {
  const qsizetype at = args.indexOf(QStringLiteral("--lang"));
  if (at < 0) return kPolish;
  const QString code = args.value(at + 1);
  args.remove(at, qMin<qsizetype>(2, args.size() - at));
  return code;
}

int CmdReport(const QStringList &given) {
  const char *usage =
      "usage: vr8q2-cli report FILE --pdf OUT | --html OUT [--show-secrets] [--lang pl|en]";
  QStringList args = given;
  ReportOptions options;
  options.showSecrets = args.removeAll(QStringLiteral("--show-secrets")) > 0;
  const QString language = TakeLanguageOption(args);
  if (!IsProgramLanguage(language)) return fail(usage);
  if (args.size() != 3 || (args[1] != u"--pdf" && args[1] != u"--html")) return fail(usage);
  // The report in English: the program's English catalogues, for this command only.
  if (language == kEnglish) InstallLanguage(*QCoreApplication::instance(), kEnglish);
  if (SameFile(args[0], args[2]))
    return fail(QStringLiteral("the report would overwrite its input %1; name another file")
                    .arg(args[0]));
  int code = kExitDone;
  auto model = loadOrFail(args[0], code);
  if (!model) return code;
  const QString refused = WriteReport(*model, QFileInfo(args[0]).fileName(), args[2],
                                      args[1] == u"--pdf" ? ReportFormat::Pdf : ReportFormat::Html,
                                      options);
  return refused.isEmpty() ? kExitDone : fail(refused);
}

}  // namespace vr8::cli

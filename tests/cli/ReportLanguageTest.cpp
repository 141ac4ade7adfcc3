// `vr8q2-cli report --lang pl|en`: Polish as always unless English is asked
// for, and a language the program does not have is a usage error.
#include "tests/support/CliRunner.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

const QString kData = QStringLiteral(VR8Q2_SOURCE_DIR "/tests/cli/data/");

QString readText(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The report without the line that names the moment it was made.
QString withoutMoment(QString html) {
  static const QRegularExpression moment(u"^(Sporządzono|Made): [^<]*<br>\\n"_s,
                                         QRegularExpression::MultilineOption);
  return html.remove(moment);
}

class CliReportLanguage : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(QFile::copy(kData + u"report-site.r8j"_s, dir.path(u"site.r8j"_s)));
  }
  // The HTML report of the fixture with `options`; empty when it failed.
  QString report(const QStringList &options, int *exitCode = nullptr) {
    const QString out = dir.path(u"site.html"_s);
    QFile::remove(out);
    const CliResult r = RunCli(QStringList{u"report"_s, dir.path(u"site.r8j"_s), u"--html"_s, out} + options);
    if (exitCode) *exitCode = r.exitCode;
    return readText(out);
  }
  TempDir dir;
};

// The fixture's report in Polish: the texts as the tool wrote them before it had a
// language option (since then only the tables' column widths changed, to give a
// bold heading its room).
TEST_F(CliReportLanguage, PolishByDefaultAndWithLangPlExactlyAsBefore) {
  const QString before = withoutMoment(readText(kData + u"report-site-pl.html"_s));
  ASSERT_FALSE(before.isEmpty());
  EXPECT_EQ(withoutMoment(report({})), before);
  EXPECT_EQ(withoutMoment(report({u"--lang"_s, u"pl"_s})), before);
}

TEST_F(CliReportLanguage, EnglishRowsWithLangEn) {
  int code = -1;
  const QString english = report({u"--lang"_s, u"en"_s}, &code);
  ASSERT_EQ(code, 0);
  for (const QString &text : {u"<h1>VR8Q2 configuration</h1>"_s, u"<h2>VR8+ panel</h2>"_s,
                              u"<h2>Q2+ module</h2>"_s, u"<th>Setting</th><th>Value</th>"_s,
                              u"<td>Quick arming</td>"_s, u"yes <b>*</b><br><i>in the device: no</i>"_s,
                              u"Station 1: Reporting format"_s, u"Codes, PINs and keys are hidden"_s})
    EXPECT_TRUE(english.contains(text)) << text.toStdString();
  // Polish left only in the values the codecs write with units ("0 sek.").
  static const QRegularExpression cell(u"<t[dh][^>]*>([^<]*)</t[dh]>|<h\\d>([^<]*)</h\\d>"_s);
  static const QRegularExpression polish(u"[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]|\\b(tak|nie|Nr|Stacja|Wyjście)\\b"_s);
  static const QRegularExpression units(u"\\b(sek|min|godz|dni)\\.?"_s);
  for (auto it = cell.globalMatch(english); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString text = m.captured(m.lastCapturedIndex());
    if (!units.match(text).hasMatch()) {
      EXPECT_FALSE(polish.match(text).hasMatch()) << text.toStdString();
    }
  }
  // The option may stand anywhere after the command, as --show-secrets does.
  const CliResult shown = RunCli({u"report"_s, u"--lang"_s, u"en"_s, dir.path(u"site.r8j"_s),
                                  u"--show-secrets"_s, u"--html"_s, dir.path(u"shown.html"_s)});
  EXPECT_EQ(shown.exitCode, 0) << shown.err.toStdString();
  EXPECT_TRUE(readText(dir.path(u"shown.html"_s)).contains(u"4817"_s));
}

TEST_F(CliReportLanguage, AnotherLanguageOrNoneIsAUsageError) {
  for (const QStringList &options : {QStringList{u"--lang"_s, u"xx"_s}, QStringList{u"--lang"_s, u""_s},
                                     QStringList{u"--lang"_s}, QStringList{u"--lang"_s, u"EN"_s}}) {
    int code = -1;
    EXPECT_TRUE(report(options, &code).isEmpty()) << options.join(u' ').toStdString();
    EXPECT_EQ(code, 2) << options.join(u' ').toStdString();
  }
  const CliResult usage = RunCli({u"--help"_s});
  EXPECT_TRUE(usage.out.contains(u"[--lang pl|en]"_s));
}

}  // namespace
}  // namespace vr8::test

// `vr8q2 [/vxqt] [--demo] [FILE]` as a terminal or the desktop entry passes it.
#include "app/CommandLine.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

// A case expects an error only as a non-empty error text, whatever its wording. A relative file
// name is expected as an absolute path under the current directory.
TEST(CommandLine, TakesTheServiceSwitchTheDemoAFileHelpAndVersion) {
  const QString here = QDir::currentPath();
  struct Case {
    QStringList args;
    bool service, demo, help, version;
    QString file;
    bool error;
  } cases[] = {
      {{}, false, false, false, false, u""_s, false},
      {{u"/vxqt"_s}, true, false, false, false, u""_s, false},
      // Only first, and exactly so: elsewhere it is a file's name.
      {{u"/VXQT"_s}, false, false, false, false, u"/VXQT"_s, false},
      {{u"/tmp/a.r8j"_s, u"/vxqt"_s}, false, false, false, false, u""_s, true},
      {{u"/vxqt"_s, u"--demo"_s, u"/srv/sklep.r8j"_s}, true, true, false, false, u"/srv/sklep.r8j"_s, false},
      {{u"sklep.r8j"_s}, false, false, false, false, here + u"/sklep.r8j"_s, false},
      {{u"--help"_s}, false, false, true, false, u""_s, false},
      {{u"-h"_s}, false, false, true, false, u""_s, false},
      {{u"--version"_s}, false, false, false, true, u""_s, false},
      {{u"-v"_s, u"x.r8j"_s}, false, false, false, true, here + u"/x.r8j"_s, false},
      // Help still wins over what is not understood.
      {{u"--bogus"_s, u"--help"_s}, false, false, true, false, u""_s, true},
      {{u"a.r8j"_s, u"b.r8j"_s}, false, false, false, false, u""_s, true},
  };
  for (const Case &c : cases) {
    // The program name is put in front, because ParseCommandLine is given the whole argument list.
    const CommandLine line = ParseCommandLine(QStringList{u"vr8q2"_s} + c.args);
    const std::string args = c.args.join(u' ').toStdString();
    EXPECT_EQ(line.serviceMode, c.service) << args;
    EXPECT_EQ(line.demo, c.demo) << args;
    EXPECT_EQ(line.help, c.help) << args;
    EXPECT_EQ(line.version, c.version) << args;
    EXPECT_EQ(line.file, c.file) << args;
    // Parsing goes on after an error, so cases such as "--bogus --help" can check the other fields
    // too.
    EXPECT_EQ(!line.error.isEmpty(), c.error) << args << ": " << line.error.toStdString();
  }
}

// "en" and "pl" are taken whether the value follows as its own argument or after "=". "de", "EN"
// and an empty value are all refused.
TEST(CommandLine, TakesTheLanguageAndRefusesAnUnknownOne) {
  EXPECT_EQ(ParseCommandLine({u"vr8q2"_s, u"--lang"_s, u"en"_s}).language, u"en"_s);
  EXPECT_EQ(ParseCommandLine({u"vr8q2"_s, u"--lang=pl"_s, u"a.r8j"_s}).language, u"pl"_s);
  EXPECT_TRUE(ParseCommandLine({u"vr8q2"_s}).language.isEmpty());
  for (const QString &wrong : {u"de"_s, u"EN"_s, u""_s}) {
    const CommandLine line = ParseCommandLine({u"vr8q2"_s, u"--lang"_s, wrong});
    EXPECT_FALSE(line.error.isEmpty()) << wrong.toStdString();
  }
}

// --help: the command line's language, else the stored one, else Polish
// (never the system's: a terminal gets the help in Polish unless asked).
TEST(CommandLine, HelpLanguageIsTheCommandLinesElseTheStoredElsePolish) {
  const struct {
    QStringList args;
    QString stored, expected;
  } cases[] = {
      {{u"vr8q2"_s, u"--help"_s}, u""_s, u"pl"_s},
      {{u"vr8q2"_s, u"--help"_s}, u"en"_s, u"en"_s},
      {{u"vr8q2"_s, u"--help"_s}, u"de"_s, u"pl"_s},
      {{u"vr8q2"_s, u"--lang"_s, u"en"_s, u"-h"_s}, u""_s, u"en"_s},
      {{u"vr8q2"_s, u"--lang"_s, u"pl"_s, u"-h"_s}, u"en"_s, u"pl"_s},
      {{u"vr8q2"_s, u"--lang"_s, u"xx"_s, u"-h"_s}, u"en"_s, u"en"_s},
  };
  // An unknown --lang, such as "xx", falls back to the stored language. An unknown stored
  // language, such as "de", falls back to Polish.
  for (const auto &c : cases)
    EXPECT_EQ(HelpLanguage(ParseCommandLine(c.args), c.stored), c.expected)
        << c.args.join(u' ').toStdString() << " stored " << c.stored.toStdString();
}

TEST(CommandLine, HelpNamesEveryArgumentAndVersionTheProgram) {
  const QString help = CommandLineHelp();
  // The help must name the file argument and every switch, including the service switch.
  for (const QString &arg : {u"PLIK"_s, u"--demo"_s, u"/vxqt"_s, u"--help"_s, u"--version"_s})
    EXPECT_TRUE(help.contains(arg)) << arg.toStdString();
  // Only the leading "vr8q2 1." is fixed, so later version numbers keep this test passing.
  EXPECT_TRUE(CommandLineVersion().startsWith(u"vr8q2 1."_s)) << CommandLineVersion().toStdString();
}

}  // namespace
}  // namespace vr8::test

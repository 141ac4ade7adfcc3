// The tool's command line is a public interface that installers' scripts
// rely on: these cases pin its options, refusals and exit codes.
#include "tests/support/CliRunner.h"

#include <gtest/gtest.h>

using vr8::test::RunCli;

namespace {

// --help and -h print the usage on stdout with exit 0. With no arguments the same text goes to
// stderr with exit 2.
TEST(CliUsage, HelpGoesToStdoutAndNoArgumentsAreAUsageError) {
  const auto help = RunCli({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.startsWith("usage: vr8q2-cli COMMAND [ARGS]\n"));
  // Each fragment pins one line of the usage: the commands, the link options and the exit-code
  // summary.
  for (const char *line : {"  fields ", "  show FILE [KEY...] ", "  set FILE KEY=VALUE... ",
                           "  diff A B ", "  decode-events FILE ", "  read FILE ", "  write FILE ",
                           "  events [FILE] ", "  clock ", "  status ", "  factory-reset ",
                           "[--serial DEVICE | --listen PORT [--bind ADDR]] [--timeout SECONDS]",
                           "[--log FILE] [--yes | --no] COMMAND", "Exit codes: 0 done"})
    EXPECT_TRUE(help.out.contains(QLatin1String(line))) << line;
  EXPECT_EQ(RunCli({"-h"}).out, help.out);
  // An empty argument list is a usage error, and the whole usage text is its message.
  const auto none = RunCli({});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_EQ(none.err, help.out);
}

// Each case pins the exact stderr text: the tool's name, one message and a newline, with nothing
// before or after.
TEST(CliUsage, LinkOptionErrorsExitWithTwoAndSayWhy) {
  const struct {
    QStringList args;
    const char *message;
  } cases[] = {
      {{"--serial"}, "--serial needs a value"},
      {{"--serial", "x", "--log"}, "--log needs a value"},
      {{"--serial", "x"}, "no command given"},
      {{"--serial", "x", "bogus"}, "unknown command \"bogus\""},
      {{"--serial", "x", "show", "f.r8j"}, "unknown command \"show\""},
      {{"--serial", "x", "--frob", "clock"}, "unknown option \"--frob\""},
      {{"--serial", "x", "--listen", "4000", "clock"}, "--serial and --listen exclude each other"},
      {{"--listen", "0", "clock"}, "--listen takes a port from 1 to 65535, not \"0\""},
      {{"--listen", "70000", "clock"}, "--listen takes a port from 1 to 65535, not \"70000\""},
      {{"--listen", "abc", "clock"}, "--listen takes a port from 1 to 65535, not \"abc\""},
      {{"--listen", "4000", "--bind", "nowhere", "clock"}, "--bind takes an IP address, not \"nowhere\""},
      {{"--serial", "x", "--bind", "127.0.0.1", "clock"}, "--bind goes with --listen"},
      {{"--timeout", "0", "--serial", "x", "clock"}, "--timeout takes a whole number of seconds, not \"0\""},
      {{"--timeout", "x", "--serial", "x", "clock"}, "--timeout takes a whole number of seconds, not \"x\""},
      {{"--timeout", "4294968", "--serial", "x", "clock"},
       "--timeout takes at most 86400 seconds (a day), not \"4294968\""},
      {{"--timeout", "86401", "--listen", "4000", "read", "f.r8j"},
       "--timeout takes at most 86400 seconds (a day), not \"86401\""},
      {{"--timeout", "99999999999", "--serial", "x", "clock"},
       "--timeout takes a whole number of seconds, not \"99999999999\""},
      {{"--yes", "--no", "--serial", "x", "clock"}, "--yes and --no exclude each other"},
      {{"--serial", "x", "read"}, "wrong number of arguments for read"},
      {{"--serial", "x", "read", "a", "b"}, "wrong number of arguments for read"},
      {{"--serial", "x", "events", "a", "b"}, "wrong number of arguments for events"},
      {{"--serial", "x", "status", "extra"}, "wrong number of arguments for status"},
      {{"--serial", "x", "clock", "--yes"}, "wrong number of arguments for clock"},
      {{"clock"}, "name the link: --serial DEVICE or --listen PORT"},
      {{"read", "f.r8j"}, "name the link: --serial DEVICE or --listen PORT"},
      {{"--serial", "/dev/no-such-port", "--yes", "--yes", "clock"},
       "cannot open the serial port /dev/no-such-port"},
      {{"--serial", "x", "factory-reset"}, "factory-reset erases the module's settings; confirm with --yes"},
      {{"fields", "extra"}, "usage: vr8q2-cli fields"},
  };
  // Notable cases: 4294968 seconds is a number but over the day's 86400, while 99999999999 is
  // refused as not a whole number at all. --yes given twice is taken, and that run fails only at
  // opening the port. Offline commands such as show count as unknown once a link is named.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    // Each run is bounded at 20 s, as one case goes as far as opening a serial port.
    const auto r = RunCli(c.args, 20000);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, QStringLiteral("vr8q2-cli: ") + QString::fromUtf8(c.message) + u'\n');
  }
}

// When the first word is neither a command nor a known option, the whole usage comes first and the
// word is named last. This differs from an unknown option after --serial, which prints only its
// one message.
TEST(CliUsage, AnUnknownFirstWordPrintsTheUsageAndNamesIt) {
  for (const QStringList &args : {QStringList{"bogus"}, QStringList{"--frob", "--serial", "x", "clock"}}) {
    const auto r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.startsWith("usage: vr8q2-cli COMMAND [ARGS]\n"));
    // args[0] is the word named, so an unknown leading option is reported as an unknown command.
    EXPECT_TRUE(r.err.endsWith(QStringLiteral("vr8q2-cli: unknown command \"%1\"\n").arg(args[0])));
  }
}

}  // namespace

// vr8q2-cli: the installer's command-line tool. Its commands, options, exit
// codes and output formats are a public interface that scripts rely on:
// extend by adding, never by changing.
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/LinkOptions.h"
#include "cli/LinkSession.h"
#include "cli/TransferSafety.h"

#include <QGuiApplication>

#include <algorithm>
#include <memory>

using namespace vr8::cli;

namespace {

// Printed to stdout for --help or -h, and to stderr when there are no arguments or the command is
// unknown.
const char *kUsage =
    "usage: vr8q2-cli COMMAND [ARGS]\n"
    "\n"
    "Offline commands (configuration files, .r8j):\n"
    "  fields                      list every setting of both devices\n"
    "  show FILE [KEY...]          show settings (\" *\" marks a pending edit)\n"
    "  set FILE KEY=VALUE...       change settings as the editor pages would\n"
    "  diff A B                    settings whose values differ between two files\n"
    "  diff --pending FILE         FILE's pending edits (A: its baselines, B: its images)\n"
    "  decode-events FILE          the panel's event log, newest first\n"
    "  report FILE --pdf OUT | --html OUT [--show-secrets]\n"
    "                              every setting by device and page, pending edits marked;\n"
    "                              passwords, PINs and keys masked unless --show-secrets\n"
    "                              [--lang pl|en]: the report's language, Polish by default\n"
    "\n"
    "Link commands:\n"
    "  vr8q2-cli [--serial DEVICE | --listen PORT [--bind ADDR]] [--timeout SECONDS]\n"
    "            [--log FILE] [--yes | --no] COMMAND\n"
    "  read FILE                   read the configuration into FILE\n"
    "  write FILE                  write FILE's pending edits, save the new baselines\n"
    "                              (asks first when FILE holds no memory read from a device)\n"
    "  events [FILE]               read and print the event log (and keep it in FILE)\n"
    "  clock                       set the panel's clock\n"
    "  status                      print the device's status\n"
    "  factory-reset               restore the module's factory settings (needs --yes)\n"
    "\n"
    "read and write keep a backup of what the device holds (after a read, before a\n"
    "write) in the data folder's \"Kopie zapasowe\"; the option --no-backup, anywhere\n"
    "on the command line, skips it.\n"
    "\n"
    "Exit codes: 0 done, 1 the device refused, 2 usage, file or port error,\n"
    "3 the transfer did not complete in time.\n";

}  // namespace

// Control runs in a fixed order: pick the application type, strip --no-backup, handle help, try an
// offline command by name, then a link invocation, and otherwise fail with the usage text.
int main(int argc, char *argv[]) {
  // The report's PDF is laid out with fonts, which takes a GUI application;
  // it needs no display.
  const bool report = std::any_of(argv + 1, argv + argc,
                                  [](const char *arg) { return qstrcmp(arg, "report") == 0; });
  // The platform is set only when the environment leaves it empty, so a caller's own choice is
  // kept. It must be set before the application object is built, because the platform plugin is
  // chosen then.
  if (report && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Held through a QCoreApplication pointer, so one variable owns either kind of application for
  // the whole run.
  const std::unique_ptr<QCoreApplication> app(report ? new QGuiApplication(argc, argv)
                                                     : new QCoreApplication(argc, argv));
  // mid(1) drops the program's own name, so args[0] is the command or the first link option.
  QStringList args = app->arguments().mid(1);
  // Removed before anything else looks at the arguments, so the option may stand anywhere, even
  // before the command. Only a link session uses the result.
  const bool noBackup = TakeNoBackupOption(args);
  // With no arguments, the usage goes to stderr and the usage exit code is returned. An explicit
  // help request goes to stdout and returns success.
  if (args.isEmpty() || args[0] == u"--help" || args[0] == u"-h") {
    (args.isEmpty() ? err() : out()) << kUsage;
    return args.isEmpty() ? kExitUsage : kExitDone;
  }
  // Runs only when FindCommand returns a command that has an offline handler. A link command's
  // name falls through to the link check below.
  if (const Command *command = FindCommand(args[0]); command && command->onFiles)
    return command->onFiles(args.mid(1));
  if (IsLinkInvocation(args)) {
    QString error;
    auto options = ParseLinkOptions(args, error);
    if (!options) return fail(error);
    // Set after parsing, because --no-backup was already stripped from args and ParseLinkOptions
    // never sees it.
    options->backup = !noBackup;
    LinkSession session(*options);
    return session.run();
  }
  // Neither an offline command nor a link invocation: the usage goes to stderr, and fail's return
  // value becomes the exit code.
  err() << kUsage;
  return fail(QStringLiteral("unknown command \"%1\"").arg(args[0]));
}

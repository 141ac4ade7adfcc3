// vr8q2-cli: the installer's command-line tool. Its commands, options, exit
// codes and output formats are a public interface that scripts rely on:
// extend by adding, never by changing.
#include "cli/CliOutput.h"
#include "cli/OfflineCommands.h"

#include <QCoreApplication>
#include <QHash>

using namespace vr8::cli;

namespace {

const char *kUsage =
    "usage: vr8q2-cli COMMAND [ARGS]\n"
    "\n"
    "Offline commands (configuration files, .r8j):\n"
    "  fields                      list every setting of both devices\n"
    "  show FILE [KEY...]          show settings (\" *\" marks a pending edit)\n"
    "  set FILE KEY=VALUE...       change settings as the editor pages would\n"
    "  diff A B                    settings whose values differ between two files\n"
    "  decode-events FILE          the panel's event log, newest first\n";

using Command = int (*)(const QStringList &);

}  // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.isEmpty() || args[0] == u"--help" || args[0] == u"-h") {
    (args.isEmpty() ? err() : out()) << kUsage;
    return args.isEmpty() ? kExitUsage : kExitDone;
  }
  static const QHash<QString, Command> offline = {
      {"fields", CmdFields}, {"show", CmdShow},
      {"set", CmdSet},       {"diff", CmdDiff},
      {"decode-events", CmdDecodeEvents},
  };
  if (auto it = offline.constFind(args[0]); it != offline.constEnd())
    return it.value()(args.mid(1));
  err() << kUsage;
  return fail(QStringLiteral("unknown command \"%1\"").arg(args[0]));
}

/*
 * Maps each subcommand name to its handler. File commands take a plain function. Link commands
 * take a LinkSession member, with the FILE argument counts as two numbers (1, 1 for read and
 * write, 0, 1 for events).
 */
#include "cli/Commands.h"

#include "cli/LinkSession.h"
#include "cli/OfflineCommands.h"

namespace vr8::cli {

const QList<Command> &Commands() {
  static const QList<Command> table = {
      // Files.
      {"fields", CmdFields},
      {"show", CmdShow},
      {"set", CmdSet},
      {"diff", CmdDiff},
      {"decode-events", CmdDecodeEvents},
      {"report", CmdReport},
      // The link: FILE arguments as counted.
      {"read", nullptr, &LinkSession::cmdRead, 1, 1},
      {"write", nullptr, &LinkSession::cmdWrite, 1, 1},
      {"events", nullptr, &LinkSession::cmdEvents, 0, 1},
      {"clock", nullptr, &LinkSession::cmdClock},
      {"status", nullptr, &LinkSession::cmdStatus},
      {"factory-reset", nullptr, &LinkSession::cmdFactoryReset},
  };
  return table;
}

const Command *FindCommand(const QString &name) {
  for (const Command &c : Commands())
    if (name == QLatin1String(c.name)) return &c;
  return nullptr;
}

}  // namespace vr8::cli

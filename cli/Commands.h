#pragma once
#include <QString>
#include <QStringList>

namespace vr8::cli {

class LinkSession;

// One command of the tool. A file command takes the arguments after its name
// and returns the exit code. A link command runs in a LinkSession after the
// link options, with between leastArguments and mostArguments arguments.
struct Command {
  const char *name;
  int (*onFiles)(const QStringList &args) = nullptr;
  int (LinkSession::*onLink)() = nullptr;
  int leastArguments = 0;
  int mostArguments = 0;
};

// Every command, in the order of the usage text; a new command is one line
// of this table (cli/Commands.cpp).
const QList<Command> &Commands();
const Command *FindCommand(const QString &name);

}  // namespace vr8::cli

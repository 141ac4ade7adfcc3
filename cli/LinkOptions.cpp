/*
 * Recognises and parses the options that come before a link command. One shared set of seven long
 * options feeds a Qt command-line parser, which stops at the first positional argument so that the
 * command's own arguments pass through untouched. Each value is then checked on its own: the port
 * range, the IP address, the timeout range, and --yes against --no. After that the combinations
 * are checked, and last the command is looked up in the command table and its argument count
 * compared with its bounds. The first failure fills `error` and returns nothing.
 */
#include "cli/LinkOptions.h"

#include "cli/Commands.h"

#include <QCommandLineParser>
#include <QHostAddress>

namespace vr8::cli {
namespace {

// The link options, each a long name; all but --yes and --no take a value.
struct LinkOptionNames {
  // A value name makes the option take a value; the empty second argument is the description.
  QCommandLineOption serial{QStringLiteral("serial"), {}, QStringLiteral("DEVICE")};
  QCommandLineOption listen{QStringLiteral("listen"), {}, QStringLiteral("PORT")};
  QCommandLineOption bind{QStringLiteral("bind"), {}, QStringLiteral("ADDR")};
  QCommandLineOption timeout{QStringLiteral("timeout"), {}, QStringLiteral("SECONDS")};
  QCommandLineOption log{QStringLiteral("log"), {}, QStringLiteral("FILE")};
  QCommandLineOption yes{QStringLiteral("yes")};
  QCommandLineOption no{QStringLiteral("no")};

  // isLinkOption and the parser both take the options from this list, so an option added here is
  // recognised in both places.
  QList<QCommandLineOption> all() const { return {serial, listen, bind, timeout, log, yes, no}; }
};

const LinkOptionNames &linkOptions() {
  // Built once, on first use, and shared by every caller.
  static const LinkOptionNames names;
  return names;
}

bool isLinkCommand(const QString &name) {
  const Command *c = FindCommand(name);
  return c && c->onLink;
}

// Only the exact form "--name" matches, so "--serial=/dev/x" in front does not mark a link
// invocation by itself.
bool isLinkOption(const QString &arg) {
  for (const QCommandLineOption &o : linkOptions().all())
    if (arg == QStringLiteral("--") + o.names().first()) return true;
  return false;
}

}  // namespace

bool IsLinkInvocation(const QStringList &args) {
  // The first argument alone decides, and an empty list is never a link invocation.
  return !args.isEmpty() && (isLinkOption(args[0]) || isLinkCommand(args[0]));
}

std::optional<LinkOptions> ParseLinkOptions(const QStringList &args, QString &error) {
  const LinkOptionNames &n = linkOptions();
  QCommandLineParser parser;
  parser.addOptions(n.all());
  // The options come first; from the command on, everything is its arguments.
  parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
  // QCommandLineParser takes the first element as the program's name, so one is put in front.
  if (!parser.parse(QStringList{QStringLiteral("vr8q2-cli")} + args)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      const QString name = unknown.first();
      // The unknown names come without dashes; a single-letter name gets one dash back and a
      // longer one gets two, e.g. "x" becomes "-x" and "foo" becomes "--foo".
      error = QStringLiteral("unknown option \"%1%2\"").arg(name.size() == 1 ? "-" : "--", name);
    } else {
      // A value is missing only after the last argument.
      error = args.last() + QStringLiteral(" needs a value");
    }
    return std::nullopt;
  }

  LinkOptions o;
  o.serialDevice = parser.value(n.serial);
  // listenPort stays 0 when the option is absent, so whether it was given is kept for the
  // combination checks below.
  const bool listenGiven = parser.isSet(n.listen);
  if (listenGiven) {
    const QString v = parser.value(n.listen);
    bool ok = false;
    o.listenPort = v.toInt(&ok);
    // "8080" passes; "0", "70000" and "80a" are refused.
    if (!ok || o.listenPort < 1 || o.listenPort > 65535) {
      error = QStringLiteral("--listen takes a port from 1 to 65535, not \"%1\"").arg(v);
      return std::nullopt;
    }
  }
  if (parser.isSet(n.bind)) {
    o.bindAddress = parser.value(n.bind);
    // Only a literal IPv4 or IPv6 address parses, so a host name such as "localhost" is refused
    // here.
    if (QHostAddress(o.bindAddress).isNull()) {
      error = QStringLiteral("--bind takes an IP address, not \"%1\"").arg(o.bindAddress);
      return std::nullopt;
    }
  }
  if (parser.isSet(n.timeout)) {
    const QString v = parser.value(n.timeout);
    bool ok = false;
    o.timeoutSeconds = v.toInt(&ok);
    // "90" gives 90 s; "0", "-5" and "1.5" are refused.
    if (!ok || o.timeoutSeconds < 1) {
      error = QStringLiteral("--timeout takes a whole number of seconds, not \"%1\"").arg(v);
      return std::nullopt;
    }
    // Values above the cap get a message of their own: "86401" is refused and "86400" passes.
    if (o.timeoutSeconds > kLongestTimeoutSeconds) {
      error = QStringLiteral("--timeout takes at most %1 seconds (a day), not \"%2\"")
                  .arg(kLongestTimeoutSeconds)
                  .arg(v);
      return std::nullopt;
    }
  }
  o.logFile = parser.value(n.log);
  if (parser.isSet(n.yes) && parser.isSet(n.no)) {
    error = QStringLiteral("--yes and --no exclude each other");
    return std::nullopt;
  }
  // With neither option, answer stays empty and each question keeps its own default.
  if (parser.isSet(n.yes) || parser.isSet(n.no)) o.answer = parser.isSet(n.yes);

  // The combinations are checked only after every single value, so a malformed value is reported
  // before any conflict.
  if (!o.serialDevice.isEmpty() && listenGiven) {
    error = QStringLiteral("--serial and --listen exclude each other");
    return std::nullopt;
  }
  if (o.serialDevice.isEmpty() && !listenGiven) {
    error = QStringLiteral("name the link: --serial DEVICE or --listen PORT");
    return std::nullopt;
  }
  // bindAddress is non-empty exactly when --bind was given, because an empty value failed the
  // address check above.
  if (!o.bindAddress.isEmpty() && !listenGiven) {
    error = QStringLiteral("--bind goes with --listen");
    return std::nullopt;
  }
  // From the first non-option on, every argument counts as positional, even ones that begin with
  // "--".
  const QStringList rest = parser.positionalArguments();
  if (rest.isEmpty()) {
    error = QStringLiteral("no command given");
    return std::nullopt;
  }
  const Command *command = FindCommand(rest[0]);
  // A name that belongs to a file command has no onLink, so it is reported as unknown here.
  if (!command || !command->onLink) {
    error = QStringLiteral("unknown command \"%1\"").arg(rest[0]);
    return std::nullopt;
  }
  o.command = rest[0];
  o.arguments = rest.mid(1);
  // For a command allowing exactly one argument, "read a b" gives two arguments and is refused.
  if (o.arguments.size() < command->leastArguments || o.arguments.size() > command->mostArguments) {
    error = QStringLiteral("wrong number of arguments for %1").arg(o.command);
    return std::nullopt;
  }
  // backup keeps its default of true here.
  return o;
}

}  // namespace vr8::cli

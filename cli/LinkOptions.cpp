#include "cli/LinkOptions.h"

#include <QHostAddress>

namespace vr8::cli {
namespace {

const QStringList kLinkCommands = {"read", "write", "events", "clock", "status", "factory-reset"};
const QStringList kLinkOptions = {"--serial", "--listen", "--bind", "--timeout",
                                  "--log",    "--yes",    "--no"};

// How many arguments each command takes: minimum and maximum.
std::pair<int, int> argumentCount(const QString &command) {
  if (command == u"read" || command == u"write") return {1, 1};
  if (command == u"events") return {0, 1};
  return {0, 0};
}

}  // namespace

bool IsLinkInvocation(const QStringList &args) {
  return !args.isEmpty() && (kLinkOptions.contains(args[0]) || kLinkCommands.contains(args[0]));
}

std::optional<LinkOptions> ParseLinkOptions(const QStringList &args, QString &error) {
  LinkOptions o;
  bool listenGiven = false;
  int i = 0;
  auto value = [&](const QString &option) -> std::optional<QString> {
    if (i + 1 >= args.size()) {
      error = option + QStringLiteral(" needs a value");
      return std::nullopt;
    }
    return args[++i];
  };
  for (; i < args.size() && args[i].startsWith(QStringLiteral("--")); ++i) {
    const QString opt = args[i];
    if (opt == u"--serial") {
      auto v = value(opt);
      if (!v) return std::nullopt;
      o.serialDevice = *v;
    } else if (opt == u"--listen") {
      auto v = value(opt);
      if (!v) return std::nullopt;
      bool ok = false;
      o.listenPort = v->toInt(&ok);
      if (!ok || o.listenPort < 1 || o.listenPort > 65535) {
        error = QStringLiteral("--listen takes a port from 1 to 65535, not \"%1\"").arg(*v);
        return std::nullopt;
      }
      listenGiven = true;
    } else if (opt == u"--bind") {
      auto v = value(opt);
      if (!v) return std::nullopt;
      if (QHostAddress(*v).isNull()) {
        error = QStringLiteral("--bind takes an IP address, not \"%1\"").arg(*v);
        return std::nullopt;
      }
      o.bindAddress = *v;
    } else if (opt == u"--timeout") {
      auto v = value(opt);
      if (!v) return std::nullopt;
      bool ok = false;
      o.timeoutSeconds = v->toInt(&ok);
      if (!ok || o.timeoutSeconds < 1) {
        error = QStringLiteral("--timeout takes a whole number of seconds, not \"%1\"").arg(*v);
        return std::nullopt;
      }
    } else if (opt == u"--log") {
      auto v = value(opt);
      if (!v) return std::nullopt;
      o.logFile = *v;
    } else if (opt == u"--yes" || opt == u"--no") {
      if (o.answer && *o.answer != (opt == u"--yes")) {
        error = QStringLiteral("--yes and --no exclude each other");
        return std::nullopt;
      }
      o.answer = opt == u"--yes";
    } else {
      error = QStringLiteral("unknown option \"%1\"").arg(opt);
      return std::nullopt;
    }
  }
  if (!o.serialDevice.isEmpty() && listenGiven) {
    error = QStringLiteral("--serial and --listen exclude each other");
    return std::nullopt;
  }
  if (o.serialDevice.isEmpty() && !listenGiven) {
    error = QStringLiteral("name the link: --serial DEVICE or --listen PORT");
    return std::nullopt;
  }
  if (!o.bindAddress.isEmpty() && !listenGiven) {
    error = QStringLiteral("--bind goes with --listen");
    return std::nullopt;
  }
  if (i >= args.size() || !kLinkCommands.contains(args[i])) {
    error = i < args.size() ? QStringLiteral("unknown command \"%1\"").arg(args[i])
                            : QStringLiteral("no command given");
    return std::nullopt;
  }
  o.command = args[i];
  o.arguments = args.mid(i + 1);
  const auto [least, most] = argumentCount(o.command);
  if (o.arguments.size() < least || o.arguments.size() > most) {
    error = QStringLiteral("wrong number of arguments for %1").arg(o.command);
    return std::nullopt;
  }
  return o;
}

}  // namespace vr8::cli

#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace vr8::cli {

// --timeout takes 1 s to a day: a longer wait is no transfer, and its
// milliseconds would overflow the timers.
constexpr int kLongestTimeoutSeconds = 86400;

// The options in front of a link command:
//   [--serial DEVICE | --listen PORT [--bind ADDR]] [--timeout SECONDS]
//   [--log FILE] [--yes | --no] COMMAND ARGS...
struct LinkOptions {
  QString serialDevice;  // empty: TCP/IP
  int listenPort = 0;    // TCP/IP server port
  QString bindAddress;   // empty: every local address
  int timeoutSeconds = 120;
  QString logFile;
  std::optional<bool> answer;  // --yes / --no; none: each question's default
  bool backup = true;          // read and write keep backups unless --no-backup
  QString command;
  QStringList arguments;

  bool tcp() const { return serialDevice.isEmpty(); }
};

// Parses the arguments; on a usage error returns nothing and fills `error`.
std::optional<LinkOptions> ParseLinkOptions(const QStringList &args, QString &error);

// True when the arguments start with a link option or name a link command.
bool IsLinkInvocation(const QStringList &args);

}  // namespace vr8::cli

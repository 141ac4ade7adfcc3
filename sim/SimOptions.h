#pragma once
#include "sim/Transmitter.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace vr8::sim {

enum class SimRole { Panel, Module };

// The simulator's command line.
struct SimOptions {
  SimRole role = SimRole::Panel;
  // The line: a new pseudo-terminal, a serial device, or (module) a TCP
  // connection to the program's server.
  bool pty = false;
  QString serialDevice;
  QString connectHost;
  quint16 connectPort = 0;
  bool withPanel = false;  // module: a panel behind it, reached through the tunnel

  QString memoryFile;  // .r8j to start from
  QString saveFile;    // .r8j written at exit
  std::array<quint8, 3> version{2, 0, 1};  // module firmware "2.01"
  std::optional<QString> id;               // module identifier
  FaultRates faults;
  std::optional<quint32> seed;
  bool pace = false;
  bool stay = false;  // keep running when the PC goes away, for the next one
  // Line faults, counted in answers to the PC's requests (status frames do
  // not count): after so many the device falls silent, or hangs up its line.
  std::optional<int> silentAfter;
  std::optional<int> hangUpAfter;
  // The module passes the panel's own status frames up the tunnel, unasked,
  // as a module may do before the PC has identified it.
  bool panelStatus = false;
};

struct ParsedOptions {
  std::optional<SimOptions> options;
  QString error;  // why the command line was refused
  bool help = false;
};

// Parses the arguments after the program name.
ParsedOptions ParseSimOptions(const QStringList &args);
QString SimUsage();

}  // namespace vr8::sim

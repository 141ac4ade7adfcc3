/*
 * Turns the simulator's command-line arguments into SimOptions, or into the reason they are
 * refused. ParseSimOptions registers every option with QCommandLineParser, puts a program name in
 * front, and then checks four things in turn: the single device word, exactly one line choice, the
 * format of each value, and the rules that tie options together. Refuse builds the failed result,
 * and Rate checks the fault probabilities. Each check returns at once, so only the first problem
 * found is reported. A help flag is looked at before any of these checks.
 */
#include "sim/SimOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace vr8::sim {

namespace {

// A refusal carries no options and has help false, so the caller prints the reason with the usage
// text.
ParsedOptions Refuse(const QString &why) { return {std::nullopt, why, false}; }

// Accepts 0 to 1 inclusive. For example, "0.25" gives 0.25, while "1.5", "-0.1" and "abc" give
// nullopt.
std::optional<double> Rate(const QString &text) {
  bool ok = false;
  const double rate = text.toDouble(&ok);
  if (!ok || rate < 0 || rate > 1) return std::nullopt;
  return rate;
}

}  // namespace

QString SimUsage() {
  return QStringLiteral(
      "usage: vr8q2-sim panel (--pty | --serial DEVICE) [options]\n"
      "       vr8q2-sim module (--connect HOST:PORT | --pty | --serial DEVICE) [--with-panel] [options]\n"
      "\n"
      "Plays the VR8 panel or the Q2 module for the configurator.\n"
      "  --pty               create a pseudo-terminal; its path is the first line of stdout\n"
      "  --serial DEVICE     use a serial device at 9600 8N1\n"
      "  --connect HOST:PORT the module calls the program's TCP/IP server\n"
      "  --with-panel        the module has a panel behind it (reached through the tunnel)\n"
      "  --memory FILE.r8j   start from the panel and module images of a configuration file\n"
      "  --save FILE.r8j     write the devices' memory to a configuration file at exit\n"
      "  --version X.YZ      module firmware version (default 2.01)\n"
      "  --id TEXT           module identifier (default: none, any PC is answered)\n"
      "  --noise RATE        chance per frame of line noise before it\n"
      "  --bad-sum RATE      chance per frame of a corrupted checksum\n"
      "  --drop RATE         chance per frame of not sending it\n"
      "  --seed N            make the faults and frame keys repeatable\n"
      "  --pace              send at the speed of a 9600-baud line\n"
      "  --stay              keep running when the PC closes its end\n"
      "  --silent-after N    answer N requests, then send nothing more (the line stays)\n"
      "  --hang-up-after N   answer N requests, then end the line (and the simulator)\n"
      "  --panel-status      the module passes the panel's status frames up unasked\n"
      "Each request is logged on stderr. SIGTERM or SIGINT end the simulator.\n");
}

// Checks run in a fixed order and the first failure wins. This means a malformed value is reported
// before any role conflict, which is only checked at the end.
ParsedOptions ParseSimOptions(const QStringList &args) {
  QCommandLineParser parser;
  // The descriptions are left empty because the help text comes from SimUsage, not from the
  // parser.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
  const QCommandLineOption pty(QStringLiteral("pty"), {});
  const QCommandLineOption serial(QStringLiteral("serial"), {}, QStringLiteral("DEVICE"));
  const QCommandLineOption connectTo(QStringLiteral("connect"), {}, QStringLiteral("HOST:PORT"));
  const QCommandLineOption withPanel(QStringLiteral("with-panel"), {});
  const QCommandLineOption memory(QStringLiteral("memory"), {}, QStringLiteral("FILE"));
  const QCommandLineOption save(QStringLiteral("save"), {}, QStringLiteral("FILE"));
  const QCommandLineOption version(QStringLiteral("version"), {}, QStringLiteral("X.YZ"));
  const QCommandLineOption id(QStringLiteral("id"), {}, QStringLiteral("TEXT"));
  const QCommandLineOption noise(QStringLiteral("noise"), {}, QStringLiteral("RATE"));
  const QCommandLineOption badSum(QStringLiteral("bad-sum"), {}, QStringLiteral("RATE"));
  const QCommandLineOption drop(QStringLiteral("drop"), {}, QStringLiteral("RATE"));
  const QCommandLineOption seed(QStringLiteral("seed"), {}, QStringLiteral("N"));
  const QCommandLineOption pace(QStringLiteral("pace"), {});
  const QCommandLineOption stay(QStringLiteral("stay"), {});
  const QCommandLineOption silentAfter(QStringLiteral("silent-after"), {}, QStringLiteral("N"));
  const QCommandLineOption hangUpAfter(QStringLiteral("hang-up-after"), {}, QStringLiteral("N"));
  const QCommandLineOption panelStatus(QStringLiteral("panel-status"), {});
  parser.addOptions({help, pty, serial, connectTo, withPanel, memory, save, version, id, noise,
                     badSum, drop, seed, pace, stay, silentAfter, hangUpAfter, panelStatus});
  // The program name first, as the parser expects it.
  const bool parsed = parser.parse(QStringList{QStringLiteral("vr8q2-sim")} + args);
  // Help is tested before the parse result. So whenever the parser has recorded -h or --help, the
  // answer is help rather than a refusal.
  if (parser.isSet(help)) return {std::nullopt, {}, true};
  if (!parsed) {
    // Only the first unknown name is reported. Other parse failures, such as an option missing its
    // value, use the parser's own error text.
    if (!parser.unknownOptionNames().isEmpty())
      return Refuse(QStringLiteral("unknown option \"%1\"").arg(parser.unknownOptionNames().first()));
    return Refuse(parser.errorText());
  }

  const QStringList devices = parser.positionalArguments();
  if (devices.isEmpty()) return Refuse(QStringLiteral("say panel or module"));
  // A second positional word is reported as an unknown option. The device must be the only
  // positional argument.
  if (devices.size() > 1) return Refuse(QStringLiteral("unknown option \"%1\"").arg(devices[1]));
  SimOptions o;
  if (devices[0] == QLatin1String("panel"))
    o.role = SimRole::Panel;
  else if (devices[0] == QLatin1String("module"))
    o.role = SimRole::Module;
  else
    return Refuse(QStringLiteral("unknown device \"%1\"; say panel or module").arg(devices[0]));

  // optionNames lists each option once per occurrence. So "--pty --pty" counts 2 and is refused,
  // just as giving none of the three is.
  const QStringList given = parser.optionNames();
  const auto lines = given.count(QStringLiteral("pty")) + given.count(QStringLiteral("serial")) +
                     given.count(QStringLiteral("connect"));
  if (lines != 1) return Refuse(QStringLiteral("say exactly one of --pty, --serial, --connect"));
  o.pty = parser.isSet(pty);
  // This stays empty when --serial is absent. SimRunner::openChannel relies on that, falling to
  // TCP when neither --pty nor a serial device is set.
  o.serialDevice = parser.value(serial);
  if (parser.isSet(connectTo)) {
    // The host part is greedy, so the port is taken after the last colon. "localhost:8080" gives
    // host "localhost" and port 8080. "h:0" and "h:70000" fail the range test, and "h:123456"
    // fails the match.
    static const QRegularExpression hostPort(QStringLiteral("^(.+):(\\d{1,5})$"));
    const QString v = parser.value(connectTo);
    const auto m = hostPort.match(v);
    if (!m.hasMatch() || m.captured(2).toInt() < 1 || m.captured(2).toInt() > 65535)
      return Refuse(QStringLiteral("--connect wants HOST:PORT, not \"%1\"").arg(v));
    o.connectHost = m.captured(1);
    o.connectPort = quint16(m.captured(2).toInt());
  }
  o.withPanel = parser.isSet(withPanel);
  o.memoryFile = parser.value(memory);
  o.saveFile = parser.value(save);
  if (parser.isSet(version)) {
    // The version needs one digit each for Y and Z. "2.01" gives {2, 0, 1} and "12.34" gives {12,
    // 3, 4}. "2.1" does not match, and a major above 255 is refused because it would not fit a
    // byte.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})\\.(\\d)(\\d)$"));
    const QString v = parser.value(version);
    const auto m = pattern.match(v);
    if (!m.hasMatch() || m.captured(1).toInt() > 255)
      return Refuse(QStringLiteral("--version wants X.YZ, not \"%1\"").arg(v));
    o.version = {quint8(m.captured(1).toInt()), quint8(m.captured(2).toInt()),
                 quint8(m.captured(3).toInt())};
  }
  if (parser.isSet(id)) o.id = parser.value(id);
  // The three rates share one loop. Any bad value is reported as "--drop wants a rate from 0 to 1,
  // not "2"", named by the option's first name. They are checked in the order noise, drop,
  // bad-sum.
  for (const auto &[option, target] : {std::pair{&noise, &o.faults.noise},
                                       std::pair{&drop, &o.faults.drop},
                                       std::pair{&badSum, &o.faults.badSum}}) {
    if (!parser.isSet(*option)) continue;
    const auto rate = Rate(parser.value(*option));
    if (!rate)
      return Refuse(QStringLiteral("--%1 wants a rate from 0 to 1, not \"%2\"")
                        .arg(option->names().first(), parser.value(*option)));
    *target = *rate;
  }
  if (parser.isSet(seed)) {
    bool ok = false;
    // Anything that is not an unsigned number, such as "-1" or "x", is refused.
    const uint n = parser.value(seed).toUInt(&ok);
    if (!ok) return Refuse(QStringLiteral("--seed wants a number, not \"%1\"").arg(parser.value(seed)));
    o.seed = n;
  }
  for (const auto &[option, target] :
       {std::pair{&silentAfter, &o.silentAfter}, std::pair{&hangUpAfter, &o.hangUpAfter}}) {
    if (!parser.isSet(*option)) continue;
    bool ok = false;
    const int n = parser.value(*option).toInt(&ok);
    // Zero is refused: at least one answer must go out before silence or hang-up.
    if (!ok || n < 1)
      return Refuse(QStringLiteral("--%1 wants a number of answers from 1 on, not \"%2\"")
                        .arg(option->names().first(), parser.value(*option)));
    *target = n;
  }
  o.pace = parser.isSet(pace);
  o.stay = parser.isSet(stay);
  o.panelStatus = parser.isSet(panelStatus);

  if (o.role == SimRole::Panel) {
    if (!o.connectHost.isEmpty()) return Refuse(QStringLiteral("the panel does not connect; use --pty or --serial"));
    // --id counts as given even with an empty value, because only its presence is tested.
    if (o.withPanel || o.id) return Refuse(QStringLiteral("--with-panel and --id are for the module"));
  }
  // This also refuses the panel role with --panel-status, since the panel can never have
  // --with-panel.
  if (o.panelStatus && !o.withPanel)
    return Refuse(QStringLiteral("--panel-status goes with --with-panel"));
  return {o, {}, false};
}

}  // namespace vr8::sim

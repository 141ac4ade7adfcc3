#include "sim/SimOptions.h"

#include <QRegularExpression>

namespace vr8::sim {

namespace {

ParsedOptions Refuse(const QString &why) { return {std::nullopt, why, false}; }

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
      "Each request is logged on stderr. SIGTERM or SIGINT end the simulator.\n");
}

ParsedOptions ParseSimOptions(const QStringList &args) {
  if (args.isEmpty()) return Refuse(QStringLiteral("say panel or module"));
  if (args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h"))
    return {std::nullopt, {}, true};
  SimOptions o;
  if (args[0] == QLatin1String("panel"))
    o.role = SimRole::Panel;
  else if (args[0] == QLatin1String("module"))
    o.role = SimRole::Module;
  else
    return Refuse(QStringLiteral("unknown device \"%1\"; say panel or module").arg(args[0]));

  int lines = 0;
  for (int i = 1; i < args.size(); ++i) {
    const QString &arg = args[i];
    static const QStringList kFlags = {QStringLiteral("--pty"), QStringLiteral("--with-panel"),
                                       QStringLiteral("--pace"), QStringLiteral("--stay"),
                                       QStringLiteral("--help")};
    std::optional<QString> v;
    if (!kFlags.contains(arg) && arg.startsWith(QLatin1String("--"))) {
      if (i + 1 >= args.size()) return Refuse(QStringLiteral("%1 needs a value").arg(arg));
      v = args[++i];
    }

    if (arg == QLatin1String("--help")) {
      return {std::nullopt, {}, true};
    } else if (arg == QLatin1String("--pty")) {
      o.pty = true;
      ++lines;
    } else if (arg == QLatin1String("--serial")) {
      o.serialDevice = *v;
      ++lines;
    } else if (arg == QLatin1String("--connect")) {
      static const QRegularExpression hostPort(QStringLiteral("^(.+):(\\d{1,5})$"));
      const auto m = hostPort.match(*v);
      if (!m.hasMatch() || m.captured(2).toInt() < 1 || m.captured(2).toInt() > 65535)
        return Refuse(QStringLiteral("--connect wants HOST:PORT, not \"%1\"").arg(*v));
      o.connectHost = m.captured(1);
      o.connectPort = quint16(m.captured(2).toInt());
      ++lines;
    } else if (arg == QLatin1String("--with-panel")) {
      o.withPanel = true;
    } else if (arg == QLatin1String("--memory")) {
      o.memoryFile = *v;
    } else if (arg == QLatin1String("--save")) {
      o.saveFile = *v;
    } else if (arg == QLatin1String("--version")) {
      static const QRegularExpression version(QStringLiteral("^(\\d{1,3})\\.(\\d)(\\d)$"));
      const auto m = version.match(*v);
      if (!m.hasMatch() || m.captured(1).toInt() > 255)
        return Refuse(QStringLiteral("--version wants X.YZ, not \"%1\"").arg(*v));
      o.version = {quint8(m.captured(1).toInt()), quint8(m.captured(2).toInt()),
                   quint8(m.captured(3).toInt())};
    } else if (arg == QLatin1String("--id")) {
      o.id = *v;
    } else if (arg == QLatin1String("--noise") || arg == QLatin1String("--bad-sum") ||
               arg == QLatin1String("--drop")) {
      const auto rate = Rate(*v);
      if (!rate) return Refuse(QStringLiteral("%1 wants a rate from 0 to 1, not \"%2\"").arg(arg, *v));
      double &target = arg == QLatin1String("--noise")   ? o.faults.noise
                       : arg == QLatin1String("--drop") ? o.faults.drop
                                                         : o.faults.badSum;
      target = *rate;
    } else if (arg == QLatin1String("--seed")) {
      bool ok = false;
      const uint seed = v->toUInt(&ok);
      if (!ok) return Refuse(QStringLiteral("--seed wants a number, not \"%1\"").arg(*v));
      o.seed = seed;
    } else if (arg == QLatin1String("--pace")) {
      o.pace = true;
    } else if (arg == QLatin1String("--stay")) {
      o.stay = true;
    } else {
      return Refuse(QStringLiteral("unknown option \"%1\"").arg(arg));
    }
  }

  if (lines != 1) return Refuse(QStringLiteral("say exactly one of --pty, --serial, --connect"));
  if (o.role == SimRole::Panel) {
    if (!o.connectHost.isEmpty()) return Refuse(QStringLiteral("the panel does not connect; use --pty or --serial"));
    if (o.withPanel || o.id) return Refuse(QStringLiteral("--with-panel and --id are for the module"));
  }
  return {o, {}, false};
}

}  // namespace vr8::sim

/*
 * Turns main()'s arguments into a CommandLine. A leading service switch is taken out first.
 * QCommandLineParser then reads the options and the positional file, and the first problem found
 * becomes the error text. The file also detects Qt's own windowing options and builds the help,
 * version and help-language texts.
 */
#include "app/CommandLine.h"

#include "app/AppVersion.h"
#include "app/NavigationNodes.h"
#include "app/ProgramLanguage.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace vr8 {

using namespace Qt::StringLiterals;

CommandLine ParseCommandLine(const QStringList &arguments) {
  CommandLine line;
  QStringList args = arguments;
  // Only the first real argument is checked. The switch is taken out before parsing; it does not
  // start with '-', so the parser would otherwise take it as the file to open.
  if (args.size() > 1 && IsServiceSwitch(args.at(1))) {
    line.serviceMode = true;
    args.removeAt(1);  // no option of the parser's
  }
  QCommandLineParser parser;
  const QCommandLineOption demo(QStringLiteral("demo"));
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("pl|en"));
  parser.addOptions({demo, help, version, lang});
  // Parsing fails on an unknown option or on --lang without a value. The flags are still read
  // below, so a run can have both help set and an error.
  const bool understood = parser.parse(args);
  line.demo = parser.isSet(demo);
  line.help = parser.isSet(help);
  line.version = parser.isSet(version);
  line.language = parser.value(lang);
  const QStringList files = parser.positionalArguments();
  // Only one error is kept, in this order: a parser error, an unknown language, then more than one
  // file. For example, "vr8q2 a.r8j b.r8j" gets the one-file error and leaves file empty.
  if (!understood)
    line.error = parser.errorText();
  else if (parser.isSet(lang) && !IsProgramLanguage(line.language))
    line.error = QCoreApplication::translate("CommandLine", "Nieznany język: %1 (pl albo en).").arg(line.language);
  else if (files.size() > 1)
    line.error = QCoreApplication::translate("CommandLine", "Można otworzyć tylko jeden plik naraz.");
  else if (!files.isEmpty())
    line.file = QFileInfo(files.constFirst()).absoluteFilePath();
  return line;
}

bool NamesQtOption(const QStringList &arguments) {
  static const QStringList kQtOptions = {
      u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s, u"plugin"_s, u"qmljsdebugger"_s,
      u"qwindowgeometry"_s, u"qwindowicon"_s, u"qwindowtitle"_s, u"reverse"_s, u"session"_s,
      u"style"_s, u"stylesheet"_s, u"widgetcount"_s, u"display"_s, u"geometry"_s, u"name"_s,
      u"title"_s, u"visual"_s, u"ncols"_s, u"cmap"_s, u"nograb"_s, u"dograb"_s, u"sync"_s};
  // The program's own name is skipped, and so is any argument not starting with '-', such as "xcb"
  // in "-platform xcb".
  for (const QString &argument : arguments.mid(1)) {
    if (!argument.startsWith(u'-')) continue;
    // Single and double dashes are both accepted and any "=value" is cut off, so "--style=fusion"
    // and "-style" both give "style".
    QString name = argument.mid(argument.startsWith(u"--"_s) ? 2 : 1);
    name = name.section(u'=', 0, 0);
    if (kQtOptions.contains(name)) return true;
  }
  return false;
}

QString CommandLineHelp() {
  return QCoreApplication::translate("CommandLine",
      "Użycie: vr8q2 [/vxqt] [--demo] [--lang pl|en] [PLIK]\n"
      "Konfiguracja centrali alarmowej VR8 i modułu GPRS Q2.\n"
      "\n"
      "  PLIK           otwiera plik konfiguracji (.r8j)\n"
      "  --demo         uruchamia program z symulowanymi urządzeniami\n"
      "  --lang pl|en   język programu w tym uruchomieniu (Polish/English)\n"
      "  /vxqt          tryb serwisowy (tylko jako pierwszy argument)\n"
      "  -h, --help     wypisuje ten opis i kończy\n"
      "  -v, --version  wypisuje wersję programu i kończy\n");
}

QString HelpLanguage(const CommandLine &line, const QString &stored) {
  // Polish unless chosen: the system's locale speaks for the first window, not for the terminal.
  return ChooseLanguage(line.language, stored, QLocale(QLocale::Polish));
}

QString CommandLineVersion() {
  // Gives one line such as "vr8q2 1.10.001 (date)", with the date from BuildDate.
  return QStringLiteral("vr8q2 %1 (%2)\n").arg(ProgramVersionText(), BuildDate());
}

}  // namespace vr8

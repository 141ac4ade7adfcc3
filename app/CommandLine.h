#pragma once
#include <QString>
#include <QStringList>

namespace vr8 {

// What the desktop program was started with: `vr8q2 [/vxqt] [--demo] [--lang pl|en] [FILE]`,
// as a terminal or the desktop entry ("vr8q2 %f") passes it.
struct CommandLine {
  bool serviceMode = false;  // "/vxqt", exactly so, as the first argument
  bool demo = false;         // --demo: simulated devices beside the program
  bool help = false;         // -h, --help: print the usage and end
  bool version = false;      // -v, --version: print the version and end
  QString language;          // --lang pl|en: this run's language; empty: the usual choice
  QString file;              // the configuration to open, as an absolute path
  QString error;             // what was not understood; empty when all was
};

// `arguments` as main() gets them, the program's own name first.
CommandLine ParseCommandLine(const QStringList &arguments);

// Whether `arguments` name one of Qt's own options (-platform, -style...),
// which only the windowing application takes out of them: before it runs,
// those look like mistakes.
bool NamesQtOption(const QStringList &arguments);

// The texts --help and --version print; the help in the program's language
// (the installed translator's).
QString CommandLineHelp();
QString CommandLineVersion();

// The language --help prints in: the command line's --lang, else the stored
// choice, else Polish.
QString HelpLanguage(const CommandLine &line, const QString &stored);

}  // namespace vr8

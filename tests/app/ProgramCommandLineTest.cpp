// The installed program as a terminal or a file manager starts it:
// `vr8q2 --help` and `--version` print and end without a window (even with
// no display at all), and `vr8q2 FILE` opens the file.
#include "../support/TempDir.h"
#include "../support/WaitFor.h"
#include "app/CommandLine.h"
#include "images/ConfigFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <gtest/gtest.h>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

const QString kProgram = QStringLiteral(VR8Q2_BIN_DIR "/vr8q2");

// A user of its own, with no display: settings and data in `home`.
QProcessEnvironment userAt(const QString &home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    env.remove(QLatin1String(name));
  env.insert(u"HOME"_s, home);
  env.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
  env.insert(u"XDG_DATA_HOME"_s, home + u"/.local/share"_s);
  return env;
}

TEST(ProgramCommandLine, HelpAndVersionPrintAndEndWithoutADisplay) {
  TempDir home;
  for (const QString &arg : {u"--help"_s, u"-v"_s, u"--version"_s, u"/vxqt"_s + u"|--help"_s}) {
    QProcess program;
    program.setProcessEnvironment(userAt(home.root()));
    program.start(kProgram, arg.split(u'|'));
    ASSERT_TRUE(program.waitForFinished(30000)) << arg.toStdString();
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << arg.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << arg.toStdString() << program.readAllStandardError().toStdString();
    if (arg.endsWith(u"help"_s))
      EXPECT_TRUE(out.startsWith(u"Użycie: vr8q2 [/vxqt] [--demo] [--lang pl|en] [PLIK]"_s)) << out.toStdString();
    else
      EXPECT_TRUE(out.startsWith(u"vr8q2 1."_s)) << out.toStdString();
  }
  // What is not understood is told before any window, with the usage: with
  // a display and without one (a terminal over ssh); Qt's own options still
  // reach the windowing application.
  QProcessEnvironment offscreen = userAt(home.root());
  offscreen.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
  for (const QProcessEnvironment &env : {offscreen, userAt(home.root())}) {
    for (const QStringList &args : {QStringList{u"--no-such-option"_s}, QStringList{u"--lang"_s, u"xx"_s},
                                    QStringList{u"a.r8j"_s, u"b.r8j"_s}}) {
      QProcess wrong;
      wrong.setProcessEnvironment(env);
      wrong.start(kProgram, args);
      ASSERT_TRUE(wrong.waitForFinished(30000));
      EXPECT_EQ(wrong.exitStatus(), QProcess::NormalExit) << args.join(u' ').toStdString();
      EXPECT_EQ(wrong.exitCode(), 2) << args.join(u' ').toStdString();
      EXPECT_TRUE(QString::fromUtf8(wrong.readAllStandardError()).contains(u"Użycie:"_s));
    }
  }
  QProcess qtOption;
  qtOption.setProcessEnvironment(userAt(home.root()));
  qtOption.start(kProgram, {u"-platform"_s, u"offscreen"_s, u"--version"_s});
  ASSERT_TRUE(qtOption.waitForFinished(30000));
  EXPECT_EQ(qtOption.exitCode(), 0);
}

TEST(ProgramCommandLine, QtsOwnOptionsAreTold) {
  EXPECT_TRUE(NamesQtOption({u"vr8q2"_s, u"-platform"_s, u"offscreen"_s}));
  EXPECT_TRUE(NamesQtOption({u"vr8q2"_s, u"--style=fusion"_s}));
  EXPECT_FALSE(NamesQtOption({u"vr8q2"_s, u"--no-such-option"_s, u"platform"_s}));
  EXPECT_FALSE(NamesQtOption({u"-platform"_s}));  // the program's own name is no option
}

// --help speaks the language asked for, else the stored one, else Polish;
// a mistake on the command line is told in it too.
TEST(ProgramCommandLine, HelpInTheChosenLanguage) {
  TempDir home;
  const auto run = [&](const QStringList &args, QString *err = nullptr) {
    QProcessEnvironment env = userAt(home.root());
    env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(kProgram, args);
    EXPECT_TRUE(program.waitForFinished(30000)) << args.join(u' ').toStdString();
    if (err) *err = QString::fromUtf8(program.readAllStandardError());
    return QString::fromUtf8(program.readAllStandardOutput());
  };
  const QString polish = u"Użycie: vr8q2 [/vxqt] [--demo] [--lang pl|en] [PLIK]\n"_s;
  const QString english = u"Usage: vr8q2 [/vxqt] [--demo] [--lang pl|en] [FILE]\n"_s;
  EXPECT_TRUE(run({u"--help"_s}).startsWith(polish));
  const QString help = run({u"--lang"_s, u"en"_s, u"--help"_s});
  EXPECT_TRUE(help.startsWith(english)) << help.toStdString();
  for (const char *line : {"  FILE           opens a configuration file (.r8j)\n",
                           "  -h, --help     prints this description and ends\n",
                           "  -v, --version  prints the program's version and ends\n"})
    EXPECT_TRUE(help.contains(QString::fromUtf8(line))) << line;

  QSettings(home.path(u".config/Kavlo/VR8J.conf"_s), QSettings::IniFormat).setValue(u"Language"_s, u"en"_s);
  EXPECT_TRUE(run({u"-h"_s}).startsWith(english));
  EXPECT_TRUE(run({u"--help"_s, u"--lang"_s, u"pl"_s}).startsWith(polish));
  QString err;
  run({u"--no-such-option"_s}, &err);
  EXPECT_TRUE(err.contains(u"Usage: vr8q2"_s)) << err.toStdString();
  EXPECT_FALSE(err.contains(u"Użycie"_s)) << err.toStdString();
  run({u"--lang"_s, u"pl"_s, u"--no-such-option"_s}, &err);
  EXPECT_TRUE(err.contains(u"Użycie: vr8q2"_s)) << err.toStdString();
}

TEST(ProgramCommandLine, AFileNamedOnTheCommandLineIsOpened) {
  TempDir home;
  DeviceModel site;
  site.PanelImage[0x20] = site.PanelBaseline[0x20] = 7;
  const QString path = home.path(u"sklep.r8j"_s);
  ASSERT_TRUE(SaveImages(site, path));

  QProcessEnvironment env = userAt(home.root());
  env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
  QProcess program;
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(home.root());
  program.start(kProgram, {u"sklep.r8j"_s});  // relative, as a terminal passes it
  ASSERT_TRUE(program.waitForStarted());
  // An opened file joins the recent files in the user's settings.
  const QString settingsFile = home.path(u".config/Kavlo/VR8J.conf"_s);
  const auto recent = [&] {
    return QSettings(settingsFile, QSettings::IniFormat).value(u"RecentFiles"_s).toStringList();
  };
  EXPECT_TRUE(WaitFor([&] { return recent().contains(QFileInfo(path).absoluteFilePath()); }, 30000))
      << recent().join(u' ').toStdString() << program.readAllStandardError().toStdString();
  program.terminate();
  if (!program.waitForFinished(10000)) program.kill();
}

}  // namespace
}  // namespace vr8::test

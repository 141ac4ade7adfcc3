/*
 * `ParseSimOptions` takes the argument list: a role (`panel` or `module`) first, one line
 * (`--pty`, `--serial` or `--connect host:port`), then options. It returns a `ParsedOptions`
 * holding either the options or an error, plus a help flag. These tests cover what each role
 * accepts and what combinations are refused.
 */
#include "sim/SimOptions.h"

#include <gtest/gtest.h>

namespace vr8::sim {
namespace {

// A failed parse is reported and replaced with defaults, so the other checks still run.
SimOptions Parse(const QString &line) {
  const ParsedOptions parsed = ParseSimOptions(line.split(' ', Qt::SkipEmptyParts));
  EXPECT_TRUE(parsed.options) << line.toStdString() << ": " << parsed.error.toStdString();
  return parsed.options.value_or(SimOptions{});
}

TEST(SimOptionsTest, AcceptsTheDevicesAndTheirLines) {
  const SimOptions panel = Parse("panel --pty --seed 7 --noise 0.25 --pace --save out.r8j");
  EXPECT_EQ(panel.role, SimRole::Panel);
  EXPECT_TRUE(panel.pty);
  EXPECT_EQ(panel.seed, 7u);
  EXPECT_DOUBLE_EQ(panel.faults.noise, 0.25);
  EXPECT_TRUE(panel.pace);
  EXPECT_EQ(panel.saveFile, "out.r8j");

  const SimOptions module =
      Parse("module --connect 127.0.0.1:40123 --with-panel --version 2.15 --id ALFA --drop 1 --bad-sum 0");
  EXPECT_EQ(module.role, SimRole::Module);
  EXPECT_EQ(module.connectHost, "127.0.0.1");
  EXPECT_EQ(module.connectPort, 40123);
  EXPECT_TRUE(module.withPanel);
  // `2.15` splits into digits {2,1,5}; the refused list shows `2.1` is not enough.
  EXPECT_EQ(module.version, (std::array<quint8, 3>{2, 1, 5}));
  EXPECT_EQ(module.id, "ALFA");
  EXPECT_DOUBLE_EQ(module.faults.drop, 1.0);

  EXPECT_EQ(Parse("panel --serial /dev/ttyUSB0").serialDevice, "/dev/ttyUSB0");
  EXPECT_TRUE(Parse("module --pty --stay").stay);

  const SimOptions faults =
      Parse("module --connect 127.0.0.1:4000 --with-panel --panel-status --silent-after 3 --hang-up-after 5");
  EXPECT_TRUE(faults.panelStatus);
  EXPECT_EQ(faults.silentAfter, 3);
  EXPECT_EQ(faults.hangUpAfter, 5);
  // `silentAfter` is optional and stays unset unless given.
  EXPECT_FALSE(Parse("panel --pty").silentAfter);
}

TEST(SimOptionsTest, RefusesWhatItCannotDo) {
  const char *refused[] = {
      "",
      "keypad --pty",
      "panel",                             // no line
      "panel --pty --serial /dev/ttyS0",   // two lines
      "panel --connect 127.0.0.1:4000",    // the panel does not dial out
      "panel --pty --with-panel",
      "panel --pty --id X",
      "module --connect nowhere",
      "module --connect host:70000",
      "module --pty --version 2.1",
      "module --pty --noise 1.5",
      "module --pty --drop often",
      "module --pty --seed -3",
      "module --pty --memory",             // value missing
      "module --pty --colour red",
      "panel --pty extra",
      "panel --pty --pty",
      "module --pty --silent-after 0",
      "module --pty --hang-up-after x",
      "module --pty --panel-status",       // no panel behind the module
  };
  // Each refused line must give no options and a non-empty error.
  for (const char *line : refused) {
    const ParsedOptions parsed = ParseSimOptions(QString(line).split(' ', Qt::SkipEmptyParts));
    EXPECT_FALSE(parsed.options) << line;
    EXPECT_FALSE(parsed.error.isEmpty()) << line;
  }
  // `-h` sets help even after other arguments.
  EXPECT_TRUE(ParseSimOptions({"--help"}).help);
  EXPECT_TRUE(ParseSimOptions({"panel", "--pty", "-h"}).help);
}

}  // namespace
}  // namespace vr8::sim

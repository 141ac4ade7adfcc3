/*
 * Tests that a TComm64's settings go to and from a QSettings INI file under short keys. The device
 * name is a string under "cm". Baud rate, stop bits, data bits, parity and the DTR and RTS flags
 * are each a one-byte QByteArray holding an ordinal. Reading replaces a missing or out-of-range
 * value with a per-field default. "RS" holds the choice between RS-232 and TCP/IP. Each test gets
 * a fresh fixture, so the INI starts empty.
 */
#include "transport/PortSettings.h"

#include "tests/support/TempDir.h"
#include "transport/Comm64.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

// The program's key, as an INI file in a scratch folder.
class PortSettingsTest : public ::testing::Test {
protected:
  // Declared before `settings`, which needs its path; members are built in declaration order.
  test::TempDir dir;
  QSettings settings{dir.path("VR8J.ini"), QSettings::IniFormat};
  TComm64 port;
};

// The expected table shows cbr9600 stored as ordinal 5, sb2_0 as 2, da7 as 3 and paEven as 2. DTR
// and RTS come out as 1 although this test never sets them.
TEST_F(PortSettingsTest, WrittenValuesHaveTheirNamesAndTypesAndReadBack) {
  port.DeviceName = "ttyUSB0";
  port.setBaudRate(cbr9600);
  port.setStopbits(sb2_0);
  port.setDatabits(da7);
  port.setParity(paEven);
  WritePortSettings(settings, port);

  EXPECT_EQ(settings.value("cm").toString(), "ttyUSB0");
  const struct {
    const char *name;
    char value;
  } bytes[] = {{"cp", 5}, {"cs", 2}, {"cd", 3}, {"cpa", 2}, {"cdtr", 1}, {"crts", 1}};
  for (const auto &b : bytes) {
    const QVariant v = settings.value(b.name);
    EXPECT_EQ(v.typeId(), QMetaType::QByteArray) << b.name;
    EXPECT_EQ(v.toByteArray(), QByteArray(1, b.value)) << b.name;
  }

  // The file is synced and then read into a fresh TComm64, so every value checked comes back
  // through the settings and not from `port`.
  settings.sync();
  TComm64 again;
  ReadPortSettings(settings, again);
  EXPECT_EQ(again.DeviceName, "ttyUSB0");
  EXPECT_EQ(again.BaudRate(), cbr9600);
  EXPECT_EQ(again.Stopbits(), sb2_0);
  EXPECT_EQ(again.Databits(), da7);
  EXPECT_EQ(again.Parity(), paEven);
}

// With nothing stored, the name falls back to COM1. Each missing byte reads as ordinal 0, which is
// cbr110, sb1_0 and paNone. Data bits are the exception: 0 is rejected and replaced by da8.
TEST_F(PortSettingsTest, MissingValuesGiveTheDefaults) {
  ReadPortSettings(settings, port);
  EXPECT_EQ(port.DeviceName, "COM1");
  EXPECT_EQ(port.BaudRate(), cbr110);  // a missing byte reads as 0
  EXPECT_EQ(port.Stopbits(), sb1_0);
  EXPECT_EQ(port.Databits(), da8);  // 0 is out of range for the data bits
  EXPECT_EQ(port.Parity(), paNone);
}

// Each field has its own fallback. Baud ordinal 200 becomes cbr19200, not the cbr110 of ordinal 0.
// Stop bits 3 become sb1_0, data bits 1 become da8, parity 5 becomes paNone, and an empty name
// becomes COM1.
TEST_F(PortSettingsTest, OrdinalsOutOfRangeAreReplaced) {
  settings.setValue("cm", QString());
  settings.setValue("cp", QByteArray(1, char(200)));
  settings.setValue("cs", QByteArray(1, 3));
  settings.setValue("cd", QByteArray(1, 1));
  settings.setValue("cpa", QByteArray(1, 5));
  ReadPortSettings(settings, port);
  EXPECT_EQ(port.DeviceName, "COM1");
  EXPECT_EQ(port.BaudRate(), cbr19200);
  EXPECT_EQ(port.Stopbits(), sb1_0);
  EXPECT_EQ(port.Databits(), da8);
  EXPECT_EQ(port.Parity(), paNone);

  // The upper edges: ordinal 12 is still a valid baud rate (cbr921600) and 2 the lowest valid
  // data-bits value (da6), so neither is replaced.
  settings.setValue("cp", QByteArray(1, 12));
  settings.setValue("cd", QByteArray(1, 2));
  ReadPortSettings(settings, port);
  EXPECT_EQ(port.BaudRate(), cbr921600);
  EXPECT_EQ(port.Databits(), da6);
}

// "RS" is written as "0" or "1". Only "0" reads as TCP/IP; a missing key or any other value, such
// as "2", means RS-232.
TEST_F(PortSettingsTest, TransportChoiceIsTcpOnlyForZero) {
  EXPECT_TRUE(ReadRs232Chosen(settings));  // nothing stored
  WriteRs232Chosen(settings, false);
  EXPECT_EQ(settings.value("RS").toString(), "0");
  EXPECT_FALSE(ReadRs232Chosen(settings));
  WriteRs232Chosen(settings, true);
  EXPECT_EQ(settings.value("RS").toString(), "1");
  EXPECT_TRUE(ReadRs232Chosen(settings));
  settings.setValue("RS", "2");
  EXPECT_TRUE(ReadRs232Chosen(settings));
}

}  // namespace
}  // namespace vr8

/*
 * Tests for the port-name helpers in plain functions. SortPortNames adds the four fixed names COM1
 * to COM4 to whatever is registered and drops duplicates without regard to case. It then puts COM
 * names numbered up to 99 first in numeric order and the rest after them alphabetically.
 * FindPortIndex looks a name up without regard to case. Outside Windows, PortNameForDevice and
 * DevicePathForName convert between serial device nodes and listed names. ListSerialPorts is
 * checked against SortPortNames on the machine running the tests.
 */
#include "transport/PortNames.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

// One parameter row; `what` is printed when the row fails, so a failure names its case.
struct SortCase {
  const char *what;
  QStringList registered;
  QStringList expected;
};

class SortPortNamesTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortPortNamesTest, MergesFixedNamesAndOrders) {
  EXPECT_EQ(SortPortNames(GetParam().registered), GetParam().expected) << GetParam().what;
}

// The names SortPortNames always supplies, already in their sorted order; used both as expected
// output and as the required prefix of ListSerialPorts.
const QStringList kFixed = {"COM1", "COM2", "COM3", "COM4"};

// In the duplicate row the first spelling met, "com3", is kept even over the fixed "COM3". In the
// mixed row COM0 sorts before COM1, while COM100 falls among the other names alphabetically,
// between "Bluetooth" and "ttyACM1". "COM5x" counts as a plain name and lands after COM7.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortPortNamesTest,
    ::testing::Values(
        SortCase{"no ports at all", {}, kFixed},
        SortCase{"numeric, not alphabetical", {"COM10", "COM2"}, kFixed + QStringList{"COM10"}},
        SortCase{"duplicates regardless of case", {"com3", "COM3", "COM1"},
                 {"COM1", "COM2", "com3", "COM4"}},
        SortCase{"COM numbers up to 99 first, then the rest alphabetically",
                 {"ttyUSB0", "COM100", "ttyACM1", "COM99", "COM0", "Bluetooth"},
                 {"COM0", "COM1", "COM2", "COM3", "COM4", "COM99", "Bluetooth", "COM100",
                  "ttyACM1", "ttyUSB0"}},
        SortCase{"a name that only starts like a COM port", {"COM5x", "COM7"},
                 {"COM1", "COM2", "COM3", "COM4", "COM7", "COM5x"}}));

// "COM1" sits at 0 and "com1" at 2, and the result is 2, so the last match without regard to case
// wins; an absent name or an empty list gives -1.
TEST(FindPortIndexTest, FindsTheLastMatchRegardlessOfCase) {
  const QStringList list = {"COM1", "ttyUSB0", "com1", "COM2"};
  EXPECT_EQ(FindPortIndex(list, "COM1"), 2);
  EXPECT_EQ(FindPortIndex(list, "TTYusb0"), 1);
  EXPECT_EQ(FindPortIndex(list, "COM9"), -1);
  EXPECT_EQ(FindPortIndex({}, "COM1"), -1);
}

#ifndef Q_OS_WIN
// ttyS0 to ttyS3 are listed as COM1 to COM4, the number plus one. ttyS4 and up, and other devices,
// keep their own names. A leading "/dev/" is ignored when matching.
TEST(PortNameMappingTest, ComOneToFourAreTheFirstFourSerialDevices) {
  const struct {
    const char *device, *listed;
  } cases[] = {{"ttyS0", "COM1"},     {"ttyS3", "COM4"},     {"ttyS4", "ttyS4"},
               {"/dev/ttyS1", "COM2"}, {"ttyUSB0", "ttyUSB0"}, {"ttyS10", "ttyS10"}};
  for (const auto &c : cases) {
    const QString listed = PortNameForDevice(c.device);
    EXPECT_EQ(listed, c.listed) << c.device;
  }
}

// The reverse direction: COM1 to COM4, in any case, open /dev/ttyS0 to /dev/ttyS3; other names get
// "/dev/" put in front unless they already are paths. So "COM5" opens "/dev/COM5".
TEST(PortNameMappingTest, NamesOpenTheirDevices) {
  const struct {
    const char *name, *path;
  } cases[] = {{"COM1", "/dev/ttyS0"},       {"com4", "/dev/ttyS3"},
               {"ttyUSB0", "/dev/ttyUSB0"},  {"/dev/pts/3", "/dev/pts/3"},
               {"COM5", "/dev/COM5"}};
  for (const auto &c : cases) EXPECT_EQ(DevicePathForName(c.name), c.path) << c.name;
}

// Round trip: listing a device and then opening its listed name gives back "/dev/" plus the
// device, both for renamed ttyS ports and for names kept as they are.
TEST(PortNameMappingTest, EveryListedNameOpensTheDeviceItCameFrom) {
  for (const QString device : {"ttyS0", "ttyS2", "ttyS7", "ttyUSB1", "ttyACM0"})
    EXPECT_EQ(DevicePathForName(PortNameForDevice(device)), "/dev/" + device);
}
#endif

// Runs against the real machine, so it checks only that the four fixed names come first and that
// the list is already in SortPortNames order, since sorting it again changes nothing.
TEST(ListSerialPortsTest, AlwaysOffersTheFixedNamesInOrder) {
  const QStringList ports = ListSerialPorts();
  ASSERT_GE(ports.size(), 4);
  EXPECT_EQ(ports.mid(0, 4), kFixed);  // no COM0 on a test machine
  EXPECT_EQ(SortPortNames(ports), ports);
}

}  // namespace
}  // namespace vr8

#include "transport/Comm64.h"

#include "tests/support/PtyPair.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

// A TComm64 on the slave side of a pseudo-terminal; the test is the far end.
class Comm64PtyTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    port.DeviceName = pty.slavePath();
    port.setBaudRate(cbr9600);
  }

  // Reads what OnRxCharSignal announces until `count` bytes are in.
  QByteArray receive(int count) {
    QByteArray got;
    QObject::connect(&port, &TComm64::OnRxCharSignal, [&](int n) {
      QByteArray bytes(n, Qt::Uninitialized);
      const int read = port.Read(bytes.data(), n);
      if (read > 0) got.append(bytes.constData(), read);
    });
    test::WaitFor([&] { return got.size() >= count; });
    QObject::disconnect(&port, &TComm64::OnRxCharSignal, nullptr, nullptr);
    return got;
  }

  test::PtyPair pty;
  TComm64 port;
};

// Every byte value, including the ones a terminal would act on (CR, LF,
// ^C, XON/XOFF, 0xFF), must pass untouched in both directions.
QByteArray AllByteValues() {
  QByteArray bytes;
  for (int b = 0; b < 256; ++b) bytes.append(char(b));
  return bytes;
}

TEST_F(Comm64PtyTest, CarriesEveryByteValueBothWaysAt9600_8N1) {
  ASSERT_TRUE(port.Open());
  EXPECT_TRUE(port.IsOpen());

  termios line{};
  ASSERT_TRUE(pty.lineSettings(line));
  EXPECT_EQ(cfgetospeed(&line), speed_t(B9600));
  EXPECT_EQ(line.c_cflag & CSIZE, tcflag_t(CS8));
  EXPECT_FALSE(line.c_cflag & PARENB);
  EXPECT_FALSE(line.c_cflag & CSTOPB);

  const QByteArray bytes = AllByteValues();
  EXPECT_EQ(port.Write(bytes.constData(), int(bytes.size())), bytes.size());
  EXPECT_EQ(pty.readMaster(int(bytes.size())), bytes);

  ASSERT_TRUE(pty.writeMaster(bytes));
  EXPECT_EQ(receive(int(bytes.size())), bytes);
}

// A pseudo-terminal keeps the speed and the stop bits it is given (it always
// reports 8 data bits and no parity, whatever is asked).
TEST_F(Comm64PtyTest, LineValuesChangedWhileOpenApplyAtOnce) {
  ASSERT_TRUE(port.Open());
  port.setBaudRate(cbr19200);
  port.setStopbits(sb2_0);
  termios line{};
  ASSERT_TRUE(pty.lineSettings(line));
  EXPECT_EQ(cfgetospeed(&line), speed_t(B19200));
  EXPECT_TRUE(line.c_cflag & CSTOPB);

  port.Close();
  port.setBaudRate(cbr2400);  // kept for the next opening
  ASSERT_TRUE(port.Open());
  ASSERT_TRUE(pty.lineSettings(line));
  EXPECT_EQ(cfgetospeed(&line), speed_t(B2400));
}

TEST_F(Comm64PtyTest, ModemLinesOnAPseudoTerminalLeaveThePortOpen) {
  int lost = 0;
  QObject::connect(&port, &TComm64::OnPortLost, [&] { ++lost; });
  ASSERT_TRUE(port.Open());
  port.SetRTS(true);
  port.SetDTR(true);
  EXPECT_TRUE(port.IsOpen());
  EXPECT_EQ(port.Write("x", 1), 1);
  EXPECT_EQ(pty.readMaster(1), "x");
  EXPECT_EQ(lost, 0);
}

TEST_F(Comm64PtyTest, ClosedPortRefusesReadAndWriteAndReopens) {
  char buffer[4];
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(port.Write("ab", 2), -1);
  EXPECT_EQ(port.Read(buffer, 4), -1);

  ASSERT_TRUE(port.Open());
  port.Close();
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(port.Write("ab", 2), -1);

  ASSERT_TRUE(port.Open());  // Open also closes first, so twice in a row is fine
  ASSERT_TRUE(port.Open());
  EXPECT_EQ(port.Write("ab", 2), 2);
  EXPECT_EQ(pty.readMaster(2), "ab");
}

TEST_F(Comm64PtyTest, AMissingDeviceDoesNotOpen) {
  port.DeviceName = "/dev/vr8-no-such-port";
  EXPECT_FALSE(port.Open());
  EXPECT_FALSE(port.IsOpen());
}

TEST_F(Comm64PtyTest, TheFarEndGoingAwayClosesThePort) {
  int lost = 0;
  QObject::connect(&port, &TComm64::OnPortLost, [&] { ++lost; });
  ASSERT_TRUE(port.Open());
  pty.closeMaster();
  EXPECT_TRUE(test::WaitFor([&] { return lost == 1; }, 3000));
  EXPECT_FALSE(port.IsOpen());
}

TEST(Comm64Test, ServesAsALinkPort) {
  TComm64 port;
  LinkPort &link = port;
  EXPECT_FALSE(link.isTcp());
  EXPECT_FALSE(link.isOpen());
  port.DeviceName = "/dev/vr8-no-such-port";
  EXPECT_FALSE(link.open());
}

}  // namespace
}  // namespace vr8

/*
 * Tests how a module status text is read. ModuleIdentityText names type, firmware, date and serial
 * as far as the text reaches. ModuleFirmwareVersion gives major, then minor and patch.
 * ModuleSupportProblem is empty for a supported module and a message otherwise.
 */
#include "link/ModuleIdentity.h"

#include "LinkDoubles.h"

#include <gtest/gtest.h>

namespace vr8 {
namespace {

TEST(ModuleIdentity, LongStatusTextNamesTypeVersionDateAndSerial) {
  EXPECT_EQ(ModuleIdentityText(test::ModuleStatus()),
            QStringLiteral("Q2+ wersja: 2.01  2015-05-07 SN:SN123456"));
  EXPECT_EQ(ModuleFirmwareVersion(test::ModuleStatus()), QStringLiteral("2.01"));
}

TEST(ModuleIdentity, ShortAndForeignStatusTexts) {
  const QByteArray status = test::ModuleStatus();
  EXPECT_EQ(ModuleIdentityText(status.left(7)), QStringLiteral("???"));
  // Without the serial number up to 30 characters.
  EXPECT_EQ(ModuleIdentityText(status.left(30)), QStringLiteral("Q2+ wersja: 2.01  2015-05-07"));
  EXPECT_EQ(ModuleIdentityText(test::ModuleStatus(0x11).left(8)),
            QStringLiteral("??? wersja: 2.01  2015-05-07"));
  // Minor and patch are joined as digits: 1 and 12 give "3.112".
  EXPECT_EQ(ModuleFirmwareVersion(test::ModuleStatus(0xCB, 3, 1, 12)), QStringLiteral("3.112"));
}

TEST(ModuleIdentity, OnlyAQ2WithFirmwareUpTo201IsSupported) {
  const QString version = QStringLiteral("Program nie obsługuje tej wersji. ");
  const QString type = QStringLiteral("Nieobsługiwany typ urzadzenia");
  struct Case {
    quint8 type, major, minor, patch;
    QString problem;
  };
  // Type 0xCB passes up to 2.01. A higher version gives the version message, and type 0xCA gives
  // the type message.
  const Case cases[] = {
      {0xCB, 2, 0, 1, {}},     {0xCB, 1, 9, 9, {}},      {0xCB, 2, 0, 0, {}},
      {0xCB, 2, 0, 2, version}, {0xCB, 2, 1, 0, version},
      {0xCB, 10, 0, 0, version},  // "10.00" sorts before "2.01" as text, not as a version
      {0xCA, 2, 0, 1, type},
  };
  for (const Case &c : cases)
    EXPECT_EQ(ModuleSupportProblem(test::ModuleStatus(c.type, c.major, c.minor, c.patch)),
              c.problem)
        << int(c.type) << " " << int(c.major) << "." << int(c.minor) << int(c.patch);
}

}  // namespace
}  // namespace vr8

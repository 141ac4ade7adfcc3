/*
 * Checks how VersionText lays out a version: the major, then minor and release written together,
 * then the build in three digits. It also checks that the program's own version text follows that
 * pattern and that the build date is fixed.
 */
#include "app/AppVersion.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vr8 {
namespace {

// For example, {2, 0, 3, 7} gives "2.03.007". In the last case only the low bytes 1, 2, 0 and 5
// are used, giving "1.20.005".
TEST(AppVersion, MinorAndReleaseRunTogetherAndBuildHasThreeDigits) {
  struct Case {
    quint16 major, minor, release, build;
    const char *text;
  } cases[] = {
      {1, 1, 0, 1, "1.10.001"},  {1, 1, 0, 5, "1.10.005"},   {1, 1, 0, 42, "1.10.042"},
      {1, 1, 0, 123, "1.10.123"}, {2, 0, 3, 7, "2.03.007"},
      {0x0101, 0x0202, 0x0300, 0x0105, "1.20.005"},  // only the low byte of each number counts
  };
  for (const Case &c : cases)
    EXPECT_EQ(VersionText(c.major, c.minor, c.release, c.build), QString::fromLatin1(c.text))
        << c.text;
}

TEST(AppVersion, ProgramVersionAndBuildDate) {
  EXPECT_TRUE(ProgramVersionText().contains(QRegularExpression(QStringLiteral(R"(^\d+\.\d+\.\d{3}$)"))));
  EXPECT_EQ(BuildDate(), QStringLiteral("2015-05-07"));
}

}  // namespace
}  // namespace vr8

#include "cid/CidCodes.h"
#include "cid/CodeList.h"

#include <gtest/gtest.h>

using namespace vr8;

// The code files shipped beside the program: both describe every code the
// devices can send, the Polish one in Polish letters read from Mazovia.
TEST(CodeFiles, DescribeEverySupportedCode) {
  for (const char *language : {"PL", "eng"}) {
    SCOPED_TRACE(language);
    const CodeList list = LoadCodeList(true, CodeFileFolder(), language);
    ASSERT_GE(list.size(), int(kSupportedCidCodes.size()));
    for (int code : kSupportedCidCodes) EXPECT_NE(CidDescription(list, 1, code), "???") << code;
    for (const QString &entry : list) EXPECT_TRUE(IsSupportedCidCode(*EntryCode(entry)));
  }
}

TEST(CodeFiles, PolishFileIsThePolishOne) {
  const CodeList list = LoadCodeList(true);  // the program's own folder and language
  EXPECT_EQ(CidDescription(list, 1, 130), "Włamanie");
  EXPECT_EQ(CidDescription(list, 1, 401), "Wyłączenie czuwania przez użytkownika");
  EXPECT_EQ(CidDescription(list, 3, 401), "Załączenie czuwania przez użytkownika");
  EXPECT_EQ(list.filter(QChar(0xFFFD)).size(), 0);
}

TEST(CodeFiles, UnfilteredListsCoverEveryGroup) {
  for (const char *language : {"PL", "eng"}) {
    SCOPED_TRACE(language);
    const CodeList list = LoadCodeList(false, CodeFileFolder(), language);
    std::array<int, 7> perGroup{};
    for (const QString &entry : list) {
      const auto code = EntryCode(entry);
      ASSERT_TRUE(code) << entry.toStdString();
      ++perGroup[CidGroupOfCode(*code)];
      EXPECT_EQ(entry.size(), 100) << entry.toStdString();  // room for the kind letter
    }
    EXPECT_EQ(perGroup[0], 0);
    for (int g = 1; g < 7; ++g) EXPECT_GT(perGroup[g], 0) << g;
  }
}

// The English program reads "cid.EN"; none is shipped, so it reads the
// English file "cid.eng" in its place.
TEST(CodeFiles, EnglishProgramFallsBackToTheEnglishFile) {
  const CodeList list = LoadCodeList(true, CodeFileFolder(), QStringLiteral("EN"));
  EXPECT_EQ(list, LoadCodeList(true, CodeFileFolder(), QStringLiteral("eng")));
  EXPECT_NE(CidDescription(list, 1, 130), "???");
  EXPECT_NE(CidDescription(list, 1, 130), "Włamanie");
}

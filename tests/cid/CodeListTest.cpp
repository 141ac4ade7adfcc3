#include "cid/CodeList.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace vr8;

namespace {

// The entry a definition line gives: qualifier, "-", code, ": ", description,
// blanks to 99 characters, kind letter.
QString Entry(const QString &qualifierAndCode, const QString &description, QChar kind) {
  return (qualifierAndCode + ": " + description).leftJustified(99, u' ') + kind;
}

void WriteFile(const test::TempDir &dir, const QString &name, const QByteArray &bytes) {
  QFile f(dir.path(name));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Writes the code file of the language into a fresh folder and loads it, unfiltered.
CodeList LoadWritten(const QString &language, const QByteArray &bytes) {
  test::TempDir dir;
  WriteFile(dir, "cid." + language, bytes);
  return LoadCodeList(false, dir.root(), language);
}

// Valid lines of qualifier-1 codes, each described by `word`; by default five
// codes the devices can send.
QByteArray Lines(const QByteArray &word,
                 std::initializer_list<const char *> codes = {"130", "132", "134", "301", "602"}) {
  QByteArray bytes;
  for (const char *code : codes) bytes += "1," + QByteArray(code) + ",0,5," + word + "\r\n";
  return bytes;
}

}  // namespace

TEST(CodeListEntry, LinesThatFitTheLayout) {
  const struct {
    const char *line;
    std::optional<QString> entry;
  } cases[] = {
      {"1,130,x,1,Włamanie", Entry("1-130", "Włamanie", u'i')},
      {"1;130;x;1;Włamanie", Entry("1-130", "Włamanie", u'i')},
      {"3,401,0,3,Close", Entry("3-401", "Close", u'u')},
      {"1,130,x,1,A", Entry("1-130", "A", u'i')},  // 11 characters, the shortest line
      {"1,130,x,1,", std::nullopt},               // 10 characters
      {"1:130:x:1:Włamanie", std::nullopt},
      {"1,130;x,1,Włamanie", std::nullopt},  // one separator per line
      {"2,130,x,1,Włamanie", std::nullopt},
      {" 1,130,x,1,Włamanie", std::nullopt},
      {"1,13a,x,1,Włamanie", std::nullopt},
      {"; comment line here", std::nullopt},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(CodeListEntry(QString::fromUtf8(c.line)), c.entry);
  }
}

TEST(CodeListEntry, KindDigitBecomesALetter) {
  const std::pair<char, char16_t> cases[] = {{'0', u's'}, {'1', u'i'}, {'2', u'v'}, {'3', u'u'},
                                             {'4', u'e'}, {'5', u'x'}, {'7', u'7'}, {'k', u'k'}};
  for (auto [digit, letter] : cases) {
    const auto entry = CodeListEntry(QString("1,130,0,%1,D").arg(QChar(digit)));
    ASSERT_TRUE(entry) << digit;
    EXPECT_EQ(entry->size(), 100);
    EXPECT_EQ(entry->back(), QChar(letter)) << digit;
  }
}

TEST(CodeListEntry, LongDescriptionsAreCutAt255AndNotPadded) {
  const QString description(300, u'd');
  const auto entry = CodeListEntry("1,130,0,1," + description);
  ASSERT_TRUE(entry);
  EXPECT_EQ(*entry, "1-130: " + QString(255, u'd') + "i");
  // Past 92 characters the kind letter no longer sits at character 100.
  EXPECT_EQ(CodeListEntry("1,130,0,1," + QString(95, u'd'))->size(), 7 + 95 + 1);
}

TEST(LoadCodeList, PolishFileIsReadFromMazovia) {
  // "Włamanie", "Ćwiczenie żółć", "Źle ŁĄĘŚŻŃÓ", then ą ć ę ń ś ź in Mazovia.
  const CodeList list = LoadWritten("PL",
                                    "1,130,0,1,W\x92" "amanie\r\n"
                                    "1,132,0,1,\x95wiczenie \xA7\xA2\x92\x8D\r\n"
                                    "1;134;0;1;\xA0le \x9C\x8F\x90\x98\xA1\xA5\xA3\r\n"
                                    "3,130,0,1,\x86\x8D\x91\xA4\x9E\xA6\n"
                                    "1,301,0,5,AC\r\n");
  ASSERT_EQ(list.size(), 5);
  EXPECT_EQ(list[0], Entry("1-130", "Włamanie", u'i'));
  EXPECT_EQ(list[1], Entry("1-132", "Ćwiczenie żółć", u'i'));
  EXPECT_EQ(list[2], Entry("1-134", "Źle ŁĄĘŚŻŃÓ", u'i'));
  EXPECT_EQ(list[3], Entry("3-130", "ąćęńśź", u'i'));
}

TEST(LoadCodeList, OtherLanguagesAreReadAsWindows1250) {
  // 0xB9 is "ą" in Windows-1250; 0x86 would be Mazovia's "ą" but stays "†".
  const CodeList list = LoadWritten("eng", Lines("b\xB9\x86"));
  ASSERT_EQ(list.size(), 5);
  EXPECT_EQ(list[0], Entry("1-130", "bą†", u'x'));
}

TEST(LoadCodeList, EveryLineEndIsALineEnd) {
  const CodeList list = LoadWritten(
      "eng", "1,130,0,1,crlf\r\n1,132,0,1,lf\n1,134,0,1,cr\r1,301,0,5,blank\r\n\r\n"
             "1,302,0,5,no end");
  ASSERT_EQ(list.size(), 5);
  EXPECT_EQ(list[2], Entry("1-134", "cr", u'i'));
  EXPECT_EQ(list[4], Entry("1-302", "no end", u'x'));
}

TEST(LoadCodeList, MalformedLinesAreSkipped) {
  const QByteArray bad =
      "; a comment\r\n2,130,0,1,bad qualifier\r\n1,130,0,1\r\n1:130:0:1:colons\r\n";
  EXPECT_EQ(LoadWritten("eng", bad + Lines("good")).size(), 5);
}

TEST(LoadCodeList, FilterKeepsOnlySupportedCodes) {
  test::TempDir dir;
  WriteFile(dir, "cid.eng", Lines("ok") + "1,999,0,5,unknown\r\n3,130,0,1,restore\r\n");
  const CodeList all = LoadCodeList(false, dir.root(), "eng");
  const CodeList supported = LoadCodeList(true, dir.root(), "eng");
  EXPECT_EQ(all.size(), 7);
  ASSERT_EQ(supported.size(), 6);
  EXPECT_FALSE(supported.join('\n').contains("1-999"));
  EXPECT_TRUE(supported.join('\n').contains("3-130"));
}

TEST(LoadCodeList, FallsBackToEnglishWhenTheLanguageFileIsTooShort) {
  test::TempDir dir;
  WriteFile(dir, "cid.eng", Lines("english"));
  // Four valid lines are too few.
  WriteFile(dir, "cid.PL", Lines("polski", {"130", "132", "134", "301"}));
  EXPECT_TRUE(LoadCodeList(false, dir.root(), "PL")[0].contains("english"));
  // Five are enough.
  WriteFile(dir, "cid.PL", Lines("polski"));
  EXPECT_TRUE(LoadCodeList(false, dir.root(), "PL")[0].contains("polski"));
  // The filter applies before counting: five codes the devices never send are too few.
  WriteFile(dir, "cid.PL", Lines("polski", {"131", "133", "135", "303", "601"}));
  EXPECT_TRUE(LoadCodeList(false, dir.root(), "PL")[0].contains("polski"));
  EXPECT_TRUE(LoadCodeList(true, dir.root(), "PL")[0].contains("english"));
}

TEST(LoadCodeList, MissingFilesLeaveOneMarkerEntry) {
  test::TempDir dir;
  EXPECT_EQ(LoadCodeList(false, dir.root(), "PL"), CodeList{kNoCodeDefinitions});
  WriteFile(dir, "cid.eng", Lines("english"));
  EXPECT_EQ(LoadCodeList(true, dir.root(), "PL").size(), 5);  // the missing PL file falls back
}

TEST(CidDescription, LooksUpQualifierAndCode) {
  const CodeList list = {
      *CodeListEntry("1,130,0,1,  Burglary  "),
      *CodeListEntry("3,130,0,1,Burglary restore"),
      *CodeListEntry("1,401,0,3,Open " + QString(90, u'x')),
      kNoCodeDefinitions,
  };
  EXPECT_EQ(CidDescription(list, 1, 130), "Burglary");
  EXPECT_EQ(CidDescription(list, 3, 130), "Burglary restore");
  EXPECT_EQ(CidDescription(list, 3, 401), "???");
  EXPECT_EQ(CidDescription(list, 1, 999), "???");
  // Characters 8-87 of the entry: 80 characters of the description at most.
  EXPECT_EQ(CidDescription(list, 1, 401), "Open " + QString(75, u'x'));
  EXPECT_EQ(CidDescription({}, 1, 130), kNoCodeDefinitions);
  // Without a code file every description says so, not "???".
  test::TempDir none;
  EXPECT_EQ(CidDescription(LoadCodeList(false, none.root(), "PL"), 1, 130), kNoCodeDefinitions);
}

TEST(LoadCodeList, EnglishReadsItsOwnFileFirstThenTheFallback) {
  test::TempDir dir;
  WriteFile(dir, "cid.eng", Lines("fallback"));
  EXPECT_TRUE(LoadCodeList(false, dir.root(), "EN")[0].contains("fallback"));
  WriteFile(dir, "cid.EN", Lines("own"));
  EXPECT_TRUE(LoadCodeList(false, dir.root(), "EN")[0].contains("own"));
}

/*
 * Checks the module's SMS format conversions. StoreSmsFormat writes 32 cells into an image and
 * LoadSmsFormat reads them back as cells. SmsFormatToText, SmsFormatFromText and SmsFormatCell
 * convert between cells and editable text, where tokens are written as brace names. The tests pin
 * how blanks are stored, that a store stays inside its 32 bytes, that text round-trips, and which
 * characters and formats are refused with a message.
 */
#include "module/ModuleMap.h"
#include "module/SmsFormat.h"
#include "tests/module/ModuleTestBytes.h"

#include <gtest/gtest.h>

using namespace vr8;
using vr8::test::BytesAt;

namespace {
// Pads the expected stored bytes with zeros up to kModuleSmsFormatWidth, so a case lists only its
// leading cells; for example, {200, 32, 201} becomes those three values followed by zeros.
std::vector<int> withZeros(std::vector<int> head) {
  head.resize(kModuleSmsFormatWidth, 0);
  return head;
}
}  // namespace

TEST(SmsFormat, TrailingBlanksAreStoredAsZeroAndInnerBlanksAs32) {
  // Each case pairs the cells given to the store with the bytes expected. Blanks at the end become
  // 0 and blanks between other cells become 32. A 0 cell inside the format counts as a blank.
  // Thirty-two non-blank cells leave no zero at all.
  const std::pair<QByteArray, std::vector<int>> cases[] = {
      {QByteArray("\xC8 \xC9"), withZeros({200, 32, 201})},
      {QByteArray(32, ' '), withZeros({})},
      {QByteArray(), withZeros({})},
      {QByteArray("A\0B", 3), withZeros({'A', 32, 'B'})},  // a 0 cell is a blank
      {QByteArray(32, 'x'), std::vector<int>(32, 'x')},
  };
  for (const auto &[cells, stored] : cases) {
    Image image;
    // Filling the image with 0x55 lets the checks on the byte just before and just after the
    // format catch any write outside its 32 bytes.
    image.fill(0x55);
    StoreSmsFormat(image, kModuleSmsFormat2, cells);
    EXPECT_EQ(BytesAt(image, kModuleSmsFormat2, 32), stored);
    EXPECT_EQ(image[kModuleSmsFormat2 - 1], 0x55);
    EXPECT_EQ(image[kModuleSmsFormat2 + 32], 0x55);
  }
}

// Zero bytes read from the image come back as blank cells, so all 32 cells are present. The text
// form still ends right after the number token, with no trailing blanks.
TEST(SmsFormat, StoredZerosAreShownAsBlankCells) {
  Image image{};
  image[kModuleSmsFormat1] = 'A';
  image[kModuleSmsFormat1 + 2] = kTokenNumber;
  const QByteArray cells = LoadSmsFormat(image, kModuleSmsFormat1);
  ASSERT_EQ(cells.size(), 32);
  EXPECT_EQ(cells.left(4), QByteArray("A \xCC "));
  EXPECT_EQ(SmsFormatToText(cells), "A {number}");
}

// Each case must parse without error to the given cells, and those cells must print back to
// exactly the same text. A doubled opening brace stands for a literal brace, leading blanks are
// kept, and each Polish letter maps to a single code-page byte.
TEST(SmsFormat, TextFormNamesTheTokensAndRoundTrips) {
  const std::pair<QString, QByteArray> cases[] = {
      {"{id} {code}", QByteArray("\xC8 \xC9")},
      {"Alarm {startend}{partition}/{number}", QByteArray("Alarm \xCA\xCB/\xCC")},
      {"{{id}", QByteArray("{id}")},  // a literal brace, then plain letters
      {"  x", QByteArray("  x")},
      {"ąę", QByteArray("\xB9\xEA")},
  };
  for (const auto &[text, cells] : cases) {
    QString error;
    const auto parsed = SmsFormatFromText(text, error);
    ASSERT_TRUE(parsed) << text.toStdString() << ": " << error.toStdString();
    EXPECT_EQ(*parsed, cells) << text.toStdString();
    EXPECT_EQ(SmsFormatToText(cells), text);
  }
}

// Some letters have code-page bytes that equal a token code, and some characters have no byte at
// all; both are refused with a non-empty message. The single-cell check shows that lower-case ę is
// accepted while Ę is refused with a message containing znacznika.
TEST(SmsFormat, LettersWithTokenCodesAndCharactersOutsideTheCodePageAreRefused) {
  for (const char16_t *text : {u"Alarm Ę", u"Č", u"É", u"Ë", u"Ě", u"✓ ok", u"Ж"}) {
    QString error;
    EXPECT_FALSE(SmsFormatFromText(QString::fromUtf16(text), error)) << QString::fromUtf16(text).toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
  QString error;
  EXPECT_EQ(SmsFormatCell(u'ę', error), std::optional<quint8>(0xEA));  // the lower-case letter is no token
  EXPECT_EQ(SmsFormatCell(u'Ę', error), std::nullopt);
  EXPECT_TRUE(error.contains(QStringLiteral("znacznika"))) << error.toStdString();
}

// These are refused: an unknown token name, an opening brace that is never closed, 33 plain cells,
// and {id} followed by 32 letters, since the token counts as one cell and makes 33. Exactly 32
// plain cells are accepted.
TEST(SmsFormat, UnknownTokensAndOverlongFormatsAreRefused) {
  for (const QString &text : {QStringLiteral("{ident}"), QStringLiteral("abc{"),
                              QString(33, u'x'), QStringLiteral("{id}") + QString(32, u'y')}) {
    QString error;
    EXPECT_FALSE(SmsFormatFromText(text, error)) << text.toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
  QString error;
  EXPECT_TRUE(SmsFormatFromText(QString(32, u'x'), error));
}

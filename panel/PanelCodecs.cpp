/*
 * Implements the show and store functions behind the panel's FieldCodec constants. Each show turns
 * a field's bytes in an image into the text its control displays. Each store checks a typed text
 * and, when it takes it, writes the image and returns an empty string; otherwise it returns a
 * message that quotes the value. Stores reach the image through imageOf, the model's image for the
 * field's device, except the panel identifier, which writes both the panel and module images. The
 * constants at the end pair a name with these functions and, for most, a differ test that compares
 * the field against a baseline image.
 */
#include "panel/PanelCodecs.h"

#include "cid/MonitoringCodes.h"
#include "images/Accessors.h"
#include "images/CommonCodecs.h"
#include "panel/InputsTable.h"
#include "panel/PanelEncoders.h"
#include "panel/PanelTexts.h"
#include "panel/PhoneDigits.h"

#include <QRegularExpression>
#include <optional>
#include <algorithm>
#include <QCoreApplication>

namespace vr8 {
namespace {

// A name may fill its whole slot, one character per byte of the stride.
constexpr int kNameLength = kNameStride;
// Two decimal digits per password byte.
constexpr int kPasswordMaxDigits = 2 * kPasswordSize;
constexpr int kPanelIdMaxLength = 4;
constexpr int kCodeMaxLength = 2;
// The time spin edits take 4 characters; their store step brings anything
// above 1020 s down to 1020 s.
constexpr int kOutputTimeMaxTyped = 9999;
// What a code cell and the panel identifier take: hexadecimal digits.
QString codeDigitsTaken() {
  // Shared by the code cells and the panel identifier, which accept the same keys.
  return QCoreApplication::translate("FieldValue", "cyfry 0-9, litery A-F i spacje (cyfra 0)");
}

// For example, refused("12x", why) gives "\"12x\" " followed by why. Every refusal message starts
// with the quoted value.
QString refused(const QString &value, const QString &why) {
  return QStringLiteral("\"%1\" %2").arg(value, why);
}

QString tooLong(const QString &value, int length) {
  return refused(value, QCoreApplication::translate("FieldValue", "jest dłuższe niż %1 znaków, które przyjmuje pole").arg(length));
}

bool isDigit(QChar ch) { return ch >= u'0' && ch <= u'9'; }
bool isDigitOrBlank(QChar ch) { return isDigit(ch) || ch == u' '; }

template <typename Pred>
bool allOf(const QString &text, Pred pred) {
  return std::all_of(text.begin(), text.end(), pred);
}

// Checks the length bounds and the digits together. With minCount 0, an empty text passes.
bool isDigits(const QString &text, int minCount, int maxCount) {
  return text.size() >= minCount && text.size() <= maxCount && allOf(text, isDigit);
}

// The default differ test: the field's width bytes from offset are compared against the baseline.
bool fieldBytesDiffer(const Field &field, const Image &image, const Image &baseline) {
  return RangeDiffers(image, baseline, field.offset, field.width);
}

Image &imageOf(const Field &field, DeviceModel &model) { return model.image(field.device); }

// --- whole-byte spin edits and combo boxes -----------------------------------

QString showPanelByte(const Field &field, const Image &image) {
  // Masks the field's bits and shifts them down to bit 0. For example, byte 0x35 with bits 4..5
  // gives 3. A combo box with three items then shows -1, while a spin box shows 3 clamped into
  // min..max.
  const int value = (image[field.offset] & FieldBitsMask(field)) >> field.bitLo;
  if (!field.items.isEmpty()) return QString::number(value < field.items.size() ? value : -1);
  return QString::number(std::clamp(value, field.min, field.max));
}

QString storePanelByte(const Field &field, DeviceModel &model, const QString &value) {
  // Stores through the shared byte codec, so typed bytes follow the same rules as elsewhere.
  return kByteCodec.store(field, model, value);
}

// --- output times and clock correction ---------------------------------------

QString showOutputTime(const Field &field, const Image &image) {
  return QString::number(OutputTimeSeconds(image[field.offset]));
}

QString storeOutputTime(const Field &field, DeviceModel &model, const QString &value) {
  const auto seconds = ParseWholeNumber(value);
  // OutputTimeByte clamps to the maximum and rounds to units of 4 s, with halves going to the even
  // unit. For example, 6 s is 1 unit plus 2, which rounds up to 2 units (8 s); 10 s is 2 units
  // plus 2 and stays at 2 units (8 s). Any non-zero time of 1..2 s still becomes 1 unit.
  if (!seconds || *seconds < 0 || *seconds > kOutputTimeMaxTyped) return OutOfRangeMessage(field, value);
  imageOf(field, model)[field.offset] = OutputTimeByte(*seconds);
  return {};
}

QString showClockCorrection(const Field &field, const Image &image) {
  // The low five bits, capped at 0x19, are read as decimal digits, and bit 7 gives the sign. For
  // example, 0x92 shows -12.
  return QString::number(ClockCorrectionValue(image[field.offset]));
}

QString storeClockCorrection(const Field &field, DeviceModel &model, const QString &value) {
  const auto seconds = ParseWholeNumber(value);
  // The limits come from the field. ClockCorrectionByte writes the decimal digits as hex and adds
  // the sign bit, so -12 becomes 0x92.
  if (!seconds || *seconds < field.min || *seconds > field.max) return OutOfRangeMessage(field, value);
  imageOf(field, model)[field.offset] = ClockCorrectionByte(*seconds);
  return {};
}

// --- texts -------------------------------------------------------------------

QString showPhone(const Field &field, const Image &image) { return DecodePhone(image, field.offset); }

// Only code points below 128 are tested. Casting a larger one to char16_t would cut it down to an
// unrelated character.
bool isDialCharacter(char32_t ch) { return ch < 128 && IsPhoneCharacter(QChar(char16_t(ch))); }
// A code byte holds hexadecimal digits; a blank is the digit 0.
bool isCodeDigit(char32_t ch) { return ch == u' ' || (ch < 128 && IsCodeCharacter(QChar(char16_t(ch)))); }

// Why a value with a character the field cannot hold is refused; empty when none.
QString refusedCharacter(const QString &value, bool (*holds)(char32_t), const QString &takes,
                         int length) {
  return RefuseCharacters(value, holds, QCoreApplication::translate("FieldValue", "%1, najwyżej %2").arg(takes).arg(length));
}

QString storePhone(const Field &field, DeviceModel &model, const QString &value) {
  // Every number refuses what the panel cannot dial, also the edits that
  // filter no keys: a dropped character would change the number.
  if (QString why = refusedCharacter(value, isDialCharacter,
                                     QCoreApplication::translate("FieldValue", "cyfry 0-9, litery B-F i a-d oraz znaki * # (bez spacji i +)"),
                                     kPhoneNibbles);
      !why.isEmpty())
    return why;
  // Counts characters. The nibble check below catches texts that fit here but take more digit
  // places.
  if (value.size() > kPhoneNibbles) return tooLong(value, kPhoneNibbles);
  // The edit holds 16 characters, but "*", "#" and "a".."d" take two of the
  // 16 digit places: refuse what the panel would silently cut off.
  if (PhoneNibbleCount(value) > kPhoneNibbles)
    return refused(value, QCoreApplication::translate("FieldValue", "nie mieści się w 16 miejscach na cyfry (*, # i a-d zajmują po dwa)"));
  EncodePhone(imageOf(field, model), value, field.offset);
  return {};
}

// Reads the name stored at the field's offset.
QString showName(const Field &field, const Image &image) { return LoadName(image, field.offset, 1); }

QString storeName(const Field &field, DeviceModel &model, const QString &value) {
  if (QString why = refusedCharacter(value, IsCp1250TextCharacter,
                                     QCoreApplication::translate("FieldValue", "znaki Windows-1250 (także polskie litery) bez znaków sterujących"),
                                     kNameLength);
      !why.isEmpty())
    return why;
  if (value.size() > kNameLength) return tooLong(value, kNameLength);
  StoreName(imageOf(field, model), field.offset, 1, value);
  return {};
}

// field.row picks the users-grid slot. DecodePassword keeps only the decimal digits of the slot's
// hex text and shows nothing when fewer than four remain.
QString showPassword(const Field &field, const Image &image) { return DecodePassword(image, field.row); }

QString storePassword(const Field &field, DeviceModel &model, const QString &value) {
  // Blanks pass here. EncodePassword removes them and pads with 'A', so "12 34" is stored as 0x12,
  // 0x34 and then 0xAA bytes, and reads back as "1234".
  if (value.size() > kPasswordMaxDigits) return tooLong(value, kPasswordMaxDigits);
  if (!allOf(value, isDigitOrBlank)) return refused(value, QCoreApplication::translate("FieldValue", "nie jest hasłem z cyfr"));
  // EncodePassword fails only for a row without a password slot. The image is then left untouched.
  if (!EncodePassword(imageOf(field, model), field.row, value))
    return refused(value, QCoreApplication::translate("FieldValue", "nie ma miejsca na hasło"));
  return {};
}

QString showCommPassword(const Field &field, const Image &image) {
  return CommPasswordText(image, PanelAddress(field.offset));
}

// The page only shows these; a file edited by the tool takes the 16 digits
// the field shows.
QString storeCommPassword(const Field &field, DeviceModel &model, const QString &value) {
  // Needs exactly 16 hex digits. Each image byte then takes the next two of them.
  static const QRegularExpression hexDigits(QStringLiteral("^[0-9A-Fa-f]{16}$"));
  if (!hexDigits.match(value).hasMatch())
    return refused(value, QCoreApplication::translate("FieldValue", "nie jest 16 cyframi szesnastkowymi"));
  for (int i = 0; i < field.width; ++i)
    imageOf(field, model)[field.offset + i] = quint8(HexToInt(value.mid(2 * i, 2)));
  return {};
}

QString showPanelId(const Field &, const Image &image) { return PanelIdText(image); }

QString storePanelId(const Field &, DeviceModel &model, const QString &value) {
  // The identifier takes the keys of a code cell, typed letters in upper case;
  // blanks stand for the digits 0 it shows as blanks.
  if (QString why = refusedCharacter(value, isCodeDigit, codeDigitsTaken(), kPanelIdMaxLength);
      !why.isEmpty())
    return why;
  if (value.size() > kPanelIdMaxLength) return tooLong(value, kPanelIdMaxLength);
  // Upper-cased first. StorePanelId keeps four characters, fills from the left with '0' and turns
  // blanks into 0. For example, "1A" becomes "001A": panel bytes 0x00 and 0x1A, and the same
  // digits in both module identifier copies.
  StorePanelId(model.PanelImage, model.ModuleImage, value.toUpper());
  return {};
}

// --- test transmissions ------------------------------------------------------

QString showTestPeriod(const Field &field, const Image &image) {
  // The digits are read from three bytes: days at address + 2, hours at + 1 and minutes at
  // address. A nibble above 9 shows as a blank.
  return TestPeriodShown(TestPeriodDigits(image, PanelAddress(field.offset)));
}

QString storeTestPeriod(const Field &field, DeviceModel &model, const QString &value) {
  // Takes the shown mask or up to six bare digits. StoreTestPeriod fills from the left with '0',
  // so "130" is stored as 0 days, hour byte 0x01 and minute byte 0x30.
  static const QRegularExpression masked(
      QStringLiteral("^([0-9 ]{2}) dni ([0-9 ]{2}) godz\\. ([0-9 ]{2}) min\\.$"));
  QString digits;
  if (const auto m = masked.match(value); m.hasMatch())
    digits = m.captured(1) + m.captured(2) + m.captured(3);
  else if (isDigits(value, 0, 6))
    digits = value;
  else
    return refused(value, QCoreApplication::translate("FieldValue", "nie jest ani \"DD dni GG godz. MM min.\", ani najwyżej 6 cyframi"));
  StoreTestPeriod(imageOf(field, model), PanelAddress(field.offset), digits);
  return {};
}

QString showTestTime(const Field &, const Image &image) { return TestTimeText(image); }

QString storeTestTime(const Field &field, DeviceModel &model, const QString &value) {
  // Only the shape is checked here. StoreTestTime writes the no-test value to both bytes for an
  // empty text, and for an hour above 23 or a minute above 59, so "25:00" is taken and stored as
  // no daily test.
  static const QRegularExpression masked(QStringLiteral("^[0-9 ]{2}:[0-9 ]{2}$"));
  if (!value.isEmpty() && !masked.match(value).hasMatch())
    return refused(value, QCoreApplication::translate("FieldValue", "nie jest godziną \"GG:MM\" (puste: bez testu dobowego)"));
  StoreTestTime(imageOf(field, model), value);
  return {};
}

// --- inputs grid ---------------------------------------------------------------

int recordInput(const Field &field) { return (field.offset - kInputRecords) / kInputRecordStride + 1; }
// Both give a 1-based input number: the distance from their table's start divided by the record
// stride, plus one.
int sensitivityInput(const Field &field) { return (field.offset - kSensitivities) / kSensitivityStride + 1; }

// The text the cell's editor could hold (its mask), as the grid stores it; empty when refused.
std::optional<QString> inputCellValue(int column, const QString &value) {
  // Trimmed, so leading and trailing spaces never decide acceptance; the trimmed text is what gets
  // stored.
  const QString v = value.trimmed();
  switch (column) {
    // Only the listed types: a typo must not turn into "0: Brak czujki" and
    // silently disable the input.
    case kLineTypeColumn:
      // Exactly one digit, below kLineTypeCount.
      return isDigits(v, 1, 1) && v.toInt() < kLineTypeCount ? std::optional(v) : std::nullopt;
    case kReactionColumn:
      // One or two digits, below kReactionTypeCount.
      return isDigits(v, 1, 2) && v.toInt() < kReactionTypeCount ? std::optional(v) : std::nullopt;
    case kEntryTimeColumn: {
      // Also takes the shown text with its unit. For example, "30 sek." is stored as "30". The
      // number may have one to three digits.
      const QString number = v.endsWith(QStringLiteral(" sek.")) ? v.chopped(5).trimmed() : v;
      return isDigits(number, 1, 3) ? std::optional(number) : std::nullopt;
    }
    default:
      // Flag columns take "X" in either case as set and an empty text as clear. Anything else is
      // refused.
      if (v.compare(QStringLiteral("X"), Qt::CaseInsensitive) == 0) return kFlagSetText;
      return v.isEmpty() ? std::optional(QString()) : std::nullopt;
  }
}

QString showInputRecord(const Field &field, const Image &image) {
  return InputCellEditText(image, recordInput(field), field.column);
}

QString storeInputRecord(const Field &field, DeviceModel &model, const QString &value) {
  const auto text = inputCellValue(field.column, value);
  if (!text) return refused(value, QCoreApplication::translate("FieldValue", "nie jest wartością, którą przyjmuje komórka"));
  StoreInputCell(imageOf(field, model), recordInput(field), field.column, *text);
  return {};
}

// Compares only this input's cell through InputCellDiffers, rather than a byte range.
bool inputRecordDiffers(const Field &field, const Image &image, const Image &baseline) {
  return InputCellDiffers(image, baseline, recordInput(field), field.column);
}

QString showSensitivity(const Field &field, const Image &image) {
  return InputCellEditText(image, sensitivityInput(field), kSensitivityColumn);
}

QString storeSensitivity(const Field &field, DeviceModel &model, const QString &value) {
  const QString v = value.trimmed();
  // One to four digits after trimming; the trimmed text is stored.
  if (!isDigits(v, 1, 4)) return refused(value, QCoreApplication::translate("FieldValue", "nie jest czasem w ms o najwyżej 4 cyfrach"));
  StoreInputCell(imageOf(field, model), sensitivityInput(field), kSensitivityColumn, v);
  return {};
}

// --- monitoring codes ------------------------------------------------------------

QString showCode(const Field &field, const Image &image) { return CodeText(image[field.offset]); }

// Characters are checked first, then length, so a bad character is reported even in a text that is
// too long.
QString storeCode(const Field &field, DeviceModel &model, const QString &value) {
  if (QString why = refusedCharacter(value, isCodeDigit, codeDigitsTaken(), kCodeMaxLength);
      !why.isEmpty())
    return why;
  if (value.size() > kCodeMaxLength) return tooLong(value, kCodeMaxLength);
  imageOf(field, model)[field.offset] = ParseCode(value);
  return {};
}

}  // namespace

QString TestPeriodShown(const QString &digits) {
  // Splits the digits into pairs. Missing digits give empty pieces, so "0012" shows "00 dni 12
  // godz.  min.".
  return QStringLiteral("%1 dni %2 godz. %3 min.").arg(digits.mid(0, 2), digits.mid(2, 2), digits.mid(4, 2));
}

// Each constant pairs a codec name with its show, store and, where given, differ functions.
const FieldCodec kPanelByteCodec{"byte", showPanelByte, storePanelByte, fieldBytesDiffer};
const FieldCodec kOutputTimeCodec{"x4s", showOutputTime, storeOutputTime, fieldBytesDiffer};
const FieldCodec kClockCorrectionCodec{"clockcorr", showClockCorrection, storeClockCorrection,
                                       fieldBytesDiffer};
// The phone, name and panel identifier codecs are given no differ function.
const FieldCodec kPhoneCodec{"phone", showPhone, storePhone};
const FieldCodec kNameCodec{"name", showName, storeName};
const FieldCodec kPasswordCodec{"password", showPassword, storePassword, fieldBytesDiffer};
const FieldCodec kCommPasswordCodec{"hex16", showCommPassword, storeCommPassword, fieldBytesDiffer};
const FieldCodec kPanelIdCodec{"panelid", showPanelId, storePanelId};
const FieldCodec kTestPeriodCodec{"testperiod", showTestPeriod, storeTestPeriod, fieldBytesDiffer};
const FieldCodec kTestTimeCodec{"testtime", showTestTime, storeTestTime, fieldBytesDiffer};
const FieldCodec kInputRecordCodec{"inputrecord", showInputRecord, storeInputRecord, inputRecordDiffers};
const FieldCodec kSensitivityCodec{"sensitivity", showSensitivity, storeSensitivity, fieldBytesDiffer};
const FieldCodec kCodeCodec{"code", showCode, storeCode, fieldBytesDiffer};

}  // namespace vr8

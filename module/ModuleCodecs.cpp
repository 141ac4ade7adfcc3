/*
 * Builds the module's field codecs. Each codec pairs a display function that reads the field's
 * bytes from an image, a check that refuses text its control could not hold, and an encoder that
 * writes accepted text into the module image of the device model. ModuleCodec joins one of each
 * with a pending-edit test, by default a byte comparison against a baseline image. It wraps the
 * show, check and encode functions in ModuleStore as the store step. A check returns an empty
 * string when the text is accepted and a translated message when it is refused.
 */
#include "module/ModuleCodecs.h"

#include "images/Accessors.h"
#include "images/CommonCodecs.h"
#include "images/Cp1250.h"
#include "module/ModuleAddress.h"
#include "module/ModulePhone.h"
#include "module/ModuleStoreStep.h"
#include "module/ModuleText.h"
#include "module/ModuleValues.h"
#include "module/SmsFormat.h"

#include <QStringList>
#include <algorithm>
#include <QCoreApplication>

namespace vr8 {

namespace {

constexpr int kIpMaskOctetLength = 3;
constexpr int kIpMaskOctets = 4;

Image &imageOf(const Field &field, DeviceModel &model) {
  // Every encoder writes through this, into the image that the field's device selects.
  return model.image(field.device);
}

bool isAsciiDigit(QChar ch) {
  return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}

// --- Shown values -------------------------------------------------------------

QString showText(const Field &f, const Image &image) {
  // Show functions only read the image; the field supplies the offset, width or row.
  return LoadModuleText(image, f.offset, f.width);
}
QString showPadded(const Field &f, const Image &image) {
  return LoadPaddedText(image, f.offset, f.width);
}
QString showStationKey(const Field &f, const Image &image) {
  return LoadStationKey(image, f.offset);
}
QString showPin(const Field &, const Image &image) {
  return LoadModulePin(image);
}
QString showPhone(const Field &f, const Image &image) {
  return DecodeModulePhone(image, f.offset);
}
QString showIp(const Field &f, const Image &image) {
  return IpToText(image, f.offset);
}
QString showPort(const Field &f, const Image &image) {
  return QString::number(LoadPort(image, f.offset));
}
QString showHexCells(const Field &f, const Image &image) {
  return LoadHexCells(image, f.offset, f.width);
}
QString showByteValue(const Field &f, const Image &image) {
  return QString::number(image[f.offset]);
}
QString showEventCode(const Field &f, const Image &image) {
  return LoadEventCode(image, f.row);
}
QString showQualifier(const Field &f, const Image &image) {
  // The qualifier shows as "1" for a restore event and "0" otherwise, the two texts checkFlag
  // accepts.
  return IsRestoreEvent(image, f.row) ? QStringLiteral("1") : QStringLiteral("0");
}
QString showSmsFormat(const Field &f, const Image &image) {
  return SmsFormatToText(LoadSmsFormat(image, f.offset));
}

// --- What the controls can hold ---------------------------------------------------

QString checkLength(const Field &, const QString &v, int longest) {
  // The length counts UTF-16 units: "abcdef" against a longest of 5 gives the message with 6 and
  // 5.
  if (v.size() <= longest) return {};
  return QCoreApplication::translate("FieldValue", "\"%1\" ma %2 znaków, pole przyjmuje najwyżej %3")
      .arg(v)
      .arg(v.size())
      .arg(longest);
}
// The longest length comes from the edit's maxLength, not from the stored width.
QString checkLength(const Field &f, const QString &v) { return checkLength(f, v, f.maxLength); }

// The characters a field holds, then its length: a character the module
// cannot hold is refused, never dropped.
QString checkCharacters(const Field &f, const QString &v, bool (*holds)(char32_t),
                        const QString &takes, int longest) {
  const QString refused =
      RefuseCharacters(v, holds, QCoreApplication::translate("FieldValue", "%1, najwyżej %2").arg(takes).arg(longest));
  // Refused characters are reported first; the length is checked only once every character can be
  // held.
  return refused.isEmpty() ? checkLength(f, v, longest) : refused;
}
QString checkCharacters(const Field &f, const QString &v, bool (*holds)(char32_t),
                        const QString &takes) {
  return checkCharacters(f, v, holds, takes, f.maxLength);
}

QString textCharacters() {
  return QCoreApplication::translate("FieldValue", "znaki Windows-1250 (także polskie litery) bez znaków sterujących");
}

// A text of the module: Windows-1250 characters. The SMS grids' key filter
// drops Polish letters as they are typed, but a text that holds some (read
// from a module or a file) stays editable, so their store takes them too.
QString checkText(const Field &f, const QString &v) {
  // Polish letters pass here even where the grid's key filter stops them being typed.
  return checkCharacters(f, v, IsCp1250TextCharacter, textCharacters());
}

// Five characters are typed into a GPRS key, but the module holds eight: a
// longer key read from the module can be shortened and stored again.
QString checkGprsKey(const Field &f, const QString &v) {
  return checkCharacters(f, v, IsCp1250TextCharacter, textCharacters(), f.width);
}

QString checkPin(const Field &f, const QString &v) {
  // Blanks around the PIN are trimmed before both the digit test and the length test, so " 1234 "
  // is judged as "1234".
  const QString pin = TrimBlanks(v);
  if (!std::all_of(pin.begin(), pin.end(), isAsciiDigit))
    return QCoreApplication::translate("FieldValue", "\"%1\" nie jest kodem PIN z cyfr").arg(v);
  return checkLength(f, pin);
}

// Values of 128 and above are refused before they reach the QChar conversion, so no value wider
// than 16 bits is narrowed.
bool isPhoneCharacter(char32_t ch) { return ch < 128 && IsModulePhoneCharacter(QChar(char16_t(ch))); }

// A telephone number holds only 0-9, "#", "*" and "+" (the telephone
// table's key filter lets only these through).
QString checkPhone(const Field &f, const QString &v) {
  return checkCharacters(f, v, isPhoneCharacter,
                         QCoreApplication::translate("FieldValue", "cyfry 0-9 i znaki # * + (bez spacji)"));
}

// The mask 999.999.999.999: four groups of up to three digits or blanks.
QString checkIpMask(const Field &, const QString &v) {
  const QStringList octets = v.trimmed().split(u'.');
  const bool fits =
      octets.size() == kIpMaskOctets && std::all_of(octets.begin(), octets.end(), [](const QString &o) {
        return o.size() <= kIpMaskOctetLength &&
               std::all_of(o.begin(), o.end(), [](QChar ch) { return isAsciiDigit(ch) || ch == u' '; });
      });
  return fits ? QString() : QCoreApplication::translate("FieldValue", "\"%1\" nie pasuje do maski 999.999.999.999").arg(v);
}

QString checkNumber(const Field &f, const QString &v) {
  // A text that ParseWholeNumber cannot read fails just like a number out of range.
  const auto n = ParseWholeNumber(v);
  if (n && *n >= f.min && *n <= f.max) return {};
  return QCoreApplication::translate("FieldValue", "\"%1\" nie jest liczbą od %2 do %3").arg(v).arg(f.min).arg(f.max);
}

QString checkFlag(const Field &, const QString &v) {
  const QString t = v.trimmed();
  if (t == u"0" || t == u"1") return {};
  return QCoreApplication::translate("FieldValue", "przyjmuje 1 lub 0, nie \"%1\"").arg(v);
}

QString checkEventCode(const Field &f, const QString &v) {
  const bool hex = std::all_of(v.begin(), v.end(), [](QChar ch) {
    // Hex digits of either case pass; encodeEventCode upper-cases them before storing.
    return isAsciiDigit(ch) || (ch.toUpper() >= u'A' && ch.toUpper() <= u'F');
  });
  if (!hex) return QCoreApplication::translate("FieldValue", "\"%1\" nie jest kodem z cyfr szesnastkowych").arg(v);
  return checkLength(f, v);
}

QString checkSmsFormat(const Field &, const QString &v) {
  QString error;
  // The text must first parse as a format. The message from SmsFormatFromText is returned as it
  // stands, and only then are characters below kBlankCell refused.
  if (!SmsFormatFromText(v, error)) return error;
  for (QChar ch : v)
    if (ch.unicode() < kBlankCell) return QCoreApplication::translate("FieldValue", "nie można wpisać znaków sterujących");
  return {};
}

// --- Encoders -------------------------------------------------------------------------

void encodeText(const Field &f, DeviceModel &m, const QString &v) {
  StoreModuleText(imageOf(f, m), f.offset, f.width, v);
}
void encodeIdentifier(const Field &f, DeviceModel &m, const QString &v) {
  StoreModuleIdentifier(imageOf(f, m), v);
}
void encodeStationKey(const Field &f, DeviceModel &m, const QString &v) {
  StoreStationKey(imageOf(f, m), f.offset, v);
}
void encodeGprsKey(const Field &f, DeviceModel &m, const QString &v) {
  StoreGprsKey(imageOf(f, m), f.offset, v);
}
void encodePin(const Field &f, DeviceModel &m, const QString &v) {
  StoreModulePin(imageOf(f, m), v);
}
void encodePhone(const Field &f, DeviceModel &m, const QString &v) {
  EncodeModulePhone(imageOf(f, m), f.offset, v);
}
void encodeIp(const Field &f, DeviceModel &m, const QString &v) {
  // The shown mask text is reduced to a number and stored as four bytes.
  StoreIp(imageOf(f, m), f.offset, TextToIp(v));
}
void encodeAddress(const Field &f, DeviceModel &m, const QString &v) {
  // linkedOffset gives the kind byte that StoreModuleAddress sets beside the text.
  StoreModuleAddress(imageOf(f, m), f.offset, f.linkedOffset, v);
}
// While the advanced-mode port is hidden it follows the simple-mode one. With
// no firmware version read (a file opened offline) the module may be an old
// one whose advanced port is its own: then only a changed port is copied,
// never the value a page loader stores back.
void encodeStationPort(const Field &f, DeviceModel &m, const QString &v) {
  Image &image = imageOf(f, m);
  // Text that is not a whole number gives port 0.
  const int port = ParseWholeNumber(v).value_or(0);
  const QString &version = m.moduleFirmwareVersion;
  // Example: with the version unknown and a stored port of 4000, typing 4000 gives keepAdvanced
  // true, and typing 4001 gives false.
  const bool keepAdvanced = AdvancedPortsShown(version) ||
                            (!IsFirmwareKnown(version) && port == LoadPort(image, f.offset));
  StoreStationPort(image, f.offset, f.linkedOffset, port, keepAdvanced);
}
void encodePort(const Field &f, DeviceModel &m, const QString &v) {
  // Text that is not a whole number stores port 0.
  StorePort(imageOf(f, m), f.offset, ParseWholeNumber(v).value_or(0));
}
void encodeObjectId(const Field &f, DeviceModel &m, const QString &v) {
  StoreObjectId(imageOf(f, m), f.offset, v);
}
void encodeCount(const Field &f, DeviceModel &m, const QString &v) {
  StoreCount(imageOf(f, m), f.offset, ParseWholeNumber(v).value_or(0));
}
void encodeEventCode(const Field &f, DeviceModel &m, const QString &v) {
  // The code is upper-cased, so "1a" is stored as "1A".
  StoreEventCode(imageOf(f, m), f.row, v.toUpper());
}
void encodeQualifier(const Field &f, DeviceModel &m, const QString &v) {
  // Only "1" after trimming sets the qualifier; any other text stores false.
  StoreQualifier(imageOf(f, m), f.row, v.trimmed() == u"1");
}
void encodeSmsFormat(const Field &f, DeviceModel &m, const QString &v) {
  QString error;
  // A format that does not parse stores nothing.
  if (const auto cells = SmsFormatFromText(v, error)) StoreSmsFormat(imageOf(f, m), f.offset, *cells);
}
// The address kind byte is written by encodeAddress through StoreModuleAddress, so its own store
// changes nothing.
void encodeNothing(const Field &, DeviceModel &, const QString &) {}

// --- Pending edits ------------------------------------------------------------------------

bool bytesDiffer(const Field &f, const Image &image, const Image &baseline) {
  // A field has a pending edit when any byte of its range differs from the baseline.
  return RangeDiffers(image, baseline, f.offset, f.width);
}

using DiffersFn = bool (*)(const Field &, const Image &, const Image &);

// One module encoding: what the control shows, what it can hold, how it is
// stored, and how its pending edit is found. When it is editable is the
// field's own rule.
template <ShowFn Show, CheckFn Check, EncodeFn Encode, DiffersFn Differs = bytesDiffer>
constexpr FieldCodec ModuleCodec(const char *name) {
  // Check is nullptr for the address kind and object identifier codecs.
  return FieldCodec{name, Show, ModuleStore<Show, Check, Encode>, Differs};
}

}  // namespace

const FieldCodec kModuleTextCodec = ModuleCodec<showText, checkText, encodeText>("mtext");
// Built from the same functions and name as kModuleTextCodec, so it behaves the same; only the
// object differs.
const FieldCodec kGridTextCodec = ModuleCodec<showText, checkText, encodeText>("mtext");
const FieldCodec kStationAddressCodec = ModuleCodec<showText, checkText, encodeAddress>("mtext");
// Shows the kind byte's value and stores nothing of its own.
const FieldCodec kAddressKindCodec = ModuleCodec<showByteValue, nullptr, encodeNothing>("addrkind");
const FieldCodec kIdentifierCodec =
    ModuleCodec<showPadded, checkText, encodeIdentifier>("mpadded");
const FieldCodec kStationKeyCodec =
    ModuleCodec<showStationKey, checkText, encodeStationKey>("mpadded");
const FieldCodec kGprsKeyCodec = ModuleCodec<showPadded, checkGprsKey, encodeGprsKey>("mpadded");
const FieldCodec kPinCodec = ModuleCodec<showPin, checkPin, encodePin>("pin");
const FieldCodec kPhoneEditCodec = ModuleCodec<showPhone, checkPhone, encodePhone>("mphone");
// The same functions as kPhoneEditCodec, in a separate object.
const FieldCodec kPhoneCellCodec = ModuleCodec<showPhone, checkPhone, encodePhone>("mphone");
const FieldCodec kIpCodec = ModuleCodec<showIp, checkIpMask, encodeIp>("ipv4");
// Only this port encoder consults the firmware version and the linked advanced-mode port.
const FieldCodec kStationPortCodec = ModuleCodec<showPort, checkNumber, encodeStationPort>("port");
const FieldCodec kPortCodec = ModuleCodec<showPort, checkNumber, encodePort>("port");
// Has no check, so whatever text arrives goes to StoreObjectId.
const FieldCodec kObjectIdCodec = ModuleCodec<showHexCells, nullptr, encodeObjectId>("hexcells");
// Shows the single byte at the offset; checkNumber holds the typed value to the field's min and
// max.
const FieldCodec kCountCodec = ModuleCodec<showByteValue, checkNumber, encodeCount>("count");
const FieldCodec kEventCodeCodec =
    ModuleCodec<showEventCode, checkEventCode, encodeEventCode>("eventcode");
const FieldCodec kQualifierCodec =
    ModuleCodec<showQualifier, checkFlag, encodeQualifier>("qualifier");
const FieldCodec kSmsFormatCodec =
    ModuleCodec<showSmsFormat, checkSmsFormat, encodeSmsFormat>("smsformat");

}  // namespace vr8

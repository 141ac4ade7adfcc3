/*
 * Builds the module's field table once. A ModuleTable collects Field records through helpers that
 * fill in the key, offset, width, codec, caption and control, and the add functions call these
 * helpers group by group. Stations, telephone rows, SMS events and SMS commands are added in
 * loops. linkedOffset links address fields to their kind bytes and station ports to their
 * advanced-mode ports. Editability rules are set on the fields for FieldEditable to read.
 * ModuleFields hands out the finished vector, built on its first call.
 */
#include "images/CommonCodecs.h"
#include "images/Field.h"
#include "module/ModuleCodecs.h"
#include "module/ModuleMap.h"
#include "module/ModuleValues.h"

// The module's field table: every setting the module pages show, in the
// order of the memory map. Keys are "module.<group><index>.<item>": the group
// names the page or the thing set ("gsm", "gprs", "module", "station2",
// "smsevent12", "smscontrol3", "update"), the index counts instances from 1.
// Grid cells are captioned with their column heading, except the SMS control
// commands, whose row heading names them.

namespace vr8 {

namespace {

// Characters the module edits accept (never more than their fields store).
constexpr int kPhoneEditLength = 16;
constexpr int kLongEditLength = 24;
constexpr int kGprsKeyEditLength = 5;
constexpr int kIpTextLength = 15;  // 255.255.255.255
constexpr int kCountEditMax = 999;  // three digits; more than 255 is stored as 255

// Row names of the telephone table, as the keys spell them and as the
// recipient columns of the SMS notification events head them.
constexpr const char *kPhoneKeys[] = {"a", "u1", "u2", "u3", "u4", "u5", "s"};
// Each heading is two characters, so A and S get a leading blank. Index r matches kPhoneKeys[r]
// and bit r of a recipient byte.
constexpr const char16_t *kRecipientHeadings[] = {u" A", u"U1", u"U2", u"U3", u"U4", u"U5", u" S"};

// Collects the fields in order. A Field& returned by any helper points into the vector and lasts
// only until the next add, since emplace_back may reallocate. Every caller here finishes setting
// the field first.
class ModuleTable {
public:
  Field &add(const QString &key, int offset, int width, const FieldCodec &codec,
             const QString &caption, Control control) {
    Field &f = fields.emplace_back();
    // Every key gets the "module." prefix here, so "station1.port" becomes "module.station1.port"
    // and "module.id" becomes "module.module.id".
    f.key = QStringLiteral("module.") + key;
    f.device = Device::Module;
    f.offset = offset;
    f.width = width;
    f.codec = &codec;
    f.caption = caption;
    f.control = control;
    return f;
  }
  // A text edit that accepts `editLength` characters and stores `width` bytes.
  Field &text(const QString &key, int offset, int width, int editLength, const QString &caption,
              const FieldCodec &codec = kModuleTextCodec) {
    Field &f = add(key, offset, width, codec, caption, Control::LineEdit);
    // editLength limits typing, while width bounds what the codec stores; the two differ for the
    // GPRS key and the long texts.
    f.maxLength = editLength;
    return f;
  }
  Field &number(const QString &key, int offset, int width, const FieldCodec &codec,
                const QString &caption, int max) {
    Field &f = add(key, offset, width, codec, caption, Control::SpinBox);
    f.max = max;
    return f;
  }
  Field &bits(const QString &key, int offset, int lo, int hi, const QString &caption,
              Control control = Control::RadioGroup) {
    // A single bit gets kBitCodec and a range gets kBitsCodec. max is the largest value the bits
    // hold: bits 2..3 give 3, and a single bit gives 1.
    Field &f = add(key, offset, 1, lo == hi ? kBitCodec : kBitsCodec, caption, control);
    f.max = (1 << (hi - lo + 1)) - 1;
    f.bitLo = lo;
    f.bitHi = hi;
    return f;
  }
  Field &bit(const QString &key, int offset, int bit, const QString &caption) {
    // A single bit shown as a check box.
    return bits(key, offset, bit, bit, caption, Control::CheckBox);
  }
  Field &port(const QString &key, int offset, const FieldCodec &codec, const QString &caption) {
    // Every port spans kModulePortWidth bytes, with a spin box up to kPortMax.
    return number(key, offset, kModulePortWidth, codec, caption, kPortMax);
  }
  // A cell of a grid: painted from the image, stored only when edited.
  static Field &cell(Field &f) {
    f.control = Control::GridCell;
    // Cells are left out when a page loader stores the shown values back, so only an edited cell
    // reaches the image.
    f.storeOnLoad = false;
    return f;
  }

  std::vector<Field> fields;
};

QString station(int s) {
  // station(1) gives "station1.", the prefix of that station's keys.
  return QStringLiteral("station%1.").arg(s);
}

void addStationPhones(ModuleTable &t) {
  // The two station phones sit at separate offsets and share the phone codec and key filter of the
  // telephone table.
  for (int s = 1; s <= 2; ++s)
    t.text(station(s) + "phone", s == 1 ? kModuleStationPhone1 : kModuleStationPhone2,
           kModulePhoneWidth, kPhoneEditLength, QStringLiteral("Nr telefonu (SMS):"), kPhoneEditCodec)
        .keys = KeyFilter::PhoneCells;
}

void addTelephoneTable(ModuleTable &t) {
  // Row r starts at kModuleNotifyPhones + r * kModulePhoneWidth, so the rows lie back to back;
  // kPhoneKeys must name at least kModuleNotifyPhoneCount rows.
  for (int r = 0; r < kModuleNotifyPhoneCount; ++r)
    ModuleTable::cell(t.text(QStringLiteral("phone.") + kPhoneKeys[r],
                             kModuleNotifyPhones + r * kModulePhoneWidth, kModulePhoneWidth,
                             kPhoneEditLength, QStringLiteral("Numer telefonu"), kPhoneCellCodec))
        .keys = KeyFilter::PhoneCells;
  // All the confirm flags live in the one byte kModuleSmsConfirm, with bit r for row r.
  for (int r = 0; r < kModuleNotifyPhoneCount; ++r)
    ModuleTable::cell(t.bit(QStringLiteral("smsconfirm.") + kPhoneKeys[r], kModuleSmsConfirm, r,
                            QStringLiteral("Potw.SMS")));
}

void addGprsAccess(ModuleTable &t) {
  // Object identifiers are hidden by Editable::Never, yet LoaderStoresWhenNotEditable still lets a
  // loader store them back.
  for (int s = 1; s <= 2; ++s)
    t.text(station(s) + "objectid", s == 1 ? kModuleObjectId1 : kModuleObjectId2,
           kModuleObjectIdWidth, kModuleObjectIdWidth, QStringLiteral("Identyfikator  obiektu:"),
           kObjectIdCodec)
        .editable = Editable::Never;
  t.text("gprs.apn", kModuleGprsApn, kModuleTextWidth, kLongEditLength, QStringLiteral("GPRS APN"));
  t.text("gprs.user", kModuleGprsUser, kModuleTextWidth, kLongEditLength,
         QStringLiteral("Użytkownik:"));
  t.text("gprs.password", kModuleGprsPassword, kModuleTextWidth, kLongEditLength,
         QStringLiteral("Hasło:"));
  // Typed as an address is: "." goes on to the next octet.
  Field &dns = t.add("gprs.dns", kModuleDnsServer, kModuleIpWidth, kIpCodec, QStringLiteral("Serwer DNS"),
                     Control::LineEdit);
  dns.keys = KeyFilter::IpAddress;
  // "." is handled by the IpAddress key filter, and the edit takes up to 15 characters.
  dns.maxLength = kIpTextLength;
}

void addStations(ModuleTable &t) {
  for (int s = 1; s <= 2; ++s)
    t.text(station(s) + "key", s == 1 ? kModuleStationKey1 : kModuleStationKey2,
           kModuleStationKeyWidth, kModuleStationKeyWidth, QStringLiteral("Klucz stacji:"),
           kStationKeyCodec);
  for (int s = 1; s <= 2; ++s)
    t.text(station(s) + "gprskey", s == 1 ? kModuleGprsKey1 : kModuleGprsKey2, kModuleGprsKeyWidth,
           kGprsKeyEditLength, QStringLiteral("Klucz GPRS"), kGprsKeyCodec);
  // Each address points linkedOffset at its kind byte, which kStationAddressCodec sets whenever
  // the address is stored.
  for (int s = 1; s <= 2; ++s)
    t.text(station(s) + "address", s == 1 ? kModuleStationAddress1 : kModuleStationAddress2,
           kModuleTextWidth, kLongEditLength, QStringLiteral("Adres stacji (GPRS):"),
           kStationAddressCodec)
        .linkedOffset = s == 1 ? kModuleAddressKind1 : kModuleAddressKind2;
  // The kind bytes have no control and no caption. NoControl is not among the rules a loader
  // stores, so only their address writes them.
  for (int s = 1; s <= 2; ++s)
    t.add(station(s) + "addresskind", s == 1 ? kModuleAddressKind1 : kModuleAddressKind2, 1,
          kAddressKindCodec, QString(), Control::None)
        .editable = Editable::NoControl;
  // The caption reads "Port (tryb prosty):" while old firmware shows the
  // advanced-mode port beside it.
  for (int s = 1; s <= 2; ++s)
    t.port(station(s) + "port", s == 1 ? kModuleStationPort1 : kModuleStationPort2,
           kStationPortCodec, QStringLiteral("Port:"))
        .linkedOffset = s == 1 ? kModuleAdvancedPort1 : kModuleAdvancedPort2;
  for (int s = 1; s <= 2; ++s)
    t.text(station(s) + "smsformat", s == 1 ? kModuleSmsFormat1 : kModuleSmsFormat2,
           kModuleSmsFormatWidth, kModuleSmsFormatWidth, QStringLiteral("Stacja %1:").arg(s),
           kSmsFormatCodec);
}

void addOptions(ModuleTable &t) {
  const QStringList stationModes{QStringLiteral("Wyłączona"), QStringLiteral("SMS"),
                                 QStringLiteral("GPRS"),
                                 QStringLiteral("GPRS, SMS gdy problem z GPRS")};
  // The key becomes "module.module.programmingsms". The field can be typed into only while the
  // remote programming bit is set, but a loader still stores it back when it is not.
  t.text("module.programmingsms", kModuleProgrammingSms, kModuleShortTextWidth, kModuleShortTextWidth,
         QStringLiteral("SMS inicjujący:"))
      .editable = Editable::WithRemoteProgramming;
  t.bit("sms.notification", kModuleSmsOptions, kBitSmsNotification,
        QStringLiteral("Powiadamianie SMS"));
  t.bit("sms.addnumber", kModuleSmsOptions, kBitSmsAddNumber,
        QStringLiteral("Dodaj do SMS numer strefy/uzytk./wejscia"));
  t.bit("gsm.clipstatus", kModuleSmsOptions, kBitClipStatusSms,
        QStringLiteral("Wysłac SMS ze statusem modułu na CLIP"));
  // Both station modes share the monitoring byte, each over its own bit range, and offer the same
  // four choices.
  t.bits(station(1) + "mode", kModuleMonitoring, kBitsStation1ModeLo, kBitsStation1ModeHi,
         QStringLiteral("Stacja monitorująca 1"))
      .items = stationModes;
  t.bits(station(2) + "mode", kModuleMonitoring, kBitsStation2ModeLo, kBitsStation2ModeHi,
         QStringLiteral("Stacja monitorująca 2"))
      .items = stationModes;
  t.bit("module.remoteprogramming", kModuleMonitoring, kBitRemoteProgramming,
        QStringLiteral("Programowanie zdalne"));
  // One bit shown as a two-choice radio group instead of a check box; bits picks kBitCodec because
  // lo equals hi.
  t.bits("gprs.protocol", kModuleMonitoring, kBitUdpProtocol, kBitUdpProtocol,
         QStringLiteral("Monitorowanie GPRS"))
      .items = QStringList{QStringLiteral("TCP/IP"), QStringLiteral("UDP")};
}

void addSmsEvents(ModuleTable &t) {
  for (int k = 1; k <= kModuleSmsEventCount; ++k) {
    const QString event = QStringLiteral("smsevent%1.").arg(k);
    // Drawing the "R" cell replaces a qualifier other than 1 or 3 by 1, so
    // showing the grid stores it back like a loader would.
    Field &qualifier = t.add(event + "qualifier", SmsEventRecord(k), 1, kQualifierCodec,
                             QStringLiteral("R"), Control::GridCell);
    qualifier.max = 1;
    qualifier.row = k;
    // The code follows the qualifier byte in the event record. row ties both fields to event k,
    // since their codecs locate them by row rather than by offset.
    Field &code = ModuleTable::cell(t.text(event + "code", SmsEventRecord(k) + 1,
                                           kModuleSmsEventCodeWidth, kModuleSmsEventCodeWidth,
                                           QStringLiteral("KOD"), kEventCodeCodec));
    code.row = k;
    code.keys = KeyFilter::HexDigits;
    // Recipient bit r of event k's recipient byte, headed by the matching telephone row name.
    for (int r = 0; r < kModuleNotifyPhoneCount; ++r)
      ModuleTable::cell(t.bit(event + kPhoneKeys[r], SmsRecipients(k), r,
                              QString::fromUtf16(kRecipientHeadings[r])));
    // Typing is limited to ASCII, while kGridTextCodec's store step still takes Polish letters
    // already in the text.
    ModuleTable::cell(t.text(event + "text", SmsEventText(k), kModuleTextWidth, kLongEditLength,
                             QStringLiteral("SMS"), kGridTextCodec))
        .keys = KeyFilter::Ascii;
  }
}

void addRestartAndUssd(ModuleTable &t) {
  for (int s = 1; s <= 2; ++s)
    t.port(station(s) + "advancedport", s == 1 ? kModuleAdvancedPort1 : kModuleAdvancedPort2,
           kPortCodec, QStringLiteral("Port (tryb zaawansowany):"))
        .editable = Editable::WhenAdvancedPortsShown;
  // One byte with a spin box up to 999; kCountCodec's check takes this max.
  t.number("gsm.restarthours", kModuleRestartHours, 1, kCountCodec,
           QStringLiteral("Automatyczny restart co:"), kCountEditMax);
  t.text("gsm.ussd", kModuleUssdSms, kModuleShortTextWidth, kModuleShortTextWidth,
         QStringLiteral("SMS przesylania kodow sieciowych (USSD):"));
}

void addSmsControl(ModuleTable &t) {
  // There must be exactly kModuleSmsControlCount captions; row r takes commands[r - 1] as the row
  // heading that names the command.
  static const char16_t *const commands[kModuleSmsControlCount] = {
      u"Załącz czuwanie",   u"Wyłącz czuwanie",   u"Kasuj alarm",
      u"Zablokuj wejście ", u"Odblokuj wejście ", u"Zmień hasło"};
  // The command texts lie back to back from kModuleSmsControl, one kModuleTextWidth slot each.
  for (int r = 1; r <= kModuleSmsControlCount; ++r)
    ModuleTable::cell(t.text(QStringLiteral("smscontrol%1.text").arg(r),
                             kModuleSmsControl + (r - 1) * kModuleTextWidth, kModuleTextWidth,
                             kLongEditLength, QString::fromUtf16(commands[r - 1]), kGridTextCodec))
        .keys = KeyFilter::Ascii;
}

void addRemoteUpdate(ModuleTable &t) {
  // The whole page is disabled, and stores nothing, for old firmware.
  const auto onPage = [](Field &f) { f.editable = Editable::OnUpdatePage; };
  Field &server = t.text("update.server", kModuleUpdateServer, kModuleTextWidth, kLongEditLength,
                         QStringLiteral("Serwer aktualizacji:"), kStationAddressCodec);
  // The update server is an address like a station's: storing it also sets its kind byte at
  // kModuleUpdateServerKind.
  server.linkedOffset = kModuleUpdateServerKind;
  onPage(server);
  // The server kind, like the station kind bytes, has no control and is written only through its
  // address.
  t.add("update.serverkind", kModuleUpdateServerKind, 1, kAddressKindCodec, QString(), Control::None)
      .editable = Editable::NoControl;
  onPage(t.port("update.port", kModuleUpdatePort, kPortCodec, QStringLiteral("Port:")));
  // A bit range shown in a spin box rather than as radio buttons; its max comes from the width of
  // the range.
  onPage(t.bits("update.period", kModuleUpdatePeriod, kBitsUpdatePeriodLo, kBitsUpdatePeriodHi,
                QStringLiteral("co:"), Control::SpinBox));  // 0..31 days
  onPage(t.text("update.sms", kModuleUpdateSms, kModuleShortTextWidth, kModuleShortTextWidth,
                QStringLiteral("SMS inicjujący aktualizację:")));
  // The three report texts share width, edit length and codec, and differ only in key, offset and
  // caption.
  const struct {
    const char *key;
    int offset;
    const char16_t *caption;
  } reports[] = {{"update.oktext", kModuleUpdateOkText, u"Aktualizacja udana:"},
                 {"update.nonetext", kModuleUpdateNoneText, u"Brak nowszego firmware:"},
                 {"update.failedtext", kModuleUpdateFailedText, u"Aktualizacja nieudana:"}};
  for (const auto &r : reports)
    onPage(t.text(r.key, r.offset, kModuleTextWidth, kModuleTextWidth,
                  QString::fromUtf16(r.caption)));
  onPage(t.bit("update.serverfromsms", kModuleUpdateOptions, kBitServerFromSms,
               QStringLiteral("Adres serwera z SMS")));
  onPage(t.bit("update.afterrestart", kModuleUpdateOptions, kBitUpdateAfterRestart,
               QStringLiteral("po każdym restarcie")));
}

std::vector<Field> buildModuleFields() {
  // The order of the calls below fixes the order of the table, which follows the memory map.
  ModuleTable t;
  t.text("module.id", kModuleId, kModuleIdWidth, kModuleIdWidth,
         QStringLiteral("Identyfikator DUDU-V2+:"), kIdentifierCodec);
  t.text("gsm.pin", kModulePin, kModulePinWidth, kModulePinWidth, QStringLiteral("PIN:"), kPinCodec)
      .keys = KeyFilter::Digits;
  t.text("gsm.smscentre", kModuleSmsCentre, kModulePhoneWidth, kPhoneEditLength,
         QStringLiteral("Centrum SMS:"), kPhoneEditCodec)
      .keys = KeyFilter::PhoneCells;
  addStationPhones(t);
  addTelephoneTable(t);
  addGprsAccess(t);
  addStations(t);
  addOptions(t);
  addSmsEvents(t);
  addRestartAndUssd(t);
  addSmsControl(t);
  addRemoteUpdate(t);
  // The vector is moved out rather than copied field by field.
  return std::move(t.fields);
}

}  // namespace

const std::vector<Field> &ModuleFields() {
  // A function-local static: it is built once, on the first call, and C++ makes a concurrent first
  // call wait for that build.
  static const std::vector<Field> fields = buildModuleFields();
  return fields;
}

}  // namespace vr8

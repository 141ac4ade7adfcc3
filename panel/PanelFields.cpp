/*
 * Builds the panel's field table, which PanelFields returns, by running eight adders in a fixed
 * order; each appends Field records to one vector. The small builders below set what every record
 * needs: control kind, a key with the "panel." prefix, device, byte offset, width, codec and
 * caption. The adders then add limits, bit ranges, key filters and masks for their kind of
 * control. Addresses come from the panel map and its helper functions, captions and item lists
 * from the texts module, so the order of the vector is the order of the adders.
 */
#include "cid/MonitoringCodes.h"
#include "images/CommonCodecs.h"
#include "images/Field.h"
#include "panel/InputsTable.h"
#include "panel/PanelCodecs.h"
#include "panel/PanelEncoders.h"
#include "panel/PanelMap.h"
#include "panel/PanelTexts.h"
#include "panel/PhoneDigits.h"

#include <tuple>

namespace vr8 {
namespace {

// The panel's field table: every setting a page shows, grouped by kind of
// control. Keys are "panel.<group>.<item>"; grid cells carry the row and
// column of their grid in the caption.

Field field(const QString &key, const FieldCodec &codec, int offset, int width, const QString &caption,
            Control control = Control::LineEdit) {
  // bitHi starts at 7 so a whole-byte field covers its byte; the bit-field builders below
  // overwrite it.
  Field f;
  f.control = control;
  f.key = QStringLiteral("panel.") + key;
  f.device = Device::Panel;
  f.offset = offset;
  f.width = width;
  // Only the codec's address is kept, so the codec passed must live as long as the table; every
  // caller here passes a named codec object.
  f.codec = &codec;
  f.caption = caption;
  f.bitHi = 7;
  return f;
}

Field radioGroup(const QString &key, int offset, int bitLo, int bitHi, const QString &caption,
                 const QStringList &items) {
  Field f = field(key, kBitsCodec, offset, 1, caption, Control::RadioGroup);
  f.bitLo = bitLo;
  f.bitHi = bitHi;
  // The item count fixes the range: the four backlight items give 0..3, which fits bits 3-4; the
  // two pulse-ratio items give 0..1 for the single bit 3.
  f.max = int(items.size()) - 1;
  f.items = items;
  return f;
}

// A spin edit stored as the whole byte; the panel reads bits 0..bitHi of it.
Field spinEdit(const QString &key, int offset, const QString &caption, int max, int bitHi = 7) {
  Field f = field(key, kPanelByteCodec, offset, 1, caption, Control::SpinBox);
  f.bitHi = bitHi;
  f.max = max;
  return f;
}

Field comboBox(const QString &key, int offset, const QString &caption, const QStringList &items,
               int bitHi, bool storeOnLoad) {
  // The range comes from the item list: 16 transmission formats give 0..15, which fits bitHi 3;
  // the 17 output types give 0..16 with bitHi 7.
  Field f = spinEdit(key, offset, caption, int(items.size()) - 1, bitHi);
  f.control = Control::ComboBox;
  f.items = items;
  f.storeOnLoad = storeOnLoad;
  return f;
}

Field outputTime(const QString &key, int offset, const QString &caption) {
  Field f = field(key, kOutputTimeCodec, offset, 1, caption, Control::SpinBox);
  // 1020 s is 255 units of 4 s, the most one byte holds; the step makes the spin box move one
  // stored unit at a time.
  f.max = kOutputTimeMaxSeconds;
  f.step = kOutputTimeUnitSeconds;
  return f;
}

// Cells of the owner-drawn grids are only painted when a page loads.
Field gridCell(Field f) {
  // Applied last, so it overrides whatever control and storeOnLoad the inner builder set.
  f.control = Control::GridCell;
  f.storeOnLoad = false;
  return f;
}

QString cellCaption(const QString &row, const QString &column) {
  // Only the column text is trimmed: row "3" and column " Nazwa " give "3: Nazwa".
  return row + QStringLiteral(": ") + column.trimmed();
}

// Every check box, bound by its Tag (tens: the byte, units: the bit).
struct CheckBoxEntry {
  const char *key;
  int tag;
  const char *text;  // the resource text; the caption starts with a capital
  bool storeOnLoad = true;
};

// Several Tags appear twice (40, 61, 62, 63), so two controls on different pages edit the same
// bit; the entries' order is the order of their fields.
const CheckBoxEntry kCheckBoxes[] = {
    // "Opcje": keypad, dialer and service options
    {"options.panicalarm", 10, "Dozwolony alarm NAPAD"},
    {"options.firealarm", 11, "Dozwolony alarm POŻAR"},
    {"options.medicalalarm", 12, "Dozwolony alarm MED."},
    {"options.quickarm", 13, "Szybkie uzbrajanie"},
    {"options.silentpanic", 14, "Cichy alarm NAPAD"},
    {"options.entrysignal", 20, "Sygnalizuj czas na wejście"},
    {"options.exitsignal", 21, "Sygnalizuj czas na wyjście"},
    {"options.alarmsignal", 22, "Sygnalizuj alarmy"},
    {"options.duressuser", 30, "Użytkownik 4 - PRZYMUS"},
    {"options.restricteduser", 31, "Użytk. 5  - wył. tylko gdy zał."},
    {"options.wrongpasswordsevent", 32, "3 błędne hasła - zdarzenie"},
    {"options.wrongpasswordsalarm", 33, "3 błędne hasła - alarm"},
    {"options.nokeypadalarm", 34, "Alarm gdy brak manipulatora"},
    {"options.monitoring", 40, "Monitorowanie"},
    {"options.phonetestlock", 41, "Blokada testu sygnałów tel."},
    {"options.groundstart", 42, "Ground Start"},
    {"options.externaldownloading", 50, "Downloading z zewnątrz"},
    {"options.doublecall", 51, "Podwójne wywołanie"},
    {"options.armeddownloadinglock", 53, "Blokada DWNL gdy czuwa"},
    {"options.serviceentry", 60, "Dozw. wejście w tryb serw."},
    // These two share bits 1 and 2 of 0x07F with OUT1's options.
    {"options.loudtamperarmed", 61, "głośny sabotaż tylko w czuw."},
    {"options.armedsignaloff", 62, "wygaś sygn. czuwania"},
    {"options.faultreview", 70, "sygn. awarii do przeglądu"},
    {"options.alarmmemoryreview", 71, "sygn. pam. alamu do przeglądu"},
    {"options.newfaultsignal", 72, "sygn. nowej awarii"},
    // "Monitorowanie"
    {"monitoring.enabled", 40, "Monitorowanie"},  // the same bit as on "Opcje"
    {"monitoring.keepunacknowledged", 52, "Nie pomijaj zdarzeń nie potwierdzanych przez stację monitorującą"},
    {"monitoring.limitalarms", 64, "Ogranicz ilość alarmów do 3 z jednej linii"},
    // Shares bit 3 of 0x07F with OUT1's "Odwrotna polaryzacja".
    {"monitoring.limittestlog", 63, "Ogranicz zapis. zdarz. \"Tr.Testowa\""},
    // "Wyjścia"
    {"output1.fireasalarm", 61, "Sygnał POŻAR taki jak ALARM"},
    {"output1.confirmation", 62, "Potwierdzanie zał./wył./kas."},
    // Beside "Potwierdzanie ...", on the same bit; the page does not refresh it when loading.
    {"output1.inputonly", 62, "tylko z we.", false},
    {"output1.inverted", 63, "Odwrotna polaryzacja"},
    {"output2.inverted", 73, "Odwrotna polaryzacja"},
    {"output3.inverted", 74, "Odwrotna polaryzacja"},
};

void addCheckBoxes(std::vector<Field> &v) {
  for (const CheckBoxEntry &entry : kCheckBoxes) {
    // The optional is dereferenced unchecked, so every Tag listed must be one TagBinding binds
    // (tens 1..8). Tag 62, for example, resolves to byte 0x07F, bit 2.
    const TagBit bound = *TagBinding(entry.tag);
    // CheckBoxCaption capitalises only the first character, so "głośny sabotaż tylko w czuw."
    // becomes "Głośny sabotaż tylko w czuw.".
    Field f = field(entry.key, kBitCodec, bound.offset, 1, CheckBoxCaption(QString::fromUtf8(entry.text)),
                    Control::CheckBox);
    // One bit wide, with the value range 0..1.
    f.bitLo = f.bitHi = bound.bit;
    f.max = 1;
    f.storeOnLoad = entry.storeOnLoad;
    v.push_back(f);
  }
}

void addOptions(std::vector<Field> &v) {
  // Stored as sign and BCD magnitude, limited to -19..19.
  Field clock = field("options.clockcorrection", kClockCorrectionCodec, kClockCorrection, 1, "Korekta zegara",
                      Control::SpinBox);
  clock.min = -kClockCorrectionLimit;
  clock.max = kClockCorrectionLimit;
  v.push_back(clock);
  // Bits 3-4 of 0x009 sit above the bits that Tags 20..22 use in the same byte.
  v.push_back(radioGroup("options.backlight", kSignalOptions, 3, 4, "Podświetlenie", BacklightItems()));
  // Both radio groups share byte 0x00B with the check boxes of Tags 40..42 on bits 0-2.
  v.push_back(radioGroup("options.pulseratio", kDialerOptions, 3, 3, "Wybieranie impulsowe", PulseRatioItems()));
  v.push_back(radioGroup("options.dialling", kDialerOptions, 4, 4, "Wybieranie", DiallingItems()));
  v.push_back(spinEdit("options.phonefaultdelay", kPhoneFaultDelay, "Opóźnienie awarii tel.:", 99));
  v.push_back(spinEdit("monitoring.aclossdelay", kAcLossDelay, "Opóźnienie zgłoszenia awarii zasilania AC:", 255));
  // Bits 0-2 give the range 0..7, but the spin edit stores its value as the whole byte.
  v.push_back(spinEdit("options.ringcount", kRingCount, "Ilość dzwonków:", 7, 2));
  v.push_back(spinEdit("options.exittime", kExitTime, "Czas na wyjście:", 255));
  v.push_back(spinEdit("options.keypadalarmtime", kKeypadAlarmTime, "Czas alarmu w manip.:", 255));
}

void addInputs(std::vector<Field> &v) {
  const QStringList &headers = InputGridHeaders();
  for (int n = 1; n <= kInputCount; ++n) {
    const QString group = QStringLiteral("input%1.").arg(n);
    const QString row = QString::number(n);
    // A name fills its whole 16-byte slot, so the typed length is capped at the stride.
    Field name = gridCell(field(group + "name", kNameCodec, InputNameAddress(n), kNameStride,
                                cellCaption(row, headers[kInputNameColumn])));
    name.maxLength = kNameStride;
    v.push_back(name);
    // Sensitivity has its own codec and address and is handled first; every other column is a bit
    // range inside the input's record.
    for (int column = kLineTypeColumn; column <= kLastFlagColumn; ++column) {
      const QString caption = cellCaption(row, headers[column]);
      if (column == kSensitivityColumn) {
        Field f = gridCell(field(group + "sensitivity", kSensitivityCodec, SensitivityAddress(n), 1, caption));
        f.column = column;
        f.maxLength = 4;
        f.keys = KeyFilter::Digits;
        f.min = kMinSensitivityMs;  // typed beyond its range, the cell shows the nearest end
        f.max = kMaxSensitivityMs;
        v.push_back(f);
        continue;
      }
      static const QStringList kItems = {"", "", "linetype", "", "reaction", "entrytime"};
      // Columns below kFirstFlagColumn take their key item from kItems by column index; flag
      // columns use their lowercased header.
      const QString item = column < kFirstFlagColumn ? kItems[column] : headers[column].toLower();
      const InputCellBits bits = InputCellLocation(n, column);
      Field f = field(group + item, kInputRecordCodec, bits.offset, 1, caption);
      // The mask's lowest set bit gives bitLo and its bit count the width: mask 0x38 gives bitLo
      // 3, three bits, so bitHi 5.
      f.bitLo = qCountTrailingZeroBits(bits.mask);
      f.bitHi = f.bitLo + qPopulationCount(bits.mask) - 1;
      f.column = column;
      // Entry time takes up to 3 characters, reaction 2, and every other cell 1.
      f.maxLength = column == kEntryTimeColumn ? 3 : column == kReactionColumn ? 2 : 1;
      if (column < kFirstFlagColumn) f.keys = KeyFilter::Digits;
      if (column == kEntryTimeColumn) f.max = kMaxEntryTimeSeconds;
      v.push_back(gridCell(f));
    }
  }
}

void addMonitoring(std::vector<Field> &v) {
  const QStringList &formats = TransmissionFormatItems();
  // Both formats use bits 0-3 of their byte and are stored when the page loads.
  v.push_back(comboBox("station1.format", kStation1Format, "Format transmisji: 1:", formats, 3, true));
  v.push_back(comboBox("station2.format", kStation2Format, "Format transmisji: 2:", formats, 3, true));
  v.push_back(spinEdit("monitoring.suspension", kSuspensionPeriod, "Okres zawieszania monitorowania:", 255));
  for (int s = 1; s <= 2; ++s) {
    // Width counts bytes; maxLength counts the digits typed, one per nibble.
    Field phone = field(QStringLiteral("station%1.phone").arg(s), kPhoneCodec, s == 1 ? kStation1Phone : kStation2Phone,
                        kPhoneDigitsSize, QStringLiteral("Numer telefonu: %1:").arg(s));
    phone.maxLength = kPhoneNibbles;
    phone.keys = KeyFilter::DialKeys;
    v.push_back(phone);
  }
  // Two bytes, high byte first, typed as at most four characters.
  Field id = field("monitoring.panelid", kPanelIdCodec, kPanelId, 2, "Identyfikator centrali:");
  id.maxLength = 4;
  id.keys = KeyFilter::CodeKeys;
  v.push_back(id);
  // Both test periods share one codec, width and mask; only key, address and caption differ.
  for (const auto &[key, address, caption] :
       {std::tuple{"monitoring.testperiod", kTestPeriod, "Co:"},
        std::tuple{"monitoring.armedtestperiod", kArmedTestPeriod, "gdy czuwa:"}}) {
    // Three BCD bytes: minutes, hours, days.
    Field period = field(key, kTestPeriodCodec, address, 3, caption);
    // "d" and "n" are mask characters of their own: escaped, they read as text.
    period.mask = QStringLiteral("00 \\d\\ni 00 go\\dz. 00 mi\\n.");
    period.storeOnLoad = false;  // stored only while the field has the focus
    v.push_back(period);
  }
  Field time = field("monitoring.testtime", kTestTimeCodec, kTestTime, 2, "O godzinie:");
  // The mask yields the 5-character "HH:MM" text that the test-time encoder expects.
  time.mask = QStringLiteral("00:00");
  v.push_back(time);
}

void addOutputs(std::vector<Field> &v) {
  v.push_back(outputTime("output1.alarmtime", kOut1AlarmTime, "Czas alarmowania:"));
  v.push_back(outputTime("output1.delay", kOut1Delay, "Opóźnienie sygn.:"));
  // Parallel arrays: index 0 is OUT2 and index 1 is OUT3, matching the "output2." and "output3."
  // groups.
  const PanelAddress types[] = {kOut2Type, kOut3Type}, times[] = {kOut2Time, kOut3Time},
                     delays[] = {kOut2Delay, kOut3Delay};
  for (int i = 0; i < 2; ++i) {
    const QString group = QStringLiteral("output%1.").arg(i + 2);
    // The page stores a type only when one is picked, never while loading.
    v.push_back(comboBox(group + "type", types[i], "Typ wyjścia:", OutputTypeItems(), 7, false));
    v.push_back(outputTime(group + "time", times[i], "Czas działania:"));
    v.push_back(outputTime(group + "delay", delays[i], "Opóźnienie sygn.:"));
  }
}

void addDownloading(std::vector<Field> &v) {
  Field phone = field("downloading.computerphone", kPhoneCodec, kComputerPhone, kPhoneDigitsSize,
                      "Nr telefonu do komputera:");
  phone.maxLength = kPhoneNibbles;
  // What the panel cannot dial is dropped as it is typed, as in the
  // monitoring stations' numbers, rather than refused once typed.
  phone.keys = KeyFilter::DialKeys;
  v.push_back(phone);
  for (const auto &[key, address, caption] :
       {std::tuple{"downloading.computerpassword", kComputerCommPassword, "Hasło komunikacji komp.:"},
        std::tuple{"downloading.panelpassword", kPanelCommPassword, "Hasło komunikacji centrali:"}}) {
    // Eight bytes, shown as 16 hex digits.
    Field f = field(key, kCommPasswordCodec, address, kCommPasswordSize, caption);
    f.editable = Editable::ShowOnly;
    f.storeOnLoad = false;  // filled by the page loader, never stored
    v.push_back(f);
  }
}

void addUsers(std::vector<Field> &v) {
  const QString names = QStringLiteral("Użytkownicy"), passwords = QStringLiteral("Hasła");
  // Rows run 0..6: A, U1..U5, then the service row, which has a password but no name.
  for (int row = 0; row <= kServicePasswordRow; ++row) {
    const bool userA = row == 0, service = row == kServicePasswordRow;
    const QString group = userA ? QStringLiteral("usera.") : service ? QStringLiteral("service.")
                                                                     : QStringLiteral("user%1.").arg(row);
    const QString label = userA ? QStringLiteral("A") : service ? QStringLiteral("S") : QStringLiteral("U%1").arg(row);
    if (!service) {
      // User A's name is at 0x150; U<row> is at 0x100 + (row-1)*16, so U3 is at 0x120.
      const int nameAt = userA ? kUserAName : kUserNames + (row - 1) * kNameStride;
      Field name = gridCell(field(group + "name", kNameCodec, nameAt, kNameStride, cellCaption(label, names)));
      name.maxLength = kNameStride;
      v.push_back(name);
    }
    // PasswordAddress gives 0x1D8 + row*4, so row 6 lands on 0x1F0, the service password.
    Field password = field(group + "password", kPasswordCodec, PasswordAddress(row), kPasswordSize,
                           cellCaption(label, passwords));
    password.row = row;
    // Two decimal digits per byte, so four bytes take up to eight digits.
    password.maxLength = 2 * kPasswordSize;
    password.keys = KeyFilter::Digits;
    v.push_back(gridCell(password));
  }
}

void addCodes(std::vector<Field> &v) {
  for (int grid = 0; grid < kCodeGridCount; ++grid) {
    const CodeGridLayout &layout = CodeGridLayoutOf(grid);
    for (const CodeRow &row : layout.rows) {
      for (int c = 0; c < layout.columnKeys.size(); ++c) {
        // Layout cells marked kNoCodeCell have no byte and produce no field.
        if (row.cells[c] == kNoCodeCell) continue;
        // Headers are read one place further than columnKeys, so header 0 is never used as a
        // cell's column caption.
        Field code = gridCell(field("code." + row.key + u'.' + layout.columnKeys[c], kCodeCodec, row.cells[c], 1,
                                    cellCaption(CodeRowCaption(row), layout.headers[c + 1])));
        // One byte, typed as two characters.
        code.maxLength = 2;
        code.keys = KeyFilter::CodeKeys;
        v.push_back(code);
      }
    }
  }
}

}  // namespace

const std::vector<Field> &PanelFields() {
  // The function-local static is built on the first call and shared after that; later calls return
  // the same vector.
  static const std::vector<Field> fields = [] {
    std::vector<Field> v;
    addCheckBoxes(v);
    addOptions(v);
    addInputs(v);
    addMonitoring(v);
    addOutputs(v);
    addDownloading(v);
    addUsers(v);
    addCodes(v);
    return v;
  }();
  return fields;
}

}  // namespace vr8

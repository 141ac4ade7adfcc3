/*
 * Checks the module's field table and the three calls the pages make on it. ShowField turns image
 * bytes into the text a control shows. StoreField writes typed text back and returns an empty
 * string on success or a message naming the key when it refuses. NormaliseField and LoadField run
 * the store step on what is shown, as a page does when it loads. Each test builds a DeviceModel:
 * ModuleImage is the image being edited, and ModuleBaseline is what FieldDiffers compares it
 * against. The firmware version text decides whether the advanced ports are shown and whether the
 * update page is enabled.
 */
#include "images/Field.h"
#include "module/ModuleMap.h"
#include "module/ModuleValues.h"
#include "tests/module/ModuleTestBytes.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace vr8;
using vr8::test::BytesAt;

namespace {

// Throws instead of returning null, so a misspelt key in a test fails with the key in the message
// instead of dereferencing null.
const Field &field(const char *key) {
  const Field *f = FindField(QString::fromLatin1(key));
  if (!f) throw std::runtime_error(std::string("no field ") + key);
  return *f;
}

// Bytes that no well-behaved program would leave: control bytes, digits
// above 15, odd qualifiers, blanks in the middle of texts.
Image patterned() {
  Image image;
  // Because 37 is odd, each run of 256 consecutive offsets takes every byte value once; for
  // example, offset 0 holds 11, offset 1 holds 48, and offset 7 holds 270 mod 256 = 14.
  for (int i = 0; i < kImageSize; ++i) image[i] = quint8(i * 37 + 11);
  return image;
}

// Every byte a field's store step may write: its own and the one field
// that its store step keeps in step with it (address kind, advanced port).
QSet<int> writableBytes(const Field &f) {
  QSet<int> bytes;
  for (int i = 0; i < f.width; ++i) bytes.insert(f.offset + i);
  // A linkedOffset of 0 is taken to mean there is no kind byte.
  if (f.codec->name == QLatin1String("mtext") && f.linkedOffset) bytes.insert(f.linkedOffset);  // address kind
  // Only the simple station port matches here; "module.station1.advancedport" ends in
  // "advancedport", not ".port", so it is not counted.
  if (f.key.endsWith(u".port") && f.key.contains(u"station"))
    for (int i = 0; i < kModulePortWidth; ++i) bytes.insert(f.linkedOffset + i);
  return bytes;
}

// The encodings whose store step rewrites what it shows by design, so that
// a page loader normalises the stored bytes (the qualifier because drawing
// its cell repairs it, the station port because it is copied to the hidden
// advanced-mode field).
const QSet<QString> kNormalisingEncodings{"mtext", "mpadded", "pin",      "mphone",   "hexcells",
                                          "eventcode", "qualifier", "smsformat", "port"};

}  // namespace

TEST(ModuleFields, KeysAreUniqueStableAndInsideTheWrittenMap) {
  // Keys take the form "module.", a lowercase group name with optional trailing digits, a dot,
  // then a lowercase name that may contain digits, as in "module.smsevent32.s".
  const QRegularExpression keyForm(QStringLiteral("^module\\.[a-z]+[0-9]*\\.[a-z0-9]+$"));
  const QSet<QString> encodings{"mtext",  "mpadded", "pin",      "mphone",    "ipv4",
                                "addrkind", "port",  "hexcells", "count",     "eventcode",
                                "qualifier", "smsformat", "bit", "bits"};
  QSet<QString> keys;
  for (const Field &f : ModuleFields()) {
    const std::string key = f.key.toStdString();
    EXPECT_TRUE(keyForm.match(f.key).hasMatch()) << key;
    EXPECT_FALSE(keys.contains(f.key)) << "duplicate " << key;
    keys.insert(f.key);
    EXPECT_EQ(f.device, Device::Module) << key;
    EXPECT_GE(f.offset, 0) << key;
    // A field may end exactly at kModuleWrittenEnd but never past it.
    EXPECT_LE(f.offset + f.width, kModuleWrittenEnd) << key;
    EXPECT_TRUE(encodings.contains(QString::fromLatin1(f.codec->name))) << key;
    // Looking up the upper-case key must still find the field, and with the same offset, so
    // FindField does not depend on letter case.
    ASSERT_NE(FindField(f.key.toUpper()), nullptr) << key;
    EXPECT_EQ(FindField(f.key)->offset, f.offset) << key;
    // The address kind byte has no control of its own, so only that encoding may have an empty
    // caption.
    if (f.codec->name != QLatin1String("addrkind")) {
      EXPECT_FALSE(f.caption.isEmpty()) << key;
    }
  }
  // identifier, PIN, SMS centre; station phones; telephone table with its marks;
  // object ids; APN, user, password, DNS; six fields per station; programming
  // SMS and the option bits; ten per SMS event; advanced ports, restart, USSD;
  // SMS commands; remote update.
  EXPECT_EQ(keys.size(), 3 + 2 + 14 + 2 + 4 + 12 + 8 + 32 * 10 + 4 + 6 + 10);
  EXPECT_TRUE(keys.contains("module.smsevent32.s"));
  EXPECT_TRUE(keys.contains("module.smscontrol6.text"));
}

TEST(ModuleFields, EveryConfiguredByteBelongsToAField) {
  // From offset 0 up to the last configured byte the map has no gap.
  QSet<int> covered;
  for (const Field &f : ModuleFields())
    for (int i = 0; i < f.width; ++i) covered.insert(f.offset + i);
  // The range includes kModuleUpdateOptions itself; bytes after it may be left without a field.
  for (int offset = 0; offset < kModuleUpdateOptions + 1; ++offset)
    EXPECT_TRUE(covered.contains(offset)) << offset;
}

TEST(ModuleFields, StoringTheShownValueTouchesOnlyTheFieldAndIsStable) {
  // Every field runs once with new firmware (empty version) and once with "1.05", which shows the
  // advanced ports and disables the update page.
  for (const bool oldFirmware : {false, true}) {
    for (const Field &f : ModuleFields()) {
      DeviceModel m;
      m.moduleFirmwareVersion = oldFirmware ? "1.05" : "";
      // The baseline starts equal to the image, so any byte that differs after NormaliseField was
      // written by that field's store step.
      m.ModuleImage = m.ModuleBaseline = patterned();
      const std::string key = f.key.toStdString();
      const QString shown = ShowField(m, f);
      const QString refused = NormaliseField(m, f);
      // Only a byte without a control and a disabled page refuse to run the
      // store step on what they show.
      const bool refuses = QLatin1String(f.codec->name) == "addrkind" ||
                           (oldFirmware && f.key.startsWith(u"module.update."));
      EXPECT_EQ(!refused.isEmpty(), refuses) << key << ": " << refused.toStdString();
      if (refuses) {
        // A refused normalisation must leave the whole image untouched.
        EXPECT_EQ(m.ModuleImage, m.ModuleBaseline) << key;
        continue;
      }
      const QSet<int> writable = writableBytes(f);
      bool changed = false;
      for (int i = 0; i < kImageSize; ++i) {
        if (m.ModuleImage[i] == m.ModuleBaseline[i]) continue;
        changed = true;
        // Any write outside the field's own bytes and its linked byte or port counts as a failure.
        EXPECT_TRUE(writable.contains(i)) << key << " wrote byte " << i;
      }
      // Only encodings listed in kNormalisingEncodings may rewrite patterned bytes; for any other
      // encoding, a change means the shown text did not round-trip.
      if (changed) {
        EXPECT_TRUE(kNormalisingEncodings.contains(QString::fromLatin1(f.codec->name)))
            << key << " changed bytes storing its own value \"" << shown.toStdString() << "\"";
      }
      // What the store step wrote is what it shows, and storing it again changes nothing.
      const Image normalised = m.ModuleImage;
      // A second store of the newly shown text must succeed and change nothing, so a second page
      // load is a no-op.
      ASSERT_EQ(StoreField(m, f, ShowField(m, f)), "") << key;
      EXPECT_EQ(m.ModuleImage, normalised) << key;
    }
  }
}

TEST(ModuleFields, OnAWellFormedImageStoringTheShownValueChangesNothing) {
  DeviceModel m;
  m.ModuleImage = patterned();
  // The first pass plays the page loader over every field in table order. Return values are
  // ignored, because the kind byte refuses.
  for (const Field &f : ModuleFields()) StoreField(m, f, ShowField(m, f));  // what the pages leave
  m.ModuleBaseline = m.ModuleImage;
  // Once one pass has normalised the image, a second pass must find nothing to change, either per
  // field or in the image as a whole.
  for (const Field &f : ModuleFields()) {
    StoreField(m, f, ShowField(m, f));
    EXPECT_FALSE(FieldDiffers(m, f)) << f.key.toStdString();
  }
  EXPECT_EQ(m.ModuleImage, m.ModuleBaseline);
}

TEST(ModuleFields, StationPortAlsoWritesTheHiddenAdvancedPort) {
  DeviceModel m;
  // 2000 is 0x07D0, stored high byte first; on new firmware the same two bytes are also copied
  // into the hidden advanced port.
  ASSERT_EQ(StoreField(m, field("module.station2.port"), "2000"), "");
  EXPECT_EQ(BytesAt(m.ModuleImage, kModuleStationPort2, 2), (std::vector<int>{0x07, 0xD0}));
  EXPECT_EQ(BytesAt(m.ModuleImage, kModuleAdvancedPort2, 2), (std::vector<int>{0x07, 0xD0}));
  EXPECT_EQ(LoadPort(m.ModuleImage, kModuleStationPort1), 0);
  // Hidden, the advanced port cannot be typed into.
  EXPECT_NE(StoreField(m, field("module.station2.advancedport"), "3000"), "");
  EXPECT_EQ(LoadPort(m.ModuleImage, kModuleAdvancedPort2), 2000);

  // With "1.05" the advanced ports are shown, so the station port stops copying and each port
  // holds its own value; 5000 is 0x1388.
  DeviceModel old;
  old.moduleFirmwareVersion = "1.05";
  ASSERT_EQ(StoreField(old, field("module.station1.port"), "5000"), "");
  EXPECT_EQ(BytesAt(old.ModuleImage, kModuleStationPort1, 2), (std::vector<int>{0x13, 0x88}));
  EXPECT_EQ(LoadPort(old.ModuleImage, kModuleAdvancedPort1), 0);
  ASSERT_EQ(StoreField(old, field("module.station1.advancedport"), "6000"), "");
  EXPECT_EQ(LoadPort(old.ModuleImage, kModuleAdvancedPort1), 6000);
  EXPECT_EQ(LoadPort(old.ModuleImage, kModuleStationPort1), 5000);
  // The simple port's colour compares only its own two bytes.
  EXPECT_TRUE(FieldDiffers(old, field("module.station1.port")));
  old.ModuleBaseline = old.ModuleImage;
  // Flipping the low bit of the advanced port's first byte must not colour the simple port.
  old.ModuleImage[kModuleAdvancedPort1] ^= 1;
  EXPECT_FALSE(FieldDiffers(old, field("module.station1.port")));
}

TEST(ModuleFields, AddressStoreSetsTheKindByteInTheSameStep) {
  DeviceModel m;
  // The kind byte starts at 7, a value neither store would write, so the test can see that the
  // address store rewrote it.
  m.ModuleImage[kModuleAddressKind1] = 7;
  // Blanks and leading zeros are dropped, and the text counts as an IP, so the kind shows "0".
  ASSERT_EQ(StoreField(m, field("module.station1.address"), " 010.000.000.001 "), "");
  EXPECT_EQ(ShowField(m, field("module.station1.address")), "10.0.0.1");
  EXPECT_EQ(ShowField(m, field("module.station1.addresskind")), "0");
  // A host name sets the kind byte to 1, and the kind field then differs from its baseline even
  // though it was never stored directly.
  ASSERT_EQ(StoreField(m, field("module.update.server"), "update.example.pl"), "");
  EXPECT_EQ(m.ModuleImage[kModuleUpdateServerKind], 1);
  EXPECT_TRUE(FieldDiffers(m, field("module.update.serverkind")));
  // The kind byte itself has no control.
  EXPECT_NE(StoreField(m, field("module.station1.addresskind"), "1"), "");
  EXPECT_EQ(m.ModuleImage[kModuleAddressKind1], 0);
}

TEST(ModuleFields, ValuesTheControlCannotHoldAreRefusedAndChangeNothing) {
  // Each entry is one value past the limit of its control: for example, 25 letters for the 24-byte
  // APN, five digits for the four-character PIN, and 65536 for a 16-bit port.
  const std::pair<const char *, QString> refused[] = {
      {"module.gprs.apn", QString(25, u'a')},
      {"module.module.id", "123456789"},
      {"module.gsm.pin", "12a"},
      {"module.gsm.pin", "12345"},
      {"module.gsm.smscentre", QString(17, u'1')},
      {"module.phone.u3", "600-100"},
      {"module.phone.u3", QString(17, u'1')},
      {"module.gprs.dns", "1.2.3"},
      {"module.gprs.dns", "1234.1.1.1"},
      {"module.gprs.dns", "a.b.c.d"},
      {"module.station1.port", "65536"},
      {"module.station1.port", "-1"},
      {"module.station1.gprskey", "123456789"},  // typed: 5; held: 8
      {"module.station2.key", QString(13, u'k')},
      {"module.station1.smsformat", "{nope}"},
      {"module.station1.smsformat", QString(33, u'x')},
      {"module.station1.mode", "4"},
      {"module.gprs.protocol", "2"},
      {"module.gsm.restarthours", "1000"},
      {"module.smsevent12.code", "1G"},
      {"module.smsevent12.code", "1234"},
      {"module.smsevent12.qualifier", "3"},
      {"module.smsevent12.u1", "yes"},
      {"module.smsevent12.text", "Zażółć ☎"},  // Polish letters fit, a telephone sign does not
      {"module.smsevent12.text", "Alarm\tstrefa"},
      {"module.smscontrol3.text", QString(25, u'c')},
      {"module.update.period", "32"},
      {"module.update.oktext", QString(33, u'o')},
      {"module.update.sms", "123456789"},
      {"module.station1.objectid", "1234"},
  };
  for (const auto &[key, value] : refused) {
    DeviceModel m;
    m.ModuleImage = patterned();
    const Image before = m.ModuleImage;
    // A refusal must name the key and leave every byte of the patterned image as it was.
    const QString why = StoreField(m, field(key), value);
    EXPECT_TRUE(why.contains(QString::fromLatin1(key))) << key << " took \"" << value.toStdString()
                                                        << "\": " << why.toStdString();
    EXPECT_EQ(m.ModuleImage, before) << key;
  }
}

TEST(ModuleFields, TextEditsTakeNoMoreThanTheirFieldsStore) {
  DeviceModel m;
  // Setting the remote programming bit makes the programming SMS editable, which the first text
  // case needs.
  m.ModuleImage[kModuleMonitoring] = 1 << kBitRemoteProgramming;
  // Typed text is never cut silently: what does not fit is refused.
  const std::tuple<const char *, QString, QString> texts[] = {
      {"module.module.programmingsms", "PROGRAMUJ-MODUL-TERAZ-24", "PROGRAMU"},
      {"module.gsm.ussd", "*100#-and-more", "*100#-an"},
      {"module.update.failedtext", QString(30, u'f'), QString(24, u'f')},
  };
  for (const auto &[key, tooLong, fits] : texts) {
    // Text one character or more past the field width is refused, while text of exactly the width
    // is stored and shown back whole, and maxLength equals the width.
    EXPECT_NE(StoreField(m, field(key), tooLong), "") << key;
    ASSERT_EQ(StoreField(m, field(key), fits), "") << key;
    EXPECT_EQ(ShowField(m, field(key)), fits) << key;
    EXPECT_EQ(field(key).maxLength, field(key).width) << key;
  }
  ASSERT_EQ(StoreField(m, field("module.gsm.restarthours"), "300"), "");
  // Counts are not refused above 255; 300 is stored as 255.
  EXPECT_EQ(m.ModuleImage[kModuleRestartHours], 255);
  // The phone encoder itself drops blanks, but the control refuses them so that nothing typed is
  // lost without notice.
  EXPECT_NE(StoreField(m, field("module.gsm.smscentre"), "+48 600*1#"), "");  // no blanks
  ASSERT_EQ(StoreField(m, field("module.gsm.smscentre"), "+48600*1#"), "");
  // The digits and signs are packed two per byte, with '+' as C, '*' as B and '#' as A, and the
  // rest is filled with F.
  EXPECT_EQ(BytesAt(m.ModuleImage, kModuleSmsCentre, 8),
            (std::vector<int>{0xC4, 0x86, 0x00, 0xB1, 0xAF, 0xFF, 0xFF, 0xFF}));
  ASSERT_EQ(StoreField(m, field("module.gsm.pin"), "12"), "");
  // A PIN shorter than four characters is accepted but stored as no PIN, so it shows as empty.
  EXPECT_EQ(ShowField(m, field("module.gsm.pin")), "");
  ASSERT_EQ(StoreField(m, field("module.gprs.dns"), "192.168.1.10"), "");
  EXPECT_EQ(BytesAt(m.ModuleImage, kModuleDnsServer, 4), (std::vector<int>{10, 1, 168, 192}));
  // The stored bytes are low octet first, and the shown text pads each octet to three places.
  EXPECT_EQ(ShowField(m, field("module.gprs.dns")), "192.168.  1. 10");
  ASSERT_EQ(StoreField(m, field("module.station1.smsformat"), "        "), "");
  // An all-blank SMS format is stored as 32 zero bytes.
  EXPECT_EQ(BytesAt(m.ModuleImage, kModuleSmsFormat1, 32), std::vector<int>(32, 0));
}

TEST(ModuleFields, ProgrammingSmsIsEditableOnlyWithRemoteProgrammingOn) {
  DeviceModel m;
  const Field &sms = field("module.module.programmingsms");
  // The store is refused at first, because the remote programming bit starts cleared in a default
  // model.
  EXPECT_NE(StoreField(m, sms, "START"), "");
  ASSERT_EQ(StoreField(m, field("module.module.remoteprogramming"), "1"), "");
  ASSERT_EQ(StoreField(m, sms, "START"), "");
  ASSERT_EQ(StoreField(m, field("module.module.remoteprogramming"), "0"), "");
  EXPECT_EQ(ShowField(m, sms), "START") << "unchecking keeps the text";
  // With the bit cleared, a different text is refused but the text already stored is accepted, so
  // a loader storing the shown value never fails.
  EXPECT_NE(StoreField(m, sms, "STOP"), "");
  EXPECT_EQ(StoreField(m, sms, "START"), "") << "the loader stores what it shows";
}

TEST(ModuleFields, OldFirmwareDisablesTheWholeUpdatePage) {
  // Only "1.20" is below 2.00; an empty version counts as new firmware, so the page is enabled.
  for (const char *version : {"1.20", "2.00", ""}) {
    DeviceModel m;
    m.moduleFirmwareVersion = version;
    // The period byte and the server text (x, a zero byte, y) are set so that a store on an
    // enabled page visibly rewrites them.
    m.ModuleImage[kModuleUpdatePeriod] = 0xE3;
    // "x", a 0 byte, then "y": storing the shown "x" would clear the "y".
    m.ModuleImage[kModuleUpdateServer] = 'x';
    m.ModuleImage[kModuleUpdateServer + 2] = 'y';
    const Image before = m.ModuleImage;
    const bool enabled = QString(version) != "1.20";
    for (const Field &f : ModuleFields()) {
      // The server kind is skipped because its encoding refuses on any firmware.
      if (!f.key.startsWith(u"module.update.") || f.key == u"module.update.serverkind") continue;
      EXPECT_EQ(NormaliseField(m, f).isEmpty(), enabled) << version << " " << f.key.toStdString();
      // Even on a disabled page, storing the shown value is accepted, but it writes nothing.
      EXPECT_EQ(StoreField(m, f, ShowField(m, f)), "") << "the value shown is taken back unchanged";
    }
    // The image changes only when the page is enabled.
    EXPECT_EQ(m.ModuleImage == before, !enabled) << version << ": a disabled page stores nothing";
  }
}

TEST(ModuleFields, UpdatePeriodAndFlagsKeepTheOtherBits) {
  DeviceModel m;
  m.ModuleImage[kModuleUpdatePeriod] = 0xE3;
  ASSERT_EQ(StoreField(m, field("module.update.period"), "7"), "");
  // The bits 0xE0 of 0xE3 are kept and the low part now holds 7, giving 0xE7.
  EXPECT_EQ(m.ModuleImage[kModuleUpdatePeriod], 0xE7);
  ASSERT_EQ(StoreField(m, field("module.update.afterrestart"), "1"), "");
  EXPECT_EQ(m.ModuleImage[kModuleUpdateOptions], 0x80);
  ASSERT_EQ(StoreField(m, field("module.update.serverfromsms"), "1"), "");
  // Each option flag sets its own bit and keeps the other: 0x80, then 0x80 | 0x40.
  EXPECT_EQ(m.ModuleImage[kModuleUpdateOptions], 0xC0);
}

TEST(ModuleFields, StationModesShareTheMonitoringByte) {
  DeviceModel m;
  m.ModuleImage[kModuleMonitoring] = 0x30;
  ASSERT_EQ(StoreField(m, field("module.station2.mode"), "3"), "");
  ASSERT_EQ(StoreField(m, field("module.station1.mode"), "1"), "");
  // 0x30 is kept, and the modes add 0x0C and 0x01, which fits station 2 in bits 2–3 and station 1
  // in bits 0–1.
  EXPECT_EQ(m.ModuleImage[kModuleMonitoring], 0x3D);
  EXPECT_EQ(field("module.station2.mode").items.value(3), "GPRS, SMS gdy problem z GPRS");
}

TEST(ModuleFields, SmsEventCellsStoreCodeQualifierRecipientsAndText) {
  DeviceModel m;
  // The record's first byte is the qualifier, followed by three code cells.
  const int record = SmsEventRecord(12);
  ASSERT_EQ(StoreField(m, field("module.smsevent12.code"), "130"), "");
  EXPECT_EQ(BytesAt(m.ModuleImage, record + 1, 3), (std::vector<int>{1, 3, 0}));
  // Two digits are not a code, so the store succeeds but clears all three cells to 0xFF.
  ASSERT_EQ(StoreField(m, field("module.smsevent12.code"), "1a"), "");
  EXPECT_EQ(BytesAt(m.ModuleImage, record + 1, 3), (std::vector<int>{0xFF, 0xFF, 0xFF}));
  ASSERT_EQ(StoreField(m, field("module.smsevent12.code"), "e3a"), "");
  // Letters are stored as cell values and shown in upper case.
  EXPECT_EQ(ShowField(m, field("module.smsevent12.code")), "E3A");

  // A qualifier of 0 shows as an event and is stored as 1 when its cell is drawn.
  const Field &qualifier = field("module.smsevent12.qualifier");
  EXPECT_EQ(ShowField(m, qualifier), "0");
  // Drawing the cell repairs 0 to kQualifierEvent, so the field now differs from the all-zero
  // baseline.
  LoadField(m, qualifier);
  EXPECT_EQ(m.ModuleImage[record], kQualifierEvent);
  EXPECT_TRUE(FieldDiffers(m, qualifier));
  ASSERT_EQ(StoreField(m, qualifier, "1"), "");
  EXPECT_EQ(m.ModuleImage[record], kQualifierRestore);

  ASSERT_EQ(StoreField(m, field("module.smsevent12.u5"), "1"), "");
  ASSERT_EQ(StoreField(m, field("module.smsevent12.s"), "1"), "");
  // The two recipient flags share one byte and together give 0x60.
  EXPECT_EQ(m.ModuleImage[SmsRecipients(12)], 0x60);
  ASSERT_EQ(StoreField(m, field("module.smsevent12.text"), "Alarm w domu"), "");
  EXPECT_EQ(ShowField(m, field("module.smsevent12.text")), "Alarm w domu");
  // The first text byte of event 13 is still 0, so event 12's text stayed within its own slot.
  EXPECT_EQ(m.ModuleImage[SmsEventText(13)], 0);
}

TEST(ModuleFields, ObjectIdIsWrittenOnlyByThePanelButLoadingNormalisesIt) {
  DeviceModel m;
  m.ModuleImage[kModuleObjectId1] = 1;
  m.ModuleImage[kModuleObjectId1 + 1] = 0xFF;
  const Field &id = field("module.station1.objectid");
  // Reading stops at the 0xFF cell, so only "1" shows.
  EXPECT_EQ(ShowField(m, id), "1");
  EXPECT_NE(StoreField(m, id, "2"), "");
  // The panel alone writes the id, but loading still rewrites it as the shown "1" padded on the
  // left with zero cells.
  LoadField(m, id);
  EXPECT_EQ(BytesAt(m.ModuleImage, kModuleObjectId1, 4), (std::vector<int>{0, 0, 0, 1}));
}

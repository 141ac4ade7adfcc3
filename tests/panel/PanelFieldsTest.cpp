/*
 * Tests the panel field table that drives the editing pages. Each Field ties a key to a device, an
 * offset, a width, a bit range and a codec. ShowField reads a field as control text, StoreField
 * parses text into the model's images and returns an error message (empty on success), LoadField
 * and NormaliseField rewrite a field's bytes to its shown value, and FieldDiffers compares the
 * image against the baseline. The helpers search the table by key, build a patterned model whose
 * image equals its baseline, and say which bytes a field may touch.
 */
#include "images/Field.h"
#include "module/ModuleMap.h"
#include "panel/PanelMap.h"
#include "tests/panel/PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

using namespace vr8;

namespace {

// Linear search by key. If no field matches, it records a test failure and returns a default
// Field, so the calling test goes on instead of crashing on a missing key.
const Field &panelField(const QString &key) {
  for (const Field &f : PanelFields())
    if (f.key == key) return f;
  ADD_FAILURE() << "no field " << key.toStdString();
  // A static so the returned reference stays valid after the function returns.
  static const Field none;
  return none;
}

using test::changedBytes;

// A patterned panel whose image and baseline agree.
DeviceModel patternedModel() {
  DeviceModel m;
  // Copying the same pattern into both images makes every field start unmarked.
  m.PanelImage = m.PanelBaseline = test::patternedPanel();
  return m;
}

// The keys of all fields that FieldDiffers reports, in table order.
QStringList differingKeys(const DeviceModel &m) {
  QStringList keys;
  for (const Field &f : PanelFields())
    if (FieldDiffers(m, f)) keys.append(f.key);
  return keys;
}

// The bytes a field may change: its own, and for the identifier the module's copies.
bool mayChange(const Field &f, Device device, int at) {
  // For a panel byte, the field may touch only [offset, offset + width).
  if (device == Device::Panel) return at >= f.offset && at < f.offset + f.width;
  const bool identifier = f.codec->name == QByteArray("panelid");
  const auto inIds = [&](int start) { return at >= start && at < start + kModuleObjectIdWidth; };
  // In the module image, only the panel identifier field may write, and only into its two
  // identifier copies.
  return identifier && (inIds(kModuleObjectId1) || inIds(kModuleObjectId2));
}

}  // namespace

// Checks every field against the table's rules: keys are unique and shaped like "panel.xxx", each
// field lies inside the configuration area on the panel device, has a known codec and a caption,
// and has a bit range within 0-7.
TEST(PanelFields, EveryFieldHasAUniqueKeyAndLiesInTheConfiguration) {
  static const QRegularExpression keyShape(QStringLiteral("^panel(\\.[a-z]+[0-9]*)+$"));
  static const QSet<QString> encodings = {"bit",         "bits",      "byte",     "x4s",      "bcd",
                                          "phone",       "name",      "password", "hex16",    "panelid",
                                          "testperiod",  "testtime",  "clockcorr", "inputrecord",
                                          "sensitivity", "code"};
  QSet<QString> keys;
  for (const Field &f : PanelFields()) {
    SCOPED_TRACE(f.key.toStdString());
    EXPECT_FALSE(keys.contains(f.key));
    keys.insert(f.key);
    EXPECT_TRUE(keyShape.match(f.key).hasMatch());
    EXPECT_EQ(f.device, Device::Panel);
    EXPECT_GE(f.offset, kPanelConfigStart);
    EXPECT_LE(f.offset + f.width, kPanelConfigEnd);
    ASSERT_NE(f.codec, nullptr);
    EXPECT_TRUE(encodings.contains(QString::fromLatin1(f.codec->name)));
    EXPECT_FALSE(f.caption.isEmpty());
    EXPECT_TRUE(0 <= f.bitLo && f.bitLo <= f.bitHi && f.bitHi <= 7);
    if (f.codec->name == QByteArray("bit")) {
      // Check box captions must not begin with a lower-case letter.
      EXPECT_FALSE(f.caption[0].isLower());
    }
    if (!f.items.isEmpty()) {
      // A combo field's maximum is its last item index, so list and range cannot disagree.
      EXPECT_EQ(f.max, f.items.size() - 1);
    }
  }
  // 5 input rows of 15 cells, 7 users, 91 monitoring codes among the rest.
  EXPECT_GT(keys.size(), 75 + 13 + 91);
}

// With every byte at 0xFF, each single-bit field shows "1", and combo fields show the value their
// codec derives from the byte.
TEST(PanelFields, AnAllFfPanelShowsEverythingOnAndLoadingNormalisesTheMappedBytes) {
  DeviceModel m;
  m.PanelImage.fill(0xFF);
  m.PanelBaseline = m.PanelImage;
  for (const Field &f : PanelFields()) {
    if (f.codec->name == QByteArray("bit")) {
      EXPECT_EQ(ShowField(m, f), "1") << f.key.toStdString();
    }
  }
  EXPECT_EQ(ShowField(m, panelField("panel.options.backlight")), "3");  // auto (kl.+we.)
  EXPECT_EQ(ShowField(m, panelField("panel.options.dialling")), "1");   // tone
  EXPECT_EQ(ShowField(m, panelField("panel.options.pulseratio")), "1"); // 1/1,5
  EXPECT_EQ(ShowField(m, panelField("panel.options.ringcount")), "7");

  // Loading every field rewrites a byte only when its shown value stores differently. Exactly
  // these seven bytes change, for example the ring count to 0x07 and the clock correction to 0x99.
  for (const Field &f : PanelFields()) LoadField(m, f);
  EXPECT_EQ(changedBytes(m.PanelImage, m.PanelBaseline),
            (std::vector<int>{kClockCorrection, kPhoneFaultDelay, kRingCount, kStation2Format, kStation1Format,
                              kTestTime, kTestTime + 1}));
  EXPECT_EQ(m.PanelImage[kRingCount], 0x07);
  EXPECT_EQ(m.PanelImage[kPhoneFaultDelay], 99);
  EXPECT_EQ(m.PanelImage[kClockCorrection], 0x99);
  EXPECT_EQ(m.PanelImage[kStation1Format], 0x0F);
  EXPECT_EQ(m.PanelImage[kTestTime], 0x99);
  // Loading changes the image but not the baseline, so the normalised fields come out marked.
  EXPECT_TRUE(FieldDiffers(m, panelField("panel.options.ringcount")));
  EXPECT_TRUE(FieldDiffers(m, panelField("panel.options.phonefaultdelay")));
}

TEST(PanelFields, GroundStartChangesOnlyItsBitAndWritingClearsTheMark) {
  DeviceModel m = patternedModel();
  const Field &groundStart = panelField("panel.options.groundstart");
  const bool on = ShowField(m, groundStart) == "1";
  ASSERT_EQ(StoreField(m, groundStart, on ? "0" : "1"), "");
  EXPECT_EQ(changedBytes(m.PanelImage, m.PanelBaseline), std::vector<int>{kDialerOptions});
  // The XOR shows that only bit 2 (0x04) of the dialer options byte flipped.
  EXPECT_EQ(m.PanelImage[kDialerOptions] ^ m.PanelBaseline[kDialerOptions], 0x04);
  EXPECT_EQ(differingKeys(m), QStringList{"panel.options.groundstart"});
  m.PanelBaseline = m.PanelImage;  // what a write acknowledgement does
  // Marks come only from comparing the image with the baseline, so copying the image over the
  // baseline clears them.
  EXPECT_TRUE(differingKeys(m).isEmpty());
}

TEST(PanelFields, StoringTheIdentifierAlsoWritesTheModuleStationIdentifiers) {
  DeviceModel m;
  // The panel store also writes both module identifiers, and returns an empty message on success.
  ASSERT_EQ(StoreField(m, panelField("panel.monitoring.panelid"), "12"), "");
  EXPECT_EQ(m.PanelImage[kPanelId], 0x00);
  EXPECT_EQ(m.PanelImage[kPanelId + 1], 0x12);
  // "12" right-aligns to 0x0012, which gives module digits 0, 0, 1, 2, one per byte.
  const quint8 digits[] = {0, 0, 1, 2};
  for (int i = 0; i < kModuleObjectIdWidth; ++i) {
    EXPECT_EQ(m.ModuleImage[kModuleObjectId1 + i], digits[i]);
    EXPECT_EQ(m.ModuleImage[kModuleObjectId2 + i], digits[i]);
  }
  EXPECT_EQ(ShowField(m, panelField("panel.monitoring.panelid")), "12");
  ASSERT_EQ(StoreField(m, panelField("panel.monitoring.panelid"), "a1"), "");  // typed letters go upper case
  EXPECT_EQ(ShowField(m, panelField("panel.monitoring.panelid")), "A1");
  // The upper-cased "A1" sits right-aligned, so 0xA is the third module digit.
  EXPECT_EQ(m.ModuleImage[kModuleObjectId2 + 2], 0xA);
}

// Some shown values differ from what was typed because the codec rounds or clamps. Output delay 10
// s stores 2 quarters and shows 8, alarm time 1500 clamps to 255 quarters and shows 1020, time 2
// stores the minimum 1 and shows 4, and sensitivity 100 stores 6 and shows 96.
TEST(PanelFields, StoreThenShowAsTheControlsDo) {
  const struct {
    const char *key, *typed, *shown;
  } cases[] = {
      {"panel.options.clockcorrection", "-7", "-7"},
      {"panel.options.clockcorrection", "19", "19"},
      {"panel.options.backlight", "2", "2"},
      {"panel.options.ringcount", "5", "5"},
      {"panel.options.phonefaultdelay", "99", "99"},
      {"panel.output1.delay", "10", "8"},
      {"panel.output1.alarmtime", "1500", "1020"},
      {"panel.output2.time", "2", "4"},
      {"panel.output3.type", "16", "16"},
      {"panel.station1.format", "13", "13"},
      {"panel.station1.phone", "*12#", "*12#"},
      {"panel.station2.phone", "0221234567", "0221234567"},
      {"panel.downloading.computerphone", "022123*45", "022123*45"},
      {"panel.monitoring.panelid", "1  2", "1  2"},
      {"panel.monitoring.testperiod", "01 dni 02 godz. 30 min.", "01 dni 02 godz. 30 min."},
      {"panel.monitoring.armedtestperiod", "1230", "00 dni 12 godz. 30 min."},
      {"panel.monitoring.testtime", "23:59", "23:59"},
      {"panel.monitoring.testtime", " 7:05", "07:05"},
      {"panel.monitoring.testtime", "24:00", ""},
      {"panel.monitoring.testtime", "", ""},
      {"panel.user4.password", "1234", "1234"},
      {"panel.service.password", "12345678", "12345678"},
      {"panel.usera.password", "12", ""},
      {"panel.user1.name", "Anna", "Anna            "},
      {"panel.input3.name", "Garaż", "Garaż           "},
      {"panel.input2.linetype", "5", "5"},
      {"panel.input2.reaction", "10", "10"},
      {"panel.input2.entrytime", "300", "255 sek."},
      {"panel.input2.entrytime", "30 sek.", "30 sek."},
      {"panel.input2.sensitivity", "100", "96"},
      {"panel.input2.p", "X", " X"},
      {"panel.input2.p", "", ""},
      {"panel.input5.alm", " X", " X"},
      {"panel.code.input3.alarm", "5", " 5"},
      {"panel.code.user1.arm", "3 ", "3 "},
      {"panel.code.acloss.end", "1a", "1A"},
      {"panel.code.gprsswap.event", "", ""},
  };
  for (const auto &c : cases) {
    // Each case starts from a fresh patterned model, so earlier stores cannot affect later ones.
    DeviceModel m = patternedModel();
    const Field &f = panelField(QString::fromUtf8(c.key));
    ASSERT_EQ(StoreField(m, f, QString::fromUtf8(c.typed)), "") << c.key << " = " << c.typed;
    EXPECT_EQ(ShowField(m, f), QString::fromUtf8(c.shown)) << c.key << " = " << c.typed;
  }
}

// Every refused value must return a message that begins with the field's key and leave both images
// exactly as they were, module included.
TEST(PanelFields, RefusesWhatTheControlCannotHoldAndChangesNothing) {
  const struct {
    const char *key, *value;
  } cases[] = {
      {"panel.options.groundstart", "2"},
      {"panel.options.backlight", "4"},
      {"panel.options.phonefaultdelay", "100"},
      {"panel.options.ringcount", "8"},
      {"panel.options.exittime", "256"},
      {"panel.options.clockcorrection", "20"},
      {"panel.options.clockcorrection", "1.5"},
      {"panel.output1.delay", "-4"},
      {"panel.output1.delay", "10000"},
      {"panel.output2.type", "17"},
      {"panel.output2.type", "-2"},
      {"panel.station1.phone", "12A3"},
      {"panel.station1.phone", "12345678901234567"},
      {"panel.station1.phone", "123456789012345*"},  // 17 digit places
      {"panel.downloading.computerphone", "123456789012345#"},
      {"panel.downloading.computerphone", "0 22 123-45"},  // the panel cannot dial blanks or "-"
      {"panel.downloading.computerphone", "+48600123456"},
      {"panel.monitoring.panelid", "12#4"},  // the identifier's digits have no "#" or "*"
      {"panel.code.input3.alarm", "#5"},
      {"panel.downloading.panelpassword", "0000000000000000"},
      {"panel.monitoring.panelid", "12345"},
      {"panel.monitoring.panelid", "G1"},
      {"panel.monitoring.testperiod", "1234567"},
      {"panel.monitoring.testperiod", "1 dzień"},
      {"panel.monitoring.testtime", "7:05"},
      {"panel.monitoring.testtime", "12.30"},
      {"panel.user1.password", "123456789"},
      {"panel.user1.password", "12a4"},
      {"panel.user1.name", "12345678901234567"},
      {"panel.user1.name", "tab\there"},
      {"panel.input1.name", "Привет"},
      {"panel.input1.linetype", "10"},
      // Only the listed types: a typo must not store "0: Brak czujki" and
      // switch the input off.
      {"panel.input1.linetype", "7"},
      {"panel.input1.reaction", "11"},
      {"panel.input1.linetype", ""},
      {"panel.input1.reaction", "100"},
      {"panel.input1.entrytime", "1000"},
      {"panel.input1.sensitivity", "12345"},
      {"panel.input1.a3", "Y"},
      {"panel.code.input1.alarm", "123"},
      {"panel.code.input1.alarm", "G"},
      {"panel.code.input1.alarm", "z"},
  };
  for (const auto &c : cases) {
    const QString key = QString::fromUtf8(c.key);
    DeviceModel m = patternedModel();
    const DeviceModel before = m;
    const QString message = StoreField(m, panelField(key), QString::fromUtf8(c.value));
    // The key prefix is what tells the caller which field refused the value.
    EXPECT_TRUE(message.startsWith(key)) << c.key << " = " << c.value << ": " << message.toStdString();
    EXPECT_EQ(m.PanelImage, before.PanelImage) << c.key << " = " << c.value;
    EXPECT_EQ(m.ModuleImage, before.ModuleImage) << c.key << " = " << c.value;
  }
}

// Checks that show and store agree for every field, over two passes.
TEST(PanelFields, SettingTheShownValueOfAnyFieldChangesNothing) {
  DeviceModel m = patternedModel();
  // First round: each control's store step runs on what it shows, as a page
  // loader runs it; that may normalise the field's own bytes, and nothing else.
  for (const Field &f : PanelFields()) {
    SCOPED_TRACE(f.key.toStdString());
    const DeviceModel before = m;
    NormaliseField(m, f);
    // For each field, any byte the normalising store changed must be one that mayChange allows.
    for (int at : changedBytes(before.PanelImage, m.PanelImage)) EXPECT_TRUE(mayChange(f, Device::Panel, at)) << at;
    for (int at : changedBytes(before.ModuleImage, m.ModuleImage)) EXPECT_TRUE(mayChange(f, Device::Module, at)) << at;
  }
  // Second round: every field now holds a value its control shows; storing
  // it again must change no byte.
  const DeviceModel settled = m;
  for (const Field &f : PanelFields()) {
    SCOPED_TRACE(f.key.toStdString());
    const QString shown = ShowField(m, f);
    // Taken back unchanged, also by a field the page only shows and by a
    // combo box with a value outside its list ("-1").
    EXPECT_EQ(StoreField(m, f, shown), "");
    EXPECT_EQ(ShowField(m, f), shown);
  }
  // Comparing against the settled copy checks that the second pass wrote nothing in either image.
  EXPECT_EQ(changedBytes(settled.PanelImage, m.PanelImage), std::vector<int>{});
  EXPECT_EQ(changedBytes(settled.ModuleImage, m.ModuleImage), std::vector<int>{});
}

// The three check boxes are bound to bit 2 of the service options byte. Setting it through one key
// is seen through the others.
TEST(PanelFields, CheckBoxesSharingABitEditTheSameBit) {
  DeviceModel m;
  const char *bit2[] = {"panel.options.armedsignaloff", "panel.output1.confirmation", "panel.output1.inputonly"};
  for (const char *key : bit2) {
    EXPECT_EQ(panelField(key).offset, kServiceOptions);
    EXPECT_EQ(panelField(key).bitLo, 2);
  }
  ASSERT_EQ(StoreField(m, panelField("panel.output1.inputonly"), "1"), "");
  EXPECT_EQ(m.PanelImage[kServiceOptions], 0x04);
  EXPECT_EQ(ShowField(m, panelField("panel.options.armedsignaloff")), "1");
  // The test asserts that the input-only check box has storeOnLoad cleared.
  EXPECT_FALSE(panelField("panel.output1.inputonly").storeOnLoad);
  // Other pairs of fields share a bit as well: they have the same bitLo.
  EXPECT_EQ(panelField("panel.monitoring.limittestlog").bitLo, panelField("panel.output1.inverted").bitLo);
  EXPECT_EQ(panelField("panel.options.monitoring").bitLo, panelField("panel.monitoring.enabled").bitLo);
  EXPECT_EQ(panelField("panel.output1.inputonly").caption, "Tylko z we.");
  EXPECT_EQ(panelField("panel.options.newfaultsignal").caption, "Sygn. nowej awarii");
}

// The bytes set here hold values that their controls cannot show the usual way. Loading every
// field must keep each of them, and an output type outside the list shows "-1".
TEST(PanelFields, LoadingLeavesGridCellsOutputTypesAndTestPeriodsAlone) {
  DeviceModel m;
  m.PanelImage[kOut2Type] = 20;
  m.PanelImage[kTestPeriod] = 0xAB;
  m.PanelImage[kAlarmCodes] = 0x30;
  m.PanelImage[kUserAPassword] = 0x1A;  // not a digit pair: shown as the digits it holds
  m.PanelImage[kInputRecords + 2] = 0xE0;
  m.PanelBaseline = m.PanelImage;
  EXPECT_EQ(ShowField(m, panelField("panel.output2.type")), "-1");
  EXPECT_EQ(ShowField(m, panelField("panel.input1.sensitivity")), "16");  // a stored 0
  for (const Field &f : PanelFields()) LoadField(m, f);
  EXPECT_EQ(m.PanelImage[kOut2Type], 20);
  EXPECT_EQ(m.PanelImage[kTestPeriod], 0xAB);
  // A sensitivity of 0 shows as "16" but is not rewritten to 1 on load.
  EXPECT_EQ(m.PanelImage[kSensitivities], 0);
  EXPECT_EQ(m.PanelImage[kAlarmCodes], 0x30);
  EXPECT_EQ(m.PanelImage[kUserAPassword], 0x1A);
  EXPECT_EQ(m.PanelImage[kInputRecords + 2], 0xE0);
  // Because the load left the byte alone, the output type stays unmarked.
  EXPECT_FALSE(FieldDiffers(m, panelField("panel.output2.type")));
}

// Loading rewrites the byte to the normal form of the value it shows: 0x80 (negative zero) becomes
// 0x00, 0x9C becomes 0x99 and 0x7F becomes 0x19. Valid bytes stay unchanged.
TEST(PanelFields, LoadingTheClockCorrectionNormalisesIt) {
  const struct {
    quint8 stored, loaded;
  } cases[] = {{0x15, 0x15}, {0x95, 0x95}, {0x6B, 0x00}, {0x80, 0x00}, {0x9C, 0x99}, {0x7F, 0x19}};
  const Field &clock = panelField("panel.options.clockcorrection");
  for (const auto &c : cases) {
    DeviceModel m;
    m.PanelImage[kClockCorrection] = m.PanelBaseline[kClockCorrection] = c.stored;
    LoadField(m, clock);
    EXPECT_EQ(m.PanelImage[kClockCorrection], c.loaded) << int(c.stored);
    // The field is marked only in the cases where loading changed the byte.
    EXPECT_EQ(FieldDiffers(m, clock), c.stored != c.loaded) << int(c.stored);
  }
}

TEST(PanelFields, MarksFollowTheComparedPartOnly) {
  DeviceModel m;
  // The high nibble of a format byte is no part of the shown item but the byte is compared whole.
  m.PanelImage[kStation1Format] = 0x13;
  m.PanelBaseline[kStation1Format] = 0x03;
  // The high nibble does not change the shown item, yet the field is marked because the byte is
  // compared whole.
  EXPECT_EQ(ShowField(m, panelField("panel.station1.format")), ShowField(m, panelField("panel.station1.format"), true));
  EXPECT_TRUE(FieldDiffers(m, panelField("panel.station1.format")));
  // A password cell is marked by its bytes even when both read as empty.
  for (int i = 0; i < 4; ++i) m.PanelImage[kUserPasswords + i] = m.PanelBaseline[kUserPasswords + i] = 0xAA;
  m.PanelImage[kUserPasswords] = 0x12;
  m.PanelBaseline[kUserPasswords] = 0x34;
  EXPECT_EQ(ShowField(m, panelField("panel.user1.password")), "");
  // The slots differ only in their first byte, and both read as empty, yet the password is still
  // marked.
  EXPECT_TRUE(FieldDiffers(m, panelField("panel.user1.password")));
  // A station number is marked by what it reads: the nibbles after its end do not count.
  m.PanelImage[kStation1Phone] = 0xA6;
  m.PanelBaseline[kStation1Phone] = 0xA7;
  // The two bytes differ, but the field is not marked, because the number is compared by what it
  // reads.
  EXPECT_FALSE(FieldDiffers(m, panelField("panel.station1.phone")));
}

/*
 * Tests the module editor pages against an image from RealisticModule: telephone, monitoring
 * stations, SMS notification, SMS control and remote update. Each test reads the image with
 * read(Device::Module, ...), may set model.moduleFirmwareVersion, builds a page from services and
 * calls showLoaded, which shows the page and then loads it. Keys and clicks then go through the
 * page's bindings. The checks compare model.ModuleImage with model.ModuleBaseline, ShowField
 * renderings and the changed colour. Grid cells are edited through typeIntoCell. A timer-queued
 * callback answers the CID browser that the notification page opens.
 */
#include "PagesFixture.h"
#include "Typing.h"

#include "cid/CidBrowser.h"
#include "binding/FieldBinder.h"
#include "binding/EditorPage.h"
#include "binding/FieldGrid.h"
#include "module/ModuleMap.h"
#include "module/RemoteUpdatePage.h"
#include "module/SmsControlPage.h"
#include "module/SmsFormat.h"
#include "module/SmsFormatGrid.h"
#include "module/SmsNotificationPage.h"
#include "module/StationsPage.h"
#include "module/TelephonePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace vr8::test {
namespace {

// The background that grid cells return while their value differs from the baseline.
const QColor kChanged(0xFF, 0x9D, 0x9D);

// Looks a widget up by object name. A missing one records a non-fatal failure and returns null, so
// the caller must not rely on it.
template <class W>
W *child(QWidget &page, const char *name) {
  W *w = page.findChild<W *>(QLatin1String(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// Copies count bytes from offset as ints, so failed expectations print numbers rather than
// characters.
std::vector<int> bytesAt(const Image &image, int offset, int count) {
  return {image.begin() + offset, image.begin() + offset + count};
}

struct ModulePages : PagesFixture {
  // The installed CID code list, which the description checks compare against through
  // CidDescription.
  ModulePages() { codes = InstalledCodes(); }
  static void showLoaded(EditorPage &page) {
    page.show();
    page.load();
  }
  // Starts the in-place editor of a cell and types into it, key by key.
  QLineEdit *typeIntoCell(FieldGridView *view, const QModelIndex &cell, const QString &keys) {
    view->setCurrentIndex(cell);
    // The last cell's editor is closed by a queued call, then deleted later.
    QCoreApplication::sendPostedEvents();
    // Sending posted events first runs the queued close of the previous editor. Sending
    // DeferredDelete then destroys it, so findChild below can only find the editor just opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    view->edit(cell);
    auto *editor = view->viewport()->findChild<QLineEdit *>();
    // Null when the cell opens no editor; callers assert on the result.
    if (!editor) return nullptr;
    typeKeys(editor, keys);
    return editor;
  }
};

// --- Telefon GSM --------------------------------------------------------------

TEST_F(ModulePages, TelephoneTableTakesSixteenDialCharactersAndTogglesItsMarks) {
  read(Device::Module, RealisticModule());
  TelephonePage page(services);
  showLoaded(page);
  // A module loaded as read must leave image and baseline equal. Any normalising store on load
  // would make the page show a pending edit.
  EXPECT_EQ(model.ModuleImage, model.ModuleBaseline) << "a read module needs no normalising";
  FieldTableModel *phones = page.phones()->fieldModel();
  EXPECT_EQ(phones->index(0, 1).data().toString(), QStringLiteral("+48601234567"));
  // Mark cells show " X" when set and nothing when clear.
  EXPECT_EQ(phones->index(0, 2).data().toString(), QStringLiteral(" X"));
  EXPECT_EQ(phones->index(1, 2).data().toString(), QString());
  EXPECT_EQ(phones->rowLabels().first(), QStringLiteral("  A"));

  // "-" and a blank are dropped at once, the 17th character too.
  QLineEdit *editor = typeIntoCell(page.phones(), phones->index(3, 1), QStringLiteral("+48-600 1234567890123"));
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("+486001234567890"));
  QTest::keyClick(editor, Qt::Key_1);
  EXPECT_EQ(editor->text().size(), 16);
  // ShowField reads the field from the image, so matching the editor text shows that each key was
  // stored before Return closed the editor.
  EXPECT_EQ(ShowField(model, *FindField("module.phone.u3")), QStringLiteral("+486001234567890"));
  EXPECT_EQ(phones->index(3, 1).data(Qt::BackgroundRole).value<QColor>(), kChanged);
  QTest::keyClick(editor, Qt::Key_Return);

  const QModelIndex u1Mark = phones->index(1, 2);
  // Mark cells are not editable. Space on the current cell toggles its bit, here 0x02 of
  // kModuleSmsConfirm for row 1, and a double-click toggles it back to the baseline.
  EXPECT_FALSE(phones->flags(u1Mark) & Qt::ItemIsEditable);
  page.phones()->setFocus();
  page.phones()->setCurrentIndex(u1Mark);
  QTest::keyClick(page.phones(), Qt::Key_Space);
  EXPECT_EQ(model.ModuleImage[kModuleSmsConfirm], model.ModuleBaseline[kModuleSmsConfirm] | 0x02);
  EXPECT_EQ(u1Mark.data().toString(), QStringLiteral(" X"));
  QTest::mouseDClick(page.phones()->viewport(), Qt::LeftButton, {}, page.phones()->visualRect(u1Mark).center());
  EXPECT_EQ(model.ModuleImage[kModuleSmsConfirm], model.ModuleBaseline[kModuleSmsConfirm]);
}

TEST_F(ModulePages, RemoteProgrammingSmsIsGreyedWhileItsBoxIsClearAndKeepsItsText) {
  read(Device::Module, RealisticModule());
  TelephonePage page(services);
  showLoaded(page);
  // Clicking CB_zdalne clears it and greys Edit_SMSprog. The text and the stored field both stay
  // PROG, so greying erases nothing.
  auto *remote = child<QCheckBox>(page, "CB_zdalne");
  auto *sms = child<QLineEdit>(page, "Edit_SMSprog");
  EXPECT_TRUE(sms->isEnabled());
  QTest::mouseClick(remote, Qt::LeftButton);
  EXPECT_FALSE(sms->isEnabled());
  EXPECT_EQ(sms->text(), QStringLiteral("PROG"));
  EXPECT_TRUE(IsPaintedChanged(remote));
  EXPECT_EQ(ShowField(model, *FindField("module.module.programmingsms")), QStringLiteral("PROG"));
  // The edit takes no more than the 8 characters its field stores.
  QTest::mouseClick(remote, Qt::LeftButton);
  sms->selectAll();
  QTest::keyClicks(sms, QStringLiteral("PROGRAMUJ-TERAZ"));
  // PROGRAMUJ-TERAZ is cut after PROGRAMU, and the image holds those same eight characters.
  EXPECT_EQ(sms->text(), QStringLiteral("PROGRAMU"));
  EXPECT_EQ(ShowField(model, *FindField("module.module.programmingsms")), QStringLiteral("PROGRAMU"));
}

TEST_F(ModulePages, TelephonePageShowsAndStoresItsEdits) {
  read(Device::Module, RealisticModule());
  TelephonePage page(services);
  showLoaded(page);
  // The DNS mask shows each octet right-aligned in three places.
  EXPECT_EQ(child<QLineEdit>(page, "ME_DNS")->displayText(), QStringLiteral("194.204.159.  1"));
  auto *dns = child<QLineEdit>(page, "ME_DNS");
  dns->setFocus();
  dns->selectAll();
  QTest::keyClicks(dns, QStringLiteral("10.1.20.3"));  // a point moves on to the next octet
  EXPECT_EQ(bytesAt(model.ModuleImage, kModuleDnsServer, 4), (std::vector<int>{3, 20, 1, 10}));
  EXPECT_EQ(child<QLineEdit>(page, "Edit_ID")->text(), QStringLiteral("ZAKŁAD1"));
  EXPECT_EQ(child<QLineEdit>(page, "ME_PIN")->text(), QStringLiteral("1234"));

  // A restart period typed as 300 is stored as 255, and shown so on leaving.
  auto *restart = child<QSpinBox>(page, "ME_restart");
  restart->setFocus();
  restart->selectAll();
  QTest::keyClicks(restart, QStringLiteral("300"));
  EXPECT_EQ(model.ModuleImage[kModuleRestartHours], 255);
  // Clearing focus and pressing Tab finishes the edit. refresh then redraws each control from the
  // image, so the box shows the stored 255 and stays painted as changed.
  restart->clearFocus();
  QTest::keyClick(restart, Qt::Key_Tab);
  page.refresh();
  EXPECT_EQ(restart->value(), 255);
  EXPECT_TRUE(IsPaintedChanged(restart));

  // PIN: digits only, four at most; two digits mean no PIN.
  auto *pin = child<QLineEdit>(page, "ME_PIN");
  pin->selectAll();
  // 9a8b76 keeps only its digits, and only four of them: 9876.
  QTest::keyClicks(pin, QStringLiteral("9a8b76"));
  EXPECT_EQ(pin->text(), QStringLiteral("9876"));
  pin->selectAll();
  QTest::keyClicks(pin, QStringLiteral("12"));
  // The two-digit PIN leaves all four PIN bytes at zero.
  EXPECT_EQ(bytesAt(model.ModuleImage, kModulePin, 4), (std::vector<int>{0, 0, 0, 0}));

  auto *clip = child<QCheckBox>(page, "CB_clip");
  QTest::mouseClick(clip, Qt::LeftButton);
  // In the realistic image bit 0x04 of the SMS options is set, so this click clears it.
  EXPECT_EQ(model.ModuleImage[kModuleSmsOptions] & 0x04, 0);
}

// --- Stacje Monitorujące ----------------------------------------------------------

TEST_F(ModulePages, StationsLayoutFollowsTheFirmwareVersionAsANumber) {
  // The version is compared as a number: 1.05 shows the advanced port boxes, while 2.00 and up,
  // 10.00 and an empty version hide them. A text comparison would put 10.00 below 2.00.
  const struct {
    const char *version;
    bool advanced;
  } cases[] = {{"1.05", true}, {"2.00", false}, {"2.10", false}, {"", false}, {"10.00", false}};
  for (const auto &c : cases) {
    read(Device::Module, RealisticModule());
    model.moduleFirmwareVersion = QString::fromLatin1(c.version);
    StationsPage page(services);
    showLoaded(page);
    SCOPED_TRACE(c.version);
    auto *advanced = child<QSpinBox>(page, "SE_S1port2");
    EXPECT_EQ(advanced->isVisible(), c.advanced);
    EXPECT_EQ(child<QSpinBox>(page, "SE_S2port2")->isVisible(), c.advanced);
    QStringList captions;
    for (QLabel *label : page.findChildren<QLabel *>())
      if (label->isVisible() && label->text().startsWith(u"Port")) captions << label->text();
    // Old firmware captions two ports per station; newer or unknown firmware shows one plain Port
    // caption for each station.
    EXPECT_EQ(captions, c.advanced ? QStringList({"Port (tryb prosty):", "Port (tryb zaawansowany):",
                                                  "Port (tryb prosty):", "Port (tryb zaawansowany):"})
                                   : QStringList({"Port:", "Port:"}));
  }
}

// The advanced port starts at 1000. With no version, loading keeps 1000 and an edit of the simple
// port is copied into it. With 2.01 it already holds 5000 after loading and follows the edit. With
// 1.05 it stays 1000 throughout.
TEST_F(ModulePages, SimplePortFollowsIntoTheAdvancedOneOnlyWhenThatIsHiddenAndTheFirmwareKnown) {
  Image module = RealisticModule();
  module[kModuleAdvancedPort1] = 0x03;  // 1000, an old module's own advanced port
  module[kModuleAdvancedPort1 + 1] = 0xE8;
  const struct {
    const char *version;
    int advancedAfterLoad;
    int advancedAfterEdit;  // station 1's port typed as 6000
  } cases[] = {{"", 1000, 6000}, {"2.01", 5000, 6000}, {"1.05", 1000, 1000}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.version);
    read(Device::Module, module);
    model.moduleFirmwareVersion = QString::fromLatin1(c.version);
    StationsPage page(services);
    showLoaded(page);
    EXPECT_EQ(model.ModuleImage[kModuleAdvancedPort1] << 8 | model.ModuleImage[kModuleAdvancedPort1 + 1],
              c.advancedAfterLoad);
    auto *port = child<QSpinBox>(page, "SE_S1port");
    port->setFocus();
    port->selectAll();
    QTest::keyClicks(port, QStringLiteral("6000"));
    // 6000 is stored big-endian: 0x17 0x70, since 23 × 256 + 112 = 6000.
    EXPECT_EQ(bytesAt(model.ModuleImage, kModuleStationPort1, 2), (std::vector<int>{0x17, 0x70}));
    EXPECT_EQ(model.ModuleImage[kModuleAdvancedPort1] << 8 | model.ModuleImage[kModuleAdvancedPort1 + 1],
              c.advancedAfterEdit);
  }
}

TEST_F(ModulePages, StationsStoreModesAddressesAndKeys) {
  Image module = RealisticModule();
  // The monitoring byte starts at 0x30. Clicking station 2's third mode and station 1's first
  // keeps that high part and must give 0x3D, with station 1's group painted as changed.
  module[kModuleMonitoring] = 0x30;
  read(Device::Module, module);
  StationsPage page(services);
  showLoaded(page);
  // On the round mark: a radio button takes clicks on its mark and caption only.
  for (const char *name : {"RG_S2_3", "RG_S1_1"}) {
    auto *button = child<QRadioButton>(page, name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
  }
  EXPECT_EQ(model.ModuleImage[kModuleMonitoring], 0x3D);
  EXPECT_TRUE(IsPaintedChanged(child<QWidget>(page, "RG_S1")));

  // Four dotted numbers are stored without leading zeros as kind 0, with the adres IP tooltip.
  // Anything else, even five dotted numbers, is stored unchanged as a name of kind 1. Return
  // redraws the edit from the stored form.
  const struct {
    const char *typed;
    const char *stored;
    int kind;
    const char *hint;
  } addresses[] = {{"192.168.001.020", "192.168.1.20", 0, "adres IP"},
                   {"serwer.stacji.pl", "serwer.stacji.pl", 1, "Nazwa"},
                   {"1.2.3.4.5", "1.2.3.4.5", 1, "Nazwa"}};
  auto *address = child<QLineEdit>(page, "Edit_S2IP");
  for (const auto &a : addresses) {
    address->setFocus();
    address->selectAll();
    QTest::keyClicks(address, QString::fromLatin1(a.typed));
    EXPECT_EQ(ShowField(model, *FindField("module.station2.address")), QString::fromLatin1(a.stored));
    EXPECT_EQ(model.ModuleImage[kModuleAddressKind2], a.kind) << a.typed;
    QTest::keyClick(address, Qt::Key_Return);  // finishing shows the address as stored
    EXPECT_EQ(address->text(), QString::fromLatin1(a.stored));
    EXPECT_EQ(address->toolTip(), QString::fromLatin1(a.hint));
  }

  auto *key = child<QLineEdit>(page, "Edit_S1key");
  EXPECT_EQ(key->echoMode(), QLineEdit::Password);
  key->selectAll();
  QTest::keyClicks(key, QStringLiteral("abc"));
  // The 12-byte key is padded with blanks (32) after abc, not with zeros.
  EXPECT_EQ(bytesAt(model.ModuleImage, kModuleStationKey1, 12),
            (std::vector<int>{'a', 'b', 'c', 32, 32, 32, 32, 32, 32, 32, 32, 32}));
  auto *gprsKey = child<QLineEdit>(page, "Edit_S1gkey");
  gprsKey->selectAll();
  QTest::keyClicks(gprsKey, QStringLiteral("1234567"));
  // The GPRS key edit takes at most five characters.
  EXPECT_EQ(gprsKey->text(), QStringLiteral("12345"));
  // The object identifiers are the panel's to write: hidden and disabled.
  EXPECT_FALSE(child<QLineEdit>(page, "Edit_S1id")->isVisible());
  EXPECT_FALSE(child<QLineEdit>(page, "Edit_S1id")->isEnabled());
}

// --- SMS formats -----------------------------------------------------------------

struct FormatEditor : ModulePages {
  // Sets up both stations' format grids on a stations page loaded from the realistic image. The
  // page is made the active window so that key clicks reach the focused grid.
  FormatEditor() {
    read(Device::Module, RealisticModule());
    showLoaded(page);
    QApplication::setActiveWindow(&page);
  }
  // Returns the stored 32-byte format straight from the image: station 1's, or station 2's for any
  // other number.
  QByteArray stored(int station) const {
    const int offset = station == 1 ? kModuleSmsFormat1 : kModuleSmsFormat2;
    return QByteArray(reinterpret_cast<const char *>(model.ModuleImage.data()) + offset, kModuleSmsFormatWidth);
  }
  StationsPage page{services};
};

TEST_F(FormatEditor, BackspaceAndDeleteRemoveTheSelectedCellsAndCloseTheGap) {
  const struct {
    Qt::Key key;
    int current;
  } cases[] = {{Qt::Key_Backspace, 2}, {Qt::Key_Delete, 5}};
  for (const auto &c : cases) {
    SmsFormatGrid *grid = page.format(1);
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // Clear the format, then type A to H.
    for (int i = 0; i < 32; ++i) QTest::keyClick(grid, Qt::Key_Delete);
    // The 32 Deletes at column 0 empty the format cell by cell. Typing from the start then fills
    // eight cells, and the rest stay stored as zeros.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClicks(grid, QStringLiteral("ABCDEFGH"));
    ASSERT_EQ(stored(1).left(9), QByteArray("ABCDEFGH\0", 9));
    // Columns 3 to 5 hold D, E and F. Both keys remove them and close the gap, leaving ABCGH.
    // Backspace leaves the current cell at 2, Delete at 5.
    grid->selectionModel()->select(QItemSelection(grid->model()->index(0, 3), grid->model()->index(0, 5)),
                                   QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid, c.key);
    EXPECT_EQ(stored(1), QByteArray("ABCGH") + QByteArray(27, '\0'));
    EXPECT_EQ(grid->currentIndex().column(), c.current);
  }
}

TEST_F(FormatEditor, TokenButtonsActOnTheActiveFormatAndEachTokenGoesInOnce) {
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(page.tokenButton(i)->isEnabled()) << "no format is active yet";
  SmsFormatGrid *first = page.format(1), *second = page.format(2);
  first->setFocus();
  // Focus decides the active format; until a grid has had focus, no token button is enabled.
  ASSERT_EQ(page.activeFormat(), first);
  // Station 1 holds the identifier, code, partition and start/end tokens.
  EXPECT_FALSE(page.tokenButton(0)->isEnabled());
  EXPECT_TRUE(page.tokenButton(4)->isEnabled());
  first->setCurrentIndex(first->model()->index(0, 0));
  for (int i = 0; i < 32; ++i) QTest::keyClick(first, Qt::Key_Delete);
  first->setCurrentIndex(first->model()->index(0, 0));
  // After clearing, button 0 puts in the identifier token, Space a blank, and button 1 the code
  // token, which stores the cells of {id} {code}. Button 0 then greys, since that token is in the
  // format once, and focus returns to the grid.
  QTest::mouseClick(page.tokenButton(0), Qt::LeftButton);
  QTest::keyClick(first, Qt::Key_Space);
  QTest::mouseClick(page.tokenButton(1), Qt::LeftButton);
  EXPECT_EQ(stored(1), QByteArray("\xC8 \xC9") + QByteArray(29, '\0'));
  EXPECT_FALSE(page.tokenButton(0)->isEnabled());
  EXPECT_TRUE(first->hasFocus()) << "the button gives the focus back";

  // Station 2's format has the identifier too, but not the partition.
  second->setFocus();
  EXPECT_EQ(page.activeFormat(), second);
  EXPECT_FALSE(page.tokenButton(0)->isEnabled());
  EXPECT_TRUE(page.tokenButton(3)->isEnabled());
  // Button 3 puts the partition token into station 2's format, which is then painted as changed.
  QTest::mouseClick(page.tokenButton(3), Qt::LeftButton);
  EXPECT_TRUE(stored(2).contains(char(kTokenPartition)));
  EXPECT_TRUE(IsPaintedChanged(second));
}

TEST_F(FormatEditor, ALetterWithATokenCodeIsRefusedNeverInsertedAsAToken) {
  SmsFormatGrid *grid = page.format(2);
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(0, 0));
  const QByteArray before = stored(2);
  // Each of these letters has a code-page byte equal to a token code. Typing it leaves the format
  // byte for byte as before and posts a message prefixed with the station.
  for (const char16_t *letter : {u"Ę", u"É", u"Č"}) {
    typeKeys(grid, QString::fromUtf16(letter));
    EXPECT_EQ(stored(2), before) << QString::fromUtf16(letter).toStdString();
  }
  ASSERT_FALSE(messages.isEmpty());
  EXPECT_TRUE(messages.last().startsWith(QStringLiteral("Stacja 2: ")) &&
              messages.last().contains(QStringLiteral("znacznika")))
      << messages.last().toStdString();
  // ę has a byte that is no token code, so it goes into cell 0 as 0xEA.
  typeKeys(grid, QStringLiteral("ę"));
  EXPECT_EQ(quint8(stored(2)[0]), 0xEA);
}

// --- Powiadamianie SMS ------------------------------------------------------------

TEST_F(ModulePages, QualifierIsNormalisedWhenThePageLoadsNeverWhenItIsDrawn) {
  Image module = RealisticModule();
  // Event records are 4 bytes with the qualifier first, so 4 * 6 is the 7th event and 4 * 7 the
  // 8th. Their qualifiers become 0 and 7.
  module[kModuleSmsEvents + 4 * 6] = 0;  // event 7: a qualifier neither 1 nor 3
  module[kModuleSmsEvents + 4 * 7] = 7;
  read(Device::Module, module);
  SmsNotificationPage page(services);
  page.show();
  // qWait(0) lets the page paint before any load. The odd qualifier shows as blank, and painting
  // must leave the image equal to its baseline.
  QTest::qWait(0);
  FieldTableModel *grid = page.events()->fieldModel();
  EXPECT_EQ(grid->index(6, 2).data().toString(), QString());
  EXPECT_EQ(model.ModuleImage, model.ModuleBaseline) << "painting stored";
  // load stores 1 for both odd qualifiers and paints the cell as changed. Row 1 keeps its restore
  // qualifier 3.
  page.load();
  EXPECT_EQ(model.ModuleImage[kModuleSmsEvents + 4 * 6], 1);
  EXPECT_EQ(model.ModuleImage[kModuleSmsEvents + 4 * 7], 1);
  EXPECT_EQ(grid->index(6, 2).data(Qt::BackgroundRole).value<QColor>(), kChanged);
  EXPECT_EQ(grid->index(1, 2).data().toString(), QStringLiteral(" X"));  // the restore stays
  EXPECT_EQ(model.ModuleImage[kModuleSmsEvents + 4], 3);
}

TEST_F(ModulePages, EventCodesAreTypedAsHexDigitsAndDescribedByTheirLeadingDecimals) {
  read(Device::Module, RealisticModule());
  SmsNotificationPage page(services);
  showLoaded(page);
  FieldTableModel *grid = page.events()->fieldModel();
  // Column 3 describes the event's code through CidDescription from the installed list. A row with
  // no code shows nothing, column 0 numbers rows from 1, and column 11 holds the SMS text.
  EXPECT_EQ(grid->index(0, 3).data().toString(), CidDescription(codes, 1, 130));
  EXPECT_NE(grid->index(0, 3).data().toString(), QStringLiteral("???"));
  EXPECT_EQ(grid->index(20, 3).data().toString(), QString()) << "no code, nothing to describe";
  EXPECT_EQ(grid->index(1, 0).data().toString(), QStringLiteral("2"));
  EXPECT_EQ(grid->index(0, 4).data().toString(), QStringLiteral(" X"));
  EXPECT_EQ(grid->index(0, 11).data().toString(), QStringLiteral("Alarm wlamanie"));

  // The code cell stores one hex digit per byte after the qualifier. Fewer than three digits store
  // 0xFF in all three bytes, non-hex keys are dropped, and Return redraws the cell in upper case.
  const struct {
    const char *typed;
    std::vector<int> stored;
    const char *shown;
  } cases[] = {{"1a", {0xFF, 0xFF, 0xFF}, ""},        // shorter than three: no event
               {"130", {0x01, 0x03, 0x00}, "130"},
               {"1g3z0", {0x01, 0x03, 0x00}, "130"},  // only hex digits get through
               {"6a2", {0x06, 0x0A, 0x02}, "6A2"}};
  for (const auto &c : cases) {
    QLineEdit *editor = typeIntoCell(page.events(), grid->index(9, 1), QString::fromLatin1(c.typed));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(bytesAt(model.ModuleImage, kModuleSmsEvents + 4 * 9 + 1, 3), c.stored) << c.typed;
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->index(9, 1).data().toString(), QString::fromLatin1(c.shown)) << c.typed;
  }
  // "6A2" is described by its leading 6 alone: no such code.
  EXPECT_EQ(grid->index(9, 3).data().toString(), QStringLiteral("???"));

  // Space on the "R" column makes the event a restore, a recipient column toggles its bit.
  page.events()->setFocus();
  page.events()->setCurrentIndex(grid->index(0, 2));
  // Space on column 2 sets qualifier 3, which turns the description into the restore of 130. Space
  // on column 10 toggles bit 0x40 of the recipients byte.
  QTest::keyClick(page.events(), Qt::Key_Space);
  EXPECT_EQ(model.ModuleImage[kModuleSmsEvents], 3);
  EXPECT_EQ(grid->index(0, 3).data().toString(), CidDescription(codes, 3, 130));
  page.events()->setCurrentIndex(grid->index(0, 10));
  QTest::keyClick(page.events(), Qt::Key_Space);
  EXPECT_EQ(model.ModuleImage[kModuleSmsRecipients], model.ModuleBaseline[kModuleSmsRecipients] | 0x40);
  // SMS texts: 24 characters, none from 128 up.
  QLineEdit *text = typeIntoCell(page.events(), grid->index(2, 11), QString());
  ASSERT_NE(text, nullptr);
  text->selectAll();
  typeKeys(text, QStringLiteral("Pożar w kotłowni - 230V!!"));
  ASSERT_NE(text, nullptr);
  // ż and ł are 128 or above and are dropped. The remaining 23 characters fit within 24, so both !
  // are kept.
  EXPECT_EQ(text->text(), QStringLiteral("Poar w kotowni - 230V!!"));
}

// Answers the browser the page opens with `answer` once it is shown.
void answerBrowser(std::function<void(CidBrowser &)> answer) {
  // The zero timer fires once the browser's modal exec is running its own event loop, so
  // activeModalWidget is the browser. If no modal widget is open, the answer is skipped.
  QTimer::singleShot(0, [answer] {
    auto *browser = qobject_cast<CidBrowser *>(QApplication::activeModalWidget());
    if (browser) answer(*browser);
  });
}

TEST_F(ModulePages, BrowseButtonPicksTheCodeFromTheContactIdBrowser) {
  read(Device::Module, RealisticModule());
  SmsNotificationPage page(services);
  page.resize(780, 560);
  showLoaded(page);
  FieldTableModel *grid = page.events()->fieldModel();
  // The browse button shows only while a code cell is current, and then sits over the right end of
  // that row's description cell.
  EXPECT_FALSE(page.browseButton()->isVisible());
  page.events()->setCurrentIndex(grid->index(5, 1));  // event 6: 602
  ASSERT_TRUE(page.browseButton()->isVisible());
  const QRect description = page.events()->visualRect(grid->index(5, 3));
  EXPECT_EQ(page.browseButton()->geometry().right(), description.right()) << "over the description's right end";
  EXPECT_EQ(page.browseButton()->geometry().top(), description.top());

  QString title;
  answerBrowser([&](CidBrowser &b) {
    title = b.windowTitle();
    b.reject();
  });
  QTest::mouseClick(page.browseButton(), Qt::LeftButton);
  // The caption numbers events from 1, so row 5 is Kod nr 6. Cancel leaves the image equal to its
  // baseline.
  EXPECT_EQ(title, QStringLiteral("Kod nr 6 - kod CID"));
  EXPECT_EQ(model.ModuleImage, model.ModuleBaseline) << "Cancel stores nothing";

  // Picking 1-627 and pressing OK stores 1, 6, 2, 7 for event 6: the qualifier, then one code
  // digit per byte.
  answerBrowser([](CidBrowser &b) {
    for (int i = 0; i < b.codes()->count(); ++i)
      if (b.codes()->item(i)->text().startsWith(QStringLiteral("1-627"))) b.codes()->setCurrentRow(i);
    QTest::mouseClick(b.okButton(), Qt::LeftButton);
  });
  QTest::mouseClick(page.browseButton(), Qt::LeftButton);
  EXPECT_EQ(bytesAt(model.ModuleImage, kModuleSmsEvents + 4 * 5, 4), (std::vector<int>{1, 6, 2, 7}));
  EXPECT_EQ(grid->index(5, 3).data().toString(), CidDescription(codes, 1, 627));
}

// --- Sterowanie SMS ---------------------------------------------------------------

TEST_F(ModulePages, SmsCommandsKeepTheirHeadingsBlanksAndTakeTwentyFourPlainCharacters) {
  read(Device::Module, RealisticModule());
  SmsControlPage page(services);
  showLoaded(page);
  FieldTableModel *grid = page.commands()->fieldModel();
  // Row labels keep their trailing blanks. In the typed text, ś is dropped as 128 or above, and
  // the text stops at 24 characters, ending in ter.
  EXPECT_EQ(grid->rowLabels(), QStringList({"Załącz czuwanie", "Wyłącz czuwanie", "Kasuj alarm",
                                            "Zablokuj wejście ", "Odblokuj wejście ", "Zmień hasło"}));
  EXPECT_EQ(grid->index(0, 1).data().toString(), QStringLiteral("UZBROJ"));
  QLineEdit *editor = typeIntoCell(page.commands(), grid->index(3, 1), QString());
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  typeKeys(editor, QStringLiteral("zablokuj wejście nr 1 teraz"));
  EXPECT_EQ(editor->text(), QStringLiteral("zablokuj wejcie nr 1 ter"));
  EXPECT_EQ(ShowField(model, *FindField("module.smscontrol4.text")), QStringLiteral("zablokuj wejcie nr 1 ter"));
  EXPECT_EQ(grid->index(3, 1).data(Qt::BackgroundRole).value<QColor>(), kChanged);
}

// --- Zdalna aktualizacja ----------------------------------------------------------

TEST_F(ModulePages, UpdatePageIsDisabledAndInertBelowFirmware200) {
  const struct {
    const char *version;
    bool enabled;
  } cases[] = {{"1.20", false}, {"2.00", true}, {"", true}, {"10.00", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.version);
    Image module = RealisticModule();
    // Byte 3 of the update server text becomes 1, a text that loading normalises. At 2.00, empty
    // or 10.00, the page loads and the image changes; below 2.00 the page stays inert and the
    // image equals the baseline.
    module[kModuleUpdateServer + 3] = 1;  // a control byte ends the text: a loader would clear the rest
    read(Device::Module, module);
    model.moduleFirmwareVersion = QString::fromLatin1(c.version);
    RemoteUpdatePage page(services);
    showLoaded(page);
    // Every control and caption of the groups, the spin boxes' own edits aside.
    for (QWidget *w : page.findChildren<QWidget *>()) {
      const bool control = qobject_cast<QLineEdit *>(w) || qobject_cast<QCheckBox *>(w) ||
                           qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QLabel *>(w);
      // The heading and the edit inside each spin box are skipped. Every other line edit, check
      // box, spin box and label must match the expected enabled state.
      if (!control || w->objectName() == u"pageHeading" || qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
        continue;
      EXPECT_EQ(w->isEnabled(), c.enabled) << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
    EXPECT_EQ(model.ModuleImage == model.ModuleBaseline, !c.enabled);
  }
}

TEST_F(ModulePages, UpdatePeriodKeepsTheHighBitsAndCheckBoxesTheirOwnBit) {
  Image module{};
  // The period byte starts at 0xE3. Typing 7 replaces only its low part, giving 0xE7, and the high
  // bits stay.
  module[kModuleUpdatePeriod] = 0xE3;
  module[kModuleId] = 'Q';  // read from a module
  read(Device::Module, module);
  RemoteUpdatePage page(services);
  showLoaded(page);
  auto *period = child<QSpinBox>(page, "SE_dni");
  period->setFocus();
  period->selectAll();
  QTest::keyClicks(period, QStringLiteral("7"));
  EXPECT_EQ(model.ModuleImage[kModuleUpdatePeriod], 0xE7);
  // CB_restart owns bit 0x80 and CB_serwerSMS bit 0x40 of the options byte, so the second click
  // keeps the first: 0x80, then 0xC0.
  QTest::mouseClick(child<QCheckBox>(page, "CB_restart"), Qt::LeftButton);
  EXPECT_EQ(model.ModuleImage[kModuleUpdateOptions], 0x80);
  QTest::mouseClick(child<QCheckBox>(page, "CB_serwerSMS"), Qt::LeftButton);
  EXPECT_EQ(model.ModuleImage[kModuleUpdateOptions], 0xC0);
  auto *ok = child<QLineEdit>(page, "Edit_udana");
  // Thirty keys leave 24 characters in the edit.
  QTest::keyClicks(ok, QString(30, u'u'));
  EXPECT_EQ(ok->text(), QString(24, u'u'));
}

}  // namespace
}  // namespace vr8::test

namespace vr8::test {
namespace {

// Each module page with a site's values in the page area beside the tree of
// the design-size window (1022 x 728): it needs no more room than that, and
// a picture of it is kept to be looked at.
TEST_F(ModulePages, EveryPageFitsThePageAreaWithRealisticData) {
  // 730 by 560 is the page area. Each page is resized to it, shown and loaded, must have a minimum
  // size hint within it, and has its picture saved.
  const QSize area(730, 560);
  const auto check = [&](EditorPage &page, const QString &name) {
    page.resize(area);
    showLoaded(page);
    const QSize needed = page.minimumSizeHint();
    EXPECT_LE(needed.width(), area.width()) << name.toStdString();
    EXPECT_LE(needed.height(), area.height()) << name.toStdString();
    SavePageShot(page, name);
  };
  read(Device::Module, RealisticModule());
  model.ModuleImage[kModuleSmsOptions] ^= 0x04;  // one pending edit, in the changed colour
  TelephonePage telephone(services);
  check(telephone, QStringLiteral("module-telephone"));
  // The stations and update pages are checked under old and new firmware, because their layouts
  // differ by version.
  model.moduleFirmwareVersion = QStringLiteral("1.05");
  StationsPage oldStations(services);
  check(oldStations, QStringLiteral("module-stations-1.05"));
  model.moduleFirmwareVersion = QStringLiteral("2.01");
  StationsPage stations(services);
  check(stations, QStringLiteral("module-stations"));
  SmsNotificationPage notification(services);
  // A code cell is made current so that the notification picture includes the browse button.
  notification.events()->setCurrentIndex(notification.events()->model()->index(2, 1));
  check(notification, QStringLiteral("module-sms-notification"));
  SmsControlPage control(services);
  check(control, QStringLiteral("module-sms-control"));
  RemoteUpdatePage update(services);
  check(update, QStringLiteral("module-remote-update"));
  model.moduleFirmwareVersion = QStringLiteral("1.20");
  RemoteUpdatePage oldUpdate(services);
  check(oldUpdate, QStringLiteral("module-remote-update-1.20"));

  // The CID browser is pictured with a caption and a preset, but its size is not checked.
  CidBrowser browser(codes);
  browser.setCaptionText(QStringLiteral("Kod nr 3"));
  browser.setPreset({1, 110});
  browser.show();
  SavePageShot(browser, QStringLiteral("cid-browser"));
}

}  // namespace
}  // namespace vr8::test

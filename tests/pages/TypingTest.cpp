// What the installer types is what the device gets: every page of both
// devices, typed into through its real controls.
#include "PagesFixture.h"
#include "Typing.h"

#include "binding/ControlHints.h"
#include "binding/EditorPage.h"
#include "binding/TypedInput.h"
#include "module/ModuleMap.h"
#include "images/Cp1250.h"
#include "panel/PanelMap.h"

#include <QCheckBox>
#include <QPainter>
#include <QToolTip>
#include <QComboBox>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>

#include <algorithm>

namespace vr8::test {
namespace {

struct TypedCase {
  const char *key;
  const char16_t *typed;
  Entry how;
  const char16_t *shownWhileTyping;  // what the control shows before it is left
  const char16_t *stored;            // the field as shown afterwards (ShowField)
};

struct Typing : PagesFixture {
  Typing() {
    codes = InstalledCodes();
    read(Device::Panel, RealisticPanel());
    read(Device::Module, RealisticModule());
    model.moduleFirmwareVersion = QStringLiteral("2.05");  // the update page takes edits
    pages = allEditorPages(services);
    for (auto &page : pages) page->load();
    model.PanelBaseline = model.PanelImage;  // the loads' normalising is not what is tested
    model.ModuleBaseline = model.ModuleImage;
    messages.clear();
  }
  // The page that binds the key, on screen and active.
  EditorPage *pageOf(const QString &key) {
    for (auto &page : pages)
      if (findPlace(*page, key)) {
        showActive(*page);
        return page.get();
      }
    ADD_FAILURE() << "no page binds " << key.toStdString();
    return nullptr;
  }
  // Sets the field's value as the device would hold it, as after a read.
  void hold(const QString &key, const QString &value) {
    ASSERT_EQ(StoreField(model, *FindField(key), value), QString()) << key.toStdString();
    model.PanelBaseline = model.PanelImage;
    model.ModuleBaseline = model.ModuleImage;
    for (auto &page : pages) page->refresh();
  }
  // Types the case into its control; what it shows then and what is stored.
  void expectTyped(const TypedCase &c) {
    SCOPED_TRACE(c.key);
    EditorPage *page = pageOf(QString::fromLatin1(c.key));
    ASSERT_NE(page, nullptr);
    bool took = false;
    EXPECT_EQ(enterText(findPlace(*page, QString::fromLatin1(c.key)), QString::fromUtf16(c.typed), c.how, &took),
              QString::fromUtf16(c.shownWhileTyping));
    EXPECT_TRUE(took);
    EXPECT_EQ(shown(QString::fromLatin1(c.key)), QString::fromUtf16(c.stored));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
  }
  std::vector<std::unique_ptr<EditorPage>> pages;
};

// --- The installer's cases ----------------------------------------------------

TEST_F(Typing, NumbersBeyondTheirRangeShowAndStoreTheNearestEnd) {
  const TypedCase cases[] = {
      {"panel.output1.alarmtime", u"1500", Entry::TypeOver, u"1020", u"1020"},
      {"panel.options.exittime", u"300", Entry::TypeOver, u"255", u"255"},
      {"panel.options.keypadalarmtime", u"300", Entry::TypeOver, u"255", u"255"},
      {"panel.options.phonefaultdelay", u"150", Entry::TypeOver, u"99", u"99"},
      {"panel.options.clockcorrection", u"25", Entry::TypeOver, u"19", u"19"},
      {"panel.options.clockcorrection", u"-25", Entry::TypeOver, u"-19", u"-19"},
      {"module.update.period", u"400", Entry::TypeOver, u"31", u"31"},
      {"module.update.port", u"99999", Entry::TypeOver, u"65535", u"65535"},
      {"module.station1.port", u"70000", Entry::TypeOver, u"65535", u"65535"},
      {"module.station2.port", u"70000", Entry::PasteOver, u"65535", u"65535"},
      {"panel.input2.entrytime", u"300", Entry::TypeOver, u"255", u"255 sek."},
      {"panel.input3.sensitivity", u"5000", Entry::TypeOver, u"4080", u"4080"},
      // Within the range the value is taken as typed (an output time in its 4 s steps).
      {"panel.output2.time", u"148", Entry::TypeOver, u"148", u"148"},
      {"panel.options.exittime", u"45", Entry::PasteOver, u"45", u"45"},
  };
  for (const TypedCase &c : cases) expectTyped(c);
  EXPECT_EQ(model.PanelImage[kOut1AlarmTime], 255);
}

TEST_F(Typing, TextsTakeWhatIsTypedOrPastedCutToTheirWidth) {
  hold("module.smscontrol1.text", QStringLiteral("Załącz czuwanie"));
  hold("module.smsevent1.text", QStringLiteral("Pożar w kuchni"));
  hold("module.station1.gprskey", QStringLiteral("ABCDEFGH"));  // 8 held, 5 typed
  hold("module.gprs.dns", QStringLiteral("10.0.0.1"));
  const TypedCase cases[] = {
      // A pasted name longer than the field: its first 16 characters.
      {"panel.input1.name", u"Czujka ruchu w korytarzu", Entry::PasteOver, u"Czujka ruchu w k", u"Czujka ruchu w k"},
      {"panel.user2.name", u"Anna Nowak-Kowalska", Entry::PasteOver, u"Anna Nowak-Kowal", u"Anna Nowak-Kowal"},
      // A held Polish letter does not block typing; typed ones are dropped.
      {"module.smscontrol1.text", u" ł1", Entry::Append, u"Załącz czuwanie 1", u"Załącz czuwanie 1"},
      {"module.smsevent1.text", u"!", Entry::Append, u"Pożar w kuchni!", u"Pożar w kuchni!"},
      // A key held longer than the edit takes can be shortened, not lengthened.
      {"module.station1.gprskey", u"X", Entry::Append, u"ABCDEFGH", u"ABCDEFGH"},
      {"module.station1.gprskey", u"xxxx", Entry::Backspace, u"ABCD", u"ABCD"},
      // Select-all and typing replaces the whole address; "." goes on to the next octet.
      {"module.gprs.dns", u"192.168.1.10", Entry::TypeOver, u"192.168.1.10", u"192.168.  1. 10"},
      {"module.gprs.dns", u"8.8.4.4", Entry::PasteOver, u"8.8.4.4", u"  8.  8.  4.  4"},
      // Dropped keys in a telephone number, typed and pasted.
      {"panel.station1.phone", u"0 22-123x45", Entry::TypeOver, u"02212345", u"02212345"},
      {"module.gsm.smscentre", u"+48 601-000-310", Entry::PasteOver, u"+48601000310", u"+48601000310"},
      // A pasted line break is no part of a text.
      {"module.gprs.apn", u"internet\n", Entry::PasteOver, u"internet", u"internet"},
  };
  for (const TypedCase &c : cases) expectTyped(c);
  // What the address edit shows once left is what was typed.
  EditorPage *stations = pageOf(QStringLiteral("module.gprs.dns"));
  EXPECT_EQ(typedText(findPlace(*stations, QStringLiteral("module.gprs.dns")).control), QStringLiteral("8.8.4.4"));
  EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
}

TEST_F(Typing, ARefusedTextLeavesTheImagesAsBeforeTheEditAndSaysWhy) {
  struct Refused {
    const char *key;
    const char16_t *typed;
  } cases[] = {
      {"panel.input1.reaction", u"11"},  // "1" is a type; "11" is none
      {"panel.input2.linetype", u"7"},
      {"module.gprs.dns", u"192.168.1"},  // three octets are no address
  };
  for (const Refused &c : cases) {
    SCOPED_TRACE(c.key);
    messages.clear();
    const Image panelBefore = model.PanelImage, moduleBefore = model.ModuleImage;
    const QString before = shown(QString::fromLatin1(c.key));
    EditorPage *page = pageOf(QString::fromLatin1(c.key));
    ASSERT_NE(page, nullptr);
    const FieldPlace place = findPlace(*page, QString::fromLatin1(c.key));
    enterText(place, QString::fromUtf16(c.typed), Entry::TypeOver);
    EXPECT_EQ(model.PanelImage, panelBefore);
    EXPECT_EQ(model.ModuleImage, moduleBefore);
    EXPECT_EQ(shown(QString::fromLatin1(c.key)), before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(PlainCaption(FindField(QString::fromLatin1(c.key))->caption)))
        << messages[0].toStdString();
    // The control shows what is stored again.
    if (place.control) EXPECT_EQ(typedText(place.control), EditText(*FindField(QString::fromLatin1(c.key)), before));
    else EXPECT_EQ(place.cell.data(Qt::EditRole).toString(), before);
  }
}

TEST_F(Typing, FinishingTheTypingEndsACellsEditAsLeavingItWould) {
  // What a write or a save runs first, while a cell is still being typed into.
  const Image before = model.PanelImage;
  EditorPage *page = pageOf(QStringLiteral("panel.input1.reaction"));
  ASSERT_NE(page, nullptr);
  const FieldPlace place = findPlace(*page, QStringLiteral("panel.input1.reaction"));
  QWidget *editor = startTyping(place);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  typeKeys(editor, QStringLiteral("11"));
  FinishTyping();
  EXPECT_EQ(model.PanelImage, before);  // "11" is no reaction type: taken back whole
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(QApplication::focusWidget(), place.grid);  // the installer is back on the grid
}

// --- Every typed control of both devices, against the command-line store -------

// Where two models' working images part: "panel 0x1F3: 12 / 34", or "".
std::string firstDifference(const DeviceModel &a, const DeviceModel &b) {
  for (Device d : {Device::Panel, Device::Module})
    for (int i = 0; i < kImageSize; ++i)
      if (a.image(d)[i] != b.image(d)[i])
        return (d == Device::Panel ? "panel 0x" : "module 0x") + QString::number(i, 16).toStdString() + ": " +
               std::to_string(a.image(d)[i]) + " / " + std::to_string(b.image(d)[i]);
  return {};
}

// Values to type into a field: inside and at both ends of its range and
// beyond them, texts longer than the field, characters its filter drops.
// Where `set` may store more of a typed value than the control lets through.
QString whySetTakesMore(const Field &f, const QString &typed) {
  // The SMS texts' key filter drops Polish letters as they are typed; the
  // module holds them (a text read with them stays editable), so `set` takes them.
  if (f.keys == KeyFilter::Ascii && std::any_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() >= 128; }))
    return QStringLiteral("Polish letters");
  // Five characters are typed into a GPRS key; the module holds eight.
  if (f.maxLength > 0 && f.maxLength < f.width && typed.size() > f.maxLength) return QStringLiteral("width");
  return {};
}

QStringList valuesFor(const Field &f, QRandomGenerator &random) {
  if (f.control == Control::SpinBox) {
    QStringList values = {QString::number(f.min), QString::number(f.max), QString::number(f.max + 1),
                          QString::number(f.max * 10 + 7), QString::number(f.min + int(random.bounded(f.max - f.min + 1)))};
    if (f.min < 0) values << QString::number(f.min - 1);
    return values;
  }
  static const QString kAlphabet =
      QStringLiteral("0123456789ABCDEFabcdef*#+. -_xyzQRS/ąęłżŹÓ€😀\u4e2d\u03a9!@");
  QStringList values;
  const int width = f.maxLength > 0 ? f.maxLength : 8;
  for (int n = 0; n < 4; ++n) {
    QString text;
    const int length = int(random.bounded(width + 6)) + 1;
    while (text.size() < length) {
      const QChar ch = kAlphabet[int(random.bounded(int(kAlphabet.size())))];
      if (ch.isHighSurrogate()) continue;
      text += ch;
    }
    values << text;
  }
  if (f.keys == KeyFilter::Digits && f.max > f.min) values << QString::number(f.max + 1) << QString::number(f.max * 10);
  return values;
}

TEST_F(Typing, WhatTheControlShowsIsStoredAsTheCommandLineStoresIt) {
  QRandomGenerator random(20261213);
  int typedFields = 0;
  for (auto &page : pages) {
    showActive(*page);
    for (const QString &key : page->binder().boundKeys()) {
      const Field &f = *FindField(key);
      if (!f.mask.isEmpty() || !FieldEditable(model, f)) continue;  // masks: their own test
      const FieldPlace place = findPlace(*page, key);
      const bool typedControl = place.grid || qobject_cast<QLineEdit *>(place.control) ||
                                qobject_cast<QSpinBox *>(place.control);
      if (!typedControl || (place.control && !place.control->isVisibleTo(page.get()))) continue;
      bool typedAny = false;
      for (const QString &value : valuesFor(f, random)) {
        SCOPED_TRACE((key + QStringLiteral(" <- ") + value).toStdString());
        const DeviceModel before = model;
        bool took = false;
        const QString shownText = enterText(place, value, Entry::TypeOver, &took);
        if (!took) break;  // a cell that takes no keys (a flag, a hidden password)
        typedAny = true;
        // The device gets what the control showed, exactly as `set` stores it.
        DeviceModel byCommandLine = before;
        const QString &shownValue = shownText;
        const QString refused = StoreField(byCommandLine, f, shownValue);
        if (refused.isEmpty()) {
          EXPECT_EQ(firstDifference(model, byCommandLine), "") << shownValue.toStdString();
        } else {
          EXPECT_EQ(firstDifference(model, before), "") << refused.toStdString();
        }
        // Where the control changed the value as typed (a dropped key, the
        // width, the range), `set` with the typed value refuses it or stores
        // the same bytes, except where the field kind says why not.
        if (shownValue != value) {
          DeviceModel typedAsIs = before;
          if (StoreField(typedAsIs, f, value).isEmpty() && firstDifference(model, typedAsIs) != "") {
            EXPECT_FALSE(whySetTakesMore(f, value).isEmpty()) << shownValue.toStdString();
          }
        }
      }
      typedFields += typedAny;
    }
  }
  // Every page's typed controls were reached (a broken finder types nothing).
  EXPECT_GT(typedFields, 150);
}

TEST_F(Typing, MaskedEditsStoreTheDigitsTyped) {
  const TypedCase cases[] = {
      {"panel.monitoring.testperiod", u"010203", Entry::TypeOver, u"01 dni 02 godz. 03 min.", u"01 dni 02 godz. 03 min."},
      {"panel.monitoring.testtime", u"2330", Entry::TypeOver, u"23:30", u"23:30"},
  };
  for (const TypedCase &c : cases) expectTyped(c);
}

// --- Choices by keyboard --------------------------------------------------------

TEST_F(Typing, ChecksChoicesAndRadioGroupsStoreWhatTheKeysSelect) {
  int reached = 0;
  for (auto &page : pages) {
    showActive(*page);
    for (const QString &key : page->binder().boundKeys()) {
      const Field &f = *FindField(key);
      QWidget *control = page->binder().control(key);
      if (!control || !FieldEditable(model, f) || !control->isVisibleTo(page.get())) continue;
      SCOPED_TRACE(key.toStdString());
      page->refresh();  // a control on a bit another page changed shows it now
      if (auto *box = qobject_cast<QCheckBox *>(control)) {
        const bool was = box->isChecked();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_NE(box->isChecked(), was) << messages.join(u'\n').toStdString() << box->isEnabled() << box->hasFocus();
        EXPECT_EQ(ShowField(model, f), box->isChecked() ? u"1" : u"0");
        ++reached;
      } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        const int was = combo->currentIndex();
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, was + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_NE(combo->currentIndex(), was);
        EXPECT_EQ(ShowField(model, f), QString::number(combo->currentIndex()));
        ++reached;
      } else if (auto buttons = control->findChildren<QRadioButton *>(); !buttons.isEmpty()) {
        // The arrows move the choice to the button beside the checked one,
        // whichever way the group's columns run.
        const int was = ShowField(model, f).toInt();
        for (Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
          if (ShowField(model, f).toInt() != was) break;
          QWidget *from = QApplication::focusWidget();
          if (!buttons.contains(from)) {
            buttons.value(was, buttons.first())->setFocus(Qt::TabFocusReason);
            from = QApplication::focusWidget();
          }
          QTest::keyClick(from, arrow);
        }
        const auto checked = std::find_if(buttons.begin(), buttons.end(), [](auto *b) { return b->isChecked(); });
        ASSERT_NE(checked, buttons.end());
        EXPECT_EQ(ShowField(model, f), QString::number(checked - buttons.begin()));
        EXPECT_NE(ShowField(model, f).toInt(), was);
        ++reached;
      }
    }
  }
  EXPECT_GT(reached, 45);  // every page's choices were reached
}

// --- Leaving a grid, hints ----------------------------------------------------------

TEST_F(Typing, TabLeavesAGridAlsoFromACellBeingEdited) {
  EditorPage *page = pageOf(QStringLiteral("panel.input1.name"));
  ASSERT_NE(page, nullptr);
  const FieldPlace place = findPlace(*page, QStringLiteral("panel.input1.name"));
  ASSERT_NE(place.grid, nullptr);
  place.grid->setFocus(Qt::TabFocusReason);
  place.grid->setCurrentIndex(place.cell);
  QTest::keyClick(place.grid, Qt::Key_Tab);
  EXPECT_FALSE(place.grid->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == place.grid);

  QWidget *editor = startTyping(place);
  ASSERT_NE(editor, nullptr);
  typeKeys(editor, QStringLiteral("Hol"));
  EXPECT_EQ(typedText(editor), QStringLiteral("Hol"));
  QTest::keyClick(editor, Qt::Key_Tab);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(place.grid->indexWidget(place.cell), nullptr);  // no editor open
  EXPECT_FALSE(place.grid->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == place.grid);
  EXPECT_EQ(shown(QStringLiteral("panel.input1.name")).trimmed(), QStringLiteral("Hol")) << messages.join(u'\n').toStdString();
}

TEST_F(Typing, HintsSayWhatAControlWillNotTakeAndWhichBitItShares) {
  EditorPage *sms = pageOf(QStringLiteral("module.smsevent1.text"));
  ASSERT_NE(sms, nullptr);
  EXPECT_TRUE(findPlace(*sms, QStringLiteral("module.smsevent1.text")).cell.data(Qt::ToolTipRole).toString().contains(u"polskie litery"));
  EditorPage *control = pageOf(QStringLiteral("module.smscontrol1.text"));
  EXPECT_TRUE(findPlace(*control, QStringLiteral("module.smscontrol1.text")).cell.data(Qt::ToolTipRole).toString().contains(u"polskie litery"));

  std::vector<std::pair<QString, FieldBinder *>> named;
  const QStringList titles = {u"Opcje"_qs, u"Wejścia"_qs, u"Wyjścia"_qs, u"Monitorowanie"_qs, u"Telefon GSM"_qs,
                              u"Stacje"_qs, u"SMS"_qs, u"Sterowanie SMS"_qs, u"Aktualizacja"_qs};
  for (size_t i = 0; i < pages.size(); ++i) named.emplace_back(titles[int(i)], &pages[i]->binder());
  HintSharedBits(named);
  // Every check box whose bit another check box shows names it and its page,
  // both ways; others have no such hint.
  int shared = 0;
  for (auto &[title, binder] : named)
    for (const QString &key : binder->boundKeys()) {
      auto *box = qobject_cast<QCheckBox *>(binder->control(key));
      if (!box) continue;
      const Field &f = *FindField(key);
      QStringList expected;
      for (auto &[otherTitle, other] : named)
        for (const QString &otherKey : other->boundKeys()) {
          const Field &g = *FindField(otherKey);
          if (&g != &f && qobject_cast<QCheckBox *>(other->control(otherKey)) && g.device == f.device &&
              g.offset == f.offset && g.bitLo <= f.bitHi && f.bitLo <= g.bitHi)
            expected << QStringLiteral("„%1” na stronie „%2”").arg(PlainCaption(g.caption), otherTitle);
        }
      for (const QString &part : expected) EXPECT_TRUE(box->toolTip().contains(part)) << key.toStdString();
      if (expected.isEmpty()) { EXPECT_FALSE(box->toolTip().contains(u"Ten sam bit")) << key.toStdString(); }
      shared += !expected.isEmpty();
    }
  EXPECT_GE(shared, 7);  // the overlaps of 0x07F bits 1-3 and the monitoring switch

  // The hint as it shows over the "Opcje" page at 1024x768, to be looked at.
  EditorPage &options = *pages.front();
  options.resize(1024, 768);
  showActive(options);
  QCheckBox *box = nullptr;
  for (QCheckBox *b : options.findChildren<QCheckBox *>())
    if (b->toolTip().contains(u"Ten sam bit")) box = box ? box : b;
  ASSERT_NE(box, nullptr);
  const QPoint at = box->mapToGlobal(QPoint(box->width() / 2, box->height()));
  QToolTip::showText(at, box->toolTip(), box);
  QWidget *tip = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
  ASSERT_NE(tip, nullptr);
  QPixmap shot = options.grab();
  QPainter painter(&shot);
  painter.drawPixmap(tip->mapToGlobal(QPoint()) - options.mapToGlobal(QPoint()), tip->grab());
  painter.end();
  QDir().mkpath(QStringLiteral(VR8Q2_BIN_DIR "/page-shots"));
  shot.save(QStringLiteral(VR8Q2_BIN_DIR "/page-shots/hint-shared-bit.png"));
  QToolTip::hideText();
}

TEST_F(Typing, EveryControlTheInstallerTypesIntoIsNamedForAScreenReader) {
  int named = 0;
  for (auto &page : pages)
    for (QWidget *control : page->findChildren<QWidget *>()) {
      const bool typedInto = qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QComboBox *>(control) ||
                             (qobject_cast<QLineEdit *>(control) &&
                              !qobject_cast<QAbstractSpinBox *>(control->parentWidget()));
      if (!typedInto || !control->isEnabled()) continue;
      EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
      EXPECT_FALSE(control->accessibleName().endsWith(u':')) << control->accessibleName().toStdString();
      ++named;
    }
  EXPECT_GT(named, 40);
}

// --- Pages on memory no page wrote ----------------------------------------------------

Image randomImage(QRandomGenerator &random) {
  Image image;
  for (quint8 &b : image) b = quint8(random.bounded(256));
  return image;
}

// Every byte a loader may store: the fields that store on loading, with the
// places their store writes besides their own bytes.
bool loaderMayStore(Device device, int offset) {
  for (const Field &f : AllFields()) {
    if (!f.storeOnLoad) continue;
    if (f.device == device && offset >= f.offset && offset < f.offset + std::max(f.width, 1)) return true;
    if (f.device == device && f.linkedOffset && offset == f.linkedOffset) return true;
  }
  // The panel identifier writes the module's two station identifiers.
  const Field &objectId = *FindField(QStringLiteral("module.station1.objectid"));
  return device == Device::Module &&
         ((offset >= kModuleObjectId1 && offset < kModuleObjectId1 + objectId.width) ||
          (offset >= kModuleObjectId2 && offset < kModuleObjectId2 + objectId.width));
}

TEST_F(Typing, PagesLoadAndTakeEditsOnRandomBytesAndOnPolishTexts) {
  QRandomGenerator random(7);
  Image polish = RealisticModule();
  for (const char *key : {"module.gprs.apn", "module.smsevent2.text", "module.smscontrol2.text", "module.update.server"})
    StoreField(model, *FindField(QString::fromLatin1(key)), QStringLiteral("Żółć gęślą jaźń"));
  polish = model.ModuleImage;
  const std::pair<Image, Image> memories[] = {{randomImage(random), randomImage(random)},
                                              {randomImage(random), polish},
                                              {FilledImage(0xFF), FilledImage(0xFF)}};
  for (const auto &[panel, module] : memories) {
    read(Device::Panel, panel);
    read(Device::Module, module);
    for (auto &page : pages) page->load();
    // Loading stores only what the loaders normalise, and only once.
    for (int a = 0; a < kImageSize; ++a) {
      if (model.PanelImage[a] != panel[a]) { EXPECT_TRUE(loaderMayStore(Device::Panel, a)) << "panel " << a; }
      if (model.ModuleImage[a] != module[a]) { EXPECT_TRUE(loaderMayStore(Device::Module, a)) << "module " << a; }
    }
    const DeviceModel loaded = model;
    for (auto &page : pages) page->load();
    EXPECT_EQ(model.PanelImage, loaded.PanelImage);
    EXPECT_EQ(model.ModuleImage, loaded.ModuleImage);
    // And the pages take typed edits on it.
    EditorPage *options = pageOf(QStringLiteral("panel.options.exittime"));
    enterText(findPlace(*options, QStringLiteral("panel.options.exittime")), QStringLiteral("45"), Entry::TypeOver);
    EXPECT_EQ(shown(QStringLiteral("panel.options.exittime")), QStringLiteral("45"));
    EditorPage *stations = pageOf(QStringLiteral("module.gprs.apn"));
    enterText(findPlace(*stations, QStringLiteral("module.gprs.apn")), QStringLiteral("x"), Entry::TypeOver);
    EXPECT_EQ(shown(QStringLiteral("module.gprs.apn")), QStringLiteral("x"));
  }
}

}  // namespace
}  // namespace vr8::test

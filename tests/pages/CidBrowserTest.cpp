/*
 * Drives the CID code browser dialog over a fixed list of eight codes. The fixture's show() sets a
 * caption and a preset code, then shows the dialog. The tests read back the opened group, the
 * listed and selected entries, the code text and the state of the number fields. The kind of the
 * picked entry decides whether the partition and number spin boxes apply, unless the preset itself
 * leaves them unused. OK returns the built code through chosenCode, while reject leaves the preset
 * there.
 */
#include "PagesFixture.h"

#include "cid/CidBrowser.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace vr8::test {
namespace {

// A small code list with one code of each kind letter.
CodeList sampleCodes() {
  // Each line is parsed by CodeListEntry and its result is dereferenced directly, so every line
  // here must be one it accepts.
  CodeList list;
  // Each line gives the kind, the code, two numbers and a description; 1-130 and 3-130 are an
  // event and its restore.
  for (const char *line : {"1,130,0,1,Włamanie", "3,130,0,1,Włamanie - koniec", "1,301,0,5,Brak zasilania",
                           "1,401,0,3,Rozbrojenie przez użytkownika", "1,407,0,2,Zdalne rozbrojenie",
                           "1,602,0,5,Test okresowy", "1,570,0,0,Blokada strefy", "1,333,0,4,Awaria modułu"})
    list << *CodeListEntry(QString::fromUtf8(line));
  return list;
}

struct CidBrowserTest : ::testing::Test {
  CodeList codes = sampleCodes();
  CidBrowser browser{codes};
  void show(const CidCode &preset) {
    browser.setCaptionText(QStringLiteral("Kod nr 4"));
    browser.setPreset(preset);
    browser.show();
  }
  QString selected() const {
    const auto items = browser.codes()->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
  }
};

TEST_F(CidBrowserTest, ShowingSelectsTheGroupAndTheCodeBeingEdited) {
  // Each case gives the preset, the group expected to open, how many codes that group lists, the
  // selected entry, the code text and whether OK is enabled. A preset with no matching entry
  // selects nothing, shows zeros and disables OK. Code 50 opens Wszystkie, which lists all eight
  // codes.
  const struct {
    CidCode preset;
    const char *group;
    int listed;
    const char *selected;
    const char *shown;
    bool ok;
  } cases[] = {
      {{1, 602}, "Testy/pozostałe", 1, "1-602: Test okresowy", "1 602 xx xxx", true},
      {{3, 130}, "Alarmy", 2, "3-130: Włamanie - koniec", "3 130 xx xxx", true},
      {{3, 602}, "Testy/pozostałe", 1, "", "0 000 xx xxx", false},  // no restore of 602 listed
      {{1, 50}, "Wszystkie", 8, "", "0 000 xx xxx", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.preset.code);
    show(c.preset);
    EXPECT_EQ(browser.windowTitle(), QStringLiteral("Kod nr 4 - kod CID"));
    EXPECT_EQ(browser.groups()->currentText(), QString::fromUtf8(c.group));
    EXPECT_EQ(browser.codes()->count(), c.listed);
    EXPECT_EQ(selected(), QString::fromUtf8(c.selected));
    EXPECT_EQ(browser.codeText()->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(browser.okButton()->isEnabled(), c.ok) << "OK needs a picked code";
    // Hiding the dialog before the next case lets show() start again from the new preset.
    browser.hide();
  }
}

TEST_F(CidBrowserTest, TheKindOfThePickedCodeDecidesWhichNumberFieldsApply) {
  // The preset carries partition 2 and number 15. The code text keeps 02 and 015 for every kind,
  // while a disabled number box itself reads 000.
  show({1, 130, 2, 15});
  const struct {
    const char *code;
    bool partition, number;
    const char *number_caption;
    const char *shown;
  } cases[] = {{"1-130", true, true, "Wejście", "1 130 02 015"},
               {"1-570", true, false, "", "1 570 02 015"},
               {"1-407", false, true, "Użytkownik", "1 407 02 015"},
               {"1-301", false, false, "", "1 301 02 015"},
               {"1-333", true, true, "Moduł", "1 333 02 015"}};
  // Setting the index alone does not emit activated, which Qt emits only for a user pick, so the
  // signal is emitted by hand. Entries are then found by their kind-code prefix.
  browser.groups()->setCurrentIndex(0);
  browser.groups()->activated(0);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    for (int i = 0; i < browser.codes()->count(); ++i)
      if (browser.codes()->item(i)->text().startsWith(QString::fromLatin1(c.code))) browser.codes()->setCurrentRow(i);
    EXPECT_EQ(browser.partition()->isEnabled(), c.partition);
    EXPECT_EQ(browser.number()->isEnabled(), c.number);
    EXPECT_EQ(browser.codeText()->text(), QString::fromLatin1(c.shown));
    if (!c.number) {
      EXPECT_EQ(browser.number()->text(), QStringLiteral("000"));
    }
    QStringList captions;
    for (QLabel *label : browser.findChildren<QLabel *>()) captions << label->text();
    if (*c.number_caption) {
      EXPECT_TRUE(captions.contains(QString::fromUtf8(c.number_caption)));
    }
  }
  // Typing a number changes the report; OK returns it, Cancel never does.
  browser.codes()->setCurrentRow(0);  // 1-130, input
  // Row 0 is 1-130, an input code, so the number box is enabled and 7 shows as 007 in the code
  // text.
  browser.number()->setValue(7);
  EXPECT_EQ(browser.codeText()->text(), QStringLiteral("1 130 02 007"));
  QTest::mouseClick(browser.okButton(), Qt::LeftButton);
  EXPECT_EQ(browser.chosenCode(), (CidCode{1, 130, 2, 7}));
}

TEST_F(CidBrowserTest, FieldsTheCallerMarkedUnusedStayDisabledWhateverTheKind) {
  // A preset of only kind and code leaves partition and number unused, shown as xx xxx. They stay
  // disabled even after an input-kind code is picked, and reject gives back the preset unchanged.
  show({1, 130});
  EXPECT_TRUE(browser.codeText()->text().endsWith(QStringLiteral("xx xxx")));
  EXPECT_FALSE(browser.partition()->isEnabled());
  EXPECT_FALSE(browser.number()->isEnabled());
  browser.codes()->setCurrentRow(1);  // 3-130: input kind
  EXPECT_FALSE(browser.partition()->isEnabled());
  EXPECT_FALSE(browser.number()->isEnabled());
  browser.reject();
  EXPECT_EQ(browser.chosenCode(), (CidCode{1, 130}));
}

}  // namespace
}  // namespace vr8::test

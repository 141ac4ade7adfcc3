// The installer reads the panel, types values the panel cannot hold as
// typed (too large, too long, no such type) on their pages and writes: the
// panel then holds the clamped, cut or refused outcome, byte for byte.
#include "app/NavigationNodes.h"
#include "app/PageArea.h"
#include "binding/EditorPage.h"
#include "images/Field.h"
#include "panel/PanelMap.h"
#include "tests/desktop_e2e/DesktopE2eSupport.h"
#include "tests/pages/Typing.h"

using namespace vr8;
using namespace vr8::test;

namespace {


using DesktopTyping = DesktopE2e;

TEST_F(DesktopTyping, TypedValuesReachThePanelClampedCutOrRefused) {
  SimProcess panel;
  ASSERT_NO_FATAL_FAILURE(readSimulatedPanel(panel, 13));
  MainWindow &window = program->window();

  // What each typing should leave, stored as `vr8q2-cli set` stores the
  // value the page showed.
  struct Typed {
    int node;
    const char *key;
    const char16_t *typed;
    Entry how;
    const char16_t *outcome;  // null: refused, the panel keeps its value
  } typed[] = {
      {kNodeOutputs, "panel.output1.alarmtime", u"1500", Entry::TypeOver, u"1020"},
      {kNodeOptions, "panel.options.exittime", u"300", Entry::TypeOver, u"255"},
      {kNodeOptions, "panel.options.phonefaultdelay", u"150", Entry::TypeOver, u"99"},
      {kNodeOptions, "panel.options.clockcorrection", u"25", Entry::TypeOver, u"19"},
      {kNodeInputs, "panel.input1.reaction", u"11", Entry::TypeOver, nullptr},
      {kNodeInputs, "panel.input2.entrytime", u"300", Entry::TypeOver, u"255"},
      {kNodeOptions, "panel.input3.name", u"Czujka ruchu w korytarzu", Entry::PasteOver, u"Czujka ruchu w k"},
      {kNodeMonitoring, "panel.station1.phone", u"0 22-123x45", Entry::TypeOver, u"02212345"},
  };
  DeviceModel expected = device;
  for (const Typed &t : typed) {
    SCOPED_TRACE(t.key);
    program->clickNodeAndReadMarker(t.node);
    auto *page = qobject_cast<EditorPage *>(window.pages()->page(t.node));
    ASSERT_NE(page, nullptr);
    const FieldPlace place = findPlace(*page, QString::fromLatin1(t.key));
    ASSERT_TRUE(place);
    enterText(place, QString::fromUtf16(t.typed), t.how);
    if (t.outcome) {
      ASSERT_EQ(StoreField(expected, *FindField(QString::fromLatin1(t.key)), QString::fromUtf16(t.outcome)), QString());
    }
  }

  writeAndExpectPanelHolds(panel, expected.PanelImage);
}

}  // namespace

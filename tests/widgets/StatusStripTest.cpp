/*
 * Tests for the module and panel status strips, fed through a SequencerRig whose LinkSequencer
 * both strips are connected to in SetUp. ModuleStatusText and PanelRecord build raw status frames.
 * Each test passes one to ShowModuleStatus or ShowPanelStatus and checks the strip's text, its
 * background and text colours, and which icons and labels are shown. A frame that is too short, or
 * all zero, returns a strip to its not-connected text and idle colour. The module strip's progress
 * gauge follows the sequencer's progress signals.
 */
#include "events/StatusColours.h"
#include "events/StatusStripWidget.h"
#include "tests/widgets/WidgetTestSupport.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

namespace vr8 {
namespace {

// A Q2's status text: firmware 2.0.1 of 2015-05-07, the GSM state byte
// (12th character), the supply byte (13th) and a serial number.
QByteArray ModuleStatusText(quint8 gsm, quint8 supply) {
  // The explicit length keeps the embedded zero bytes, which a plain C string would cut off; the
  // frame totals 11 + 2 + 8 + 12 = 33 bytes.
  QByteArray s("\xCB\x02\x00\x01\x20\x15\x05\x07\x00\x00\x00", 11);
  s += char(gsm);
  s += char(supply);
  s += "12345678";
  s += QByteArray(12, '\0');  // past 30 characters: the serial number is shown
  return s;
}

// A panel status frame: its name, serial number, state and trouble bytes.
QByteArray PanelRecord(quint8 state, quint8 trouble1, quint8 trouble2) {
  // Also sized explicitly for its zero bytes; with the 21-character name, three status bytes and
  // "7F", the record is 38 bytes.
  QByteArray r("\x01\x01\x18\x23\x00\x11\x22\x33\x44\x55\x66\x77", 12);
  r += "VR-8 P Vuda   Sklep 1";
  r += char(state);
  r += char(trouble1);
  r += char(trouble2);
  r += "7F";
  return r;
}

// isHidden reflects the widget's own hide state, so the check does not depend on its parents being
// visible.
bool Shown(const QWidget *w) { return !w->isHidden(); }

class StatusStripTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Both strips get their preferred height, and the sequencer is connected only after they are
    // shown.
    for (QWidget *strip : {static_cast<QWidget *>(&module), static_cast<QWidget *>(&panel)}) {
      strip->resize(900, strip->sizeHint().height());
      strip->show();
    }
    module.connectTo(rig.seq);
    panel.connectTo(rig.seq);
  }

  test::SequencerRig rig;
  ModuleStatusStrip module;
  PanelStatusStrip panel;
};

TEST_F(StatusStripTest, BothStripsStartNotConnected) {
  EXPECT_EQ(module.text(), QStringLiteral("REDE-Z2 Arev nie połączono"));
  EXPECT_EQ(panel.text(), QStringLiteral("VR-8 P Vuda nie połączono"));
  // Both strips share StatusStripBase, so the colour and warning-icon checks run once for each.
  for (const StatusStripBase *strip : {static_cast<StatusStripBase *>(&module),
                                       static_cast<StatusStripBase *>(&panel)}) {
    EXPECT_EQ(strip->colour(), kStripIdleRgb);
    EXPECT_EQ(strip->textColour(), kStripIdleTextRgb);
    EXPECT_FALSE(Shown(strip->warningIcon()));
  }
  EXPECT_FALSE(Shown(module.antennaIcon()));
  EXPECT_FALSE(Shown(module.signalLabel()));
  EXPECT_FALSE(Shown(module.supplyLabel()));
  EXPECT_FALSE(Shown(panel.stateLabel()));
  test::SaveShot(module, QStringLiteral("module-strip-idle"));
  test::SaveShot(panel, QStringLiteral("panel-strip-idle"));
}

TEST_F(StatusStripTest, ModuleStripShowsSignalTroublesAndSupplyOfEachReport) {
  const struct {
    const char *name;
    quint8 gsm, supply;
    const char *hint;    // empty: no warning icon
    const char *signal;  // empty: antenna and signal label hidden
    const char *supply_;
  } cases[] = {
      {"signal-3", 0x0B, 184, "", "Poziom sygnału: 3   ", " Zasilanie: 13.5V  "},
      {"no-sim", 0x81, 0, "Awaria GSM: \r - Brak karty SIM", "", " Zasilanie: 0.0V  "},
      {"no-gprs", 0xC3, 170, "Awaria GSM: \r - Problem z łącznością GPRS", "",
       " Zasilanie: 12.5V  "},
      {"gprs-with-signal", 0x44, 170, "Awaria GSM: \r - Problem z łącznością GPRS",
       "Poziom sygnału: 1   ", " Zasilanie: 12.5V  "},
      {"bare-trouble", 0x80, 136, "Awaria GSM: ", "", " Zasilanie: 10.0V  "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Each case sends a full frame in which only the GSM and supply bytes differ, so the strip
    // text stays the same across cases.
    rig.seq.ShowModuleStatus(ModuleStatusText(c.gsm, c.supply));
    EXPECT_EQ(module.text(), QStringLiteral("Q2+ wersja: 2.01  2015-05-07 SN:12345678"));
    EXPECT_EQ(module.colour(), kStripConnectedRgb);
    EXPECT_EQ(module.textColour(), kStripConnectedTextRgb);
    EXPECT_EQ(module.warningIcon()->hint(), QString::fromUtf8(c.hint));
    // *c.hint != 0 tests for a non-empty string: the icon is shown exactly when the hint has text.
    EXPECT_EQ(Shown(module.warningIcon()), *c.hint != 0);
    EXPECT_EQ(Shown(module.antennaIcon()), *c.signal != 0);
    EXPECT_EQ(Shown(module.signalLabel()), *c.signal != 0);
    EXPECT_EQ(module.signalLabel()->text(), QString::fromUtf8(c.signal));
    EXPECT_TRUE(Shown(module.supplyLabel()));
    EXPECT_EQ(module.supplyLabel()->text(), QString::fromUtf8(c.supply_));
    // One picture per case, named after it.
    test::SaveShot(module, QStringLiteral("module-strip-") + QLatin1String(c.name));
  }
  // The hint shows its lines one under the other.
  EXPECT_EQ(module.warningIcon()->toolTip(), QStringLiteral("Awaria GSM: "));

  // A short report: the module is gone again.
  rig.seq.ShowModuleStatus(QByteArray(14, '\x01'));
  EXPECT_EQ(module.text(), QStringLiteral("REDE-Z2 Arev nie połączono"));
  EXPECT_EQ(module.colour(), kStripIdleRgb);
  // Every indicator the reports showed is hidden again, the supply label included.
  for (const QWidget *w : {static_cast<const QWidget *>(module.warningIcon()),
                           static_cast<const QWidget *>(module.antennaIcon()),
                           static_cast<const QWidget *>(module.signalLabel()),
                           static_cast<const QWidget *>(module.supplyLabel())})
    EXPECT_FALSE(Shown(w));
}

TEST_F(StatusStripTest, PanelStripShowsTheStateAndTheTroubles) {
  const struct {
    quint8 state, trouble1, trouble2;
    const char *stateText;  // empty: label hidden
    const char *hint;       // empty: no warning icon
  } cases[] = {
      {0x09, 0x00, 0x00, "Tryb serwisowy", ""},
      {0x18, 0x00, 0x00, "Czuwa", ""},
      {0x80, 0x00, 0x00, "", ""},
      {0x08, 0x01, 0x02, "Czuwa",
       "Awaria: \r - Brak zas. AC\r - GPRS nie potw. zdarzeń\r (0102)"},
      {0x00, 0x00, 0x80, "", "Awaria: \r - Brak sygn./zachęty\r (0080)"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.state);
    rig.seq.ShowPanelStatus(PanelRecord(c.state, c.trouble1, c.trouble2));
    // The name and serial number come from the fixed part of the record, so the text is the same
    // for every state.
    EXPECT_EQ(panel.text(), QStringLiteral("VR-8 P Vuda   Sklep 1   SN:0011223344556677"));
    EXPECT_EQ(panel.colour(), kStripConnectedRgb);
    EXPECT_EQ(panel.textColour(), kStripConnectedTextRgb);
    EXPECT_EQ(Shown(panel.stateLabel()), *c.stateText != 0);
    EXPECT_EQ(panel.stateLabel()->text(), QString::fromUtf8(c.stateText));
    EXPECT_EQ(Shown(panel.warningIcon()), *c.hint != 0);
    EXPECT_EQ(panel.warningIcon()->hint(), QString::fromUtf8(c.hint));
  }
  // This is the last case's hint, with each \r separator shown as a line break in the tooltip.
  EXPECT_EQ(panel.warningIcon()->toolTip(),
            QStringLiteral("Awaria: \n - Brak sygn./zachęty\n (0080)"));
  // The troubles case is sent again for the picture, since the loop ended on a different case.
  rig.seq.ShowPanelStatus(PanelRecord(0x08, 0x01, 0x02));
  test::SaveShot(panel, QStringLiteral("panel-strip-troubles"));

  // An all-zero frame of the record's full 38 bytes still counts as no panel.
  rig.seq.ShowPanelStatus(QByteArray(38, '\0'));
  EXPECT_EQ(panel.text(), QStringLiteral("VR-8 P Vuda nie połączono"));
  EXPECT_EQ(panel.colour(), kStripIdleRgb);
  EXPECT_FALSE(Shown(panel.stateLabel()));
  EXPECT_FALSE(Shown(panel.warningIcon()));
}

TEST_F(StatusStripTest, TheGaugeFollowsTheLinksProgress) {
  QProgressBar &gauge = *module.gauge();
  EXPECT_EQ(gauge.objectName(), QStringLiteral("G1"));
  // The signals are emitted on the sequencer directly, with no link traffic involved.
  Q_EMIT rig.seq.progressRangeChanged(0, 4);
  Q_EMIT rig.seq.progressChanged(3);
  EXPECT_EQ(gauge.maximum(), 4);
  EXPECT_EQ(gauge.value(), 3);
  test::SaveShot(module, QStringLiteral("module-strip-progress"));
  // Nothing to show is an empty gauge, never a "busy" one.
  Q_EMIT rig.seq.progressRangeChanged(0, 0);
  Q_EMIT rig.seq.progressChanged(0);
  EXPECT_GT(gauge.maximum(), gauge.minimum());
  EXPECT_EQ(gauge.value(), 0);
}

}  // namespace
}  // namespace vr8

// The texts of the event list, the status strips, the link's messages and the
// code browser are translated where they are made, never once and for all:
// with a catalogue installed each of them changes, and with none (as in the
// command-line tool) they are the Polish texts they always were.
#include "EventTestSupport.h"
#include "cid/CidCodes.h"
#include "cid/MonitoringCodes.h"
#include "events/EventCodes.h"
#include "events/EventDecoder.h"
#include "events/ModuleStatus.h"
#include "events/PanelStatus.h"
#include "link/LinkTexts.h"
#include "link/ModuleIdentity.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace vr8::test {
namespace {

// A catalogue that brackets every text it is asked for: «text».
class BracketingTranslator : public QTranslator {
public:
  bool isEmpty() const override { return false; }
  QString translate(const char *, const char *source, const char *, int) const override {
    return u'«' + QString::fromUtf8(source) + u'»';
  }
};

class TranslatedTexts : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(QCoreApplication::installTranslator(&brackets_)); }
  void TearDown() override { QCoreApplication::removeTranslator(&brackets_); }
  static bool translated(const QString &text) { return text.contains(u'«'); }

private:
  BracketingTranslator brackets_;
};

// The codes an event record can hold, by class (class 2 never holds 14, 22 or 30).
std::vector<int> CodesOf(int eventClass) {
  std::vector<int> codes;
  for (int code = 0; code < (eventClass == 2 ? 32 : 8); ++code)
    if (eventClass != 2 || (code != 14 && code != 22 && code != 30)) codes.push_back(code);
  return codes;
}

TEST_F(TranslatedTexts, EveryEventDescriptionAndSuffixIsTranslatedAtTheCall) {
  const Image image = NamedPanelImage();
  for (int eventClass = 0; eventClass < 4; ++eventClass)
    for (int code : CodesOf(eventClass))
      for (bool restore : {false, true}) {
        const QString text = EventText(eventClass, code, restore);
        EXPECT_TRUE(translated(text)) << eventClass << '/' << code << ' ' << restore;
        EXPECT_TRUE(QStringLiteral("ACTFO ").contains(text[0])) << "the kind letter is never translated";
      }
  // Zone, keypad, user, service and entry suffixes, and a gap in the log.
  const struct {
    int eventClass, code, source;
    const char *suffix;
  } cases[] = {
      {0, 0, 2, "«- W2: Wejście 2       »"}, {0, 0, 6, "«- z manipulatora»"},
      {1, 1, 7, "- U : «Serwis»"},             {1, 3, 8, "«- wejście»"},
      {3, 0, 4, "«- W4: Wejście 4       »"},
  };
  for (const auto &c : cases)
    EXPECT_TRUE(DecodeEvent(MakeRecord(c.eventClass, c.code, false, c.source), image)
                    .endsWith(QString::fromUtf8(c.suffix)))
        << DecodeEvent(MakeRecord(c.eventClass, c.code, false, c.source), image).toStdString();
  EXPECT_EQ(DecodeEvent(EventRecord{}, image), QString(13, u' ') + "«NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ »");
}

TEST_F(TranslatedTexts, StatusStripTextsAreTranslatedAtTheCall) {
  for (int bit = 0; bit < 7; ++bit)
    EXPECT_TRUE(translated(PanelStateText(quint8(1 << bit)))) << bit;
  for (int bit = 0; bit < 8; ++bit) {
    EXPECT_TRUE(translated(PanelTroubleText(quint8(1 << bit), 0))) << bit;
    EXPECT_TRUE(translated(PanelTroubleText(0, quint8(1 << bit)))) << bit;
  }
  for (int bit : {0, 1, 2, 3, 6}) EXPECT_TRUE(translated(GsmTroubleText(quint8(0x80 | 1 << bit)))) << bit;
  const QByteArray module = QByteArray("\xCB\x02\x00\x01\x15\x05\x07\x01", 8) + QByteArray(7, '\x01');
  EXPECT_TRUE(ModuleIdentityText(module).contains("«wersja: »"));
  EXPECT_TRUE(translated(ModuleSupportProblem(QByteArray("\x11", 1))));
}

TEST_F(TranslatedTexts, CodeBrowserAndRemoteMarkAreTranslatedWhereShown) {
  for (QChar kind : {u's', u'i', u'u', u'e'}) EXPECT_TRUE(translated(CidNumberFieldsOf(kind).partitionCaption));
  EXPECT_TRUE(translated(CidNumberFieldsOf(u'v').numberCaption));
  const QStringList users = CodeRowLabels(kUserCodesGrid, Image{});
  EXPECT_EQ(users[6], "«U1: »« (zdal.)»");  // the fixed part and the mark; a name would stay as held
  // The field captions, which files and the report rely on, stay Polish.
  EXPECT_EQ(CodeRowCaption(CodeGridLayoutOf(kUserCodesGrid).rows[11]), "M (zdal.)");
  EXPECT_EQ(LinkText(kTextWriteAll), "«Q2+ Zapisać wszystko?»");
}

// Without a catalogue, as in the command-line tool (and once the test's
// catalogue is gone): the Polish texts. The decoder's own tests hold the
// whole table of Polish descriptions.
TEST(UntranslatedTexts, ArePolishAsAlways) {
  const Image image = NamedPanelImage();
  EXPECT_EQ(DecodeEvent(MakeRecord(1, 3, false, 8), image),
            " 5/03 22:05 " + QStringLiteral("CSkasowanie alarmu").leftJustified(30) + "- wejście");
  EXPECT_EQ(DecodeEvent(MakeRecord(2, 17, true, 2), image), " 5/03 22:05 TMonit. GPRS OK.");
  EXPECT_EQ(PanelTroubleText(0x01, 0x80), "\r - Brak zas. AC\r - Brak sygn./zachęty\r (0180)");
  EXPECT_EQ(CidNumberFieldsOf(u'u').numberCaption, "Użytkownik");
  EXPECT_EQ(CodeRowLabels(kUserCodesGrid, Image{})[6], "U1:  (zdal.)");
  EXPECT_EQ(LinkText(kTextFactoryResetDone), "Przywrócono ustawienia fabryczne.");
}

}  // namespace
}  // namespace vr8::test

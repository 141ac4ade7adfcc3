// The question before edits are closed, opened or read over names every
// place that lacks them: the file, the panel, the module.
#include "app/UnsavedQuestion.h"

#include <gtest/gtest.h>

namespace vr8::test {
namespace {

using namespace Qt::StringLiterals;

TEST(UnsavedQuestion, NamesTheFileAndEachDeviceThatLacksTheEdits) {
  const QString site = u"/home/jan/Obiekty/sklep.r8j"_s;
  struct Case {
    UnsavedEdits edits;
    QString question;
  } cases[] = {
      // Everything is in the file: nothing is lost, nothing is asked.
      {{false, true, true, site}, u""_s},
      {{true, false, false, u""_s}, u"Konfiguracja nie została zapisana w pliku. Zapisać ją?"_s},
      {{true, true, false, u""_s},
       u"Konfiguracja nie została zapisana w pliku, a jej zmian nie zapisano też w centrali. "
       u"Zapisać ją w pliku?"_s},
      {{true, true, true, u""_s},
       u"Konfiguracja nie została zapisana w pliku, a jej zmian nie zapisano też w centrali ani "
       u"w module. Zapisać ją w pliku?"_s},
      {{true, false, false, site}, u"Konfiguracja „sklep” ma zmiany, których nie ma w pliku. Zapisać je?"_s},
      {{true, false, true, site},
       u"Konfiguracja „sklep” ma zmiany, których nie ma w pliku ani w module. Zapisać je w pliku?"_s},
      {{true, true, true, site},
       u"Konfiguracja „sklep” ma zmiany, których nie ma w pliku ani w centrali ani w module. "
       u"Zapisać je w pliku?"_s},
  };
  for (const Case &c : cases)
    EXPECT_EQ(UnsavedQuestion(c.edits).toStdString(), c.question.toStdString())
        << c.edits.notInFile << c.edits.notOnPanel << c.edits.notOnModule;
}

}  // namespace
}  // namespace vr8::test

#pragma once
#include "ShellFixture.h"
#include "app/ProgramLanguage.h"

#include <QApplication>

namespace vr8::test {

// A shell test that runs in a language of its choice; the other tests run
// in Polish, so it switches back at the end.
class LanguageFixture : public ShellFixture {
protected:
  void TearDown() override { use(kPolish); }
  static void use(const QString &language) {
    UninstallLanguage(*qApp);
    InstallLanguage(*qApp, language);
  }
};

}  // namespace vr8::test

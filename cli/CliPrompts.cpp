#include "cli/CliPrompts.h"

#include "cli/CliOutput.h"

namespace vr8::cli {
namespace {
// Message boxes break lines with CR; a terminal wants LF.
QString asLines(const QString &text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  return t;
}
}  // namespace

bool CliPrompts::ask(Kind, const QString &text, bool yesIsDefault) {
  const bool yes = answer_.value_or(yesIsDefault);
  err() << asLines(text) << (yes ? " -> Tak" : " -> Nie") << Qt::endl;
  return yes;
}

void CliPrompts::tell(Kind, const QString &text) { err() << asLines(text) << Qt::endl; }

}  // namespace vr8::cli

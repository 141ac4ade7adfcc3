/*
 * Shows the link's questions and messages as modal message boxes parented to `owner_`. Before
 * showing, each text has its carriage returns turned into line breaks, and the buttons get their
 * own Polish texts. `ask` records its box in `open_` while `exec` runs, so that
 * `answerOpenQuestion`, called from inside that event loop, can press the default button and end
 * the question. `tell` shows a box with only OK.
 */
#include "app/MessagePrompts.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vr8 {
namespace {

QMessageBox::Icon iconOf(Prompts::Kind kind) {
  switch (kind) {
  case Prompts::Kind::Information: return QMessageBox::Information;
  case Prompts::Kind::Confirmation: return QMessageBox::Question;
  case Prompts::Kind::Warning: return QMessageBox::Warning;
  case Prompts::Kind::Error: return QMessageBox::Critical;
  }
  // Reached only for a value outside the four enumerators; the box then has no icon.
  return QMessageBox::NoIcon;
}

QString titleOf(Prompts::Kind kind) {
  switch (kind) {
  case Prompts::Kind::Information: return QCoreApplication::translate("MessagePrompts", "Informacja");
  case Prompts::Kind::Confirmation: return QCoreApplication::translate("MessagePrompts", "Potwierdzenie");
  case Prompts::Kind::Warning: return QCoreApplication::translate("MessagePrompts", "Ostrzeżenie");
  case Prompts::Kind::Error: return QCoreApplication::translate("MessagePrompts", "Błąd");
  }
  return {};
}

// The device texts break lines with a carriage return alone.
QString shown(const QString &text) {
  // "\r\n" is replaced first so that a CRLF becomes one break, not two: "a\r\nb\rc" becomes
  // "a\nb\nc".
  return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// The buttons carry their own texts with mnemonics, whatever translation of
// Qt's standard buttons is installed.
QPushButton *button(QMessageBox &box, QMessageBox::StandardButton which, const QString &text) {
  QPushButton *b = box.addButton(which);
  b->setText(text);
  return b;
}

}  // namespace

bool MessagePrompts::ask(Kind kind, const QString &text, bool yesIsDefault) {
  // NoButton leaves the box empty, so only the buttons added below appear.
  QMessageBox box(iconOf(kind), titleOf(kind), shown(text), QMessageBox::NoButton, owner_);
  QPushButton *yes = button(box, QMessageBox::Yes, QCoreApplication::translate("MessagePrompts", "&Tak"));
  QPushButton *no = button(box, QMessageBox::No, QCoreApplication::translate("MessagePrompts", "&Nie"));
  box.setDefaultButton(yesIsDefault ? yes : no);
  // Escape or closing the box counts as No, whichever button is the default.
  box.setEscapeButton(no);
  // `open_` is set only while `exec` runs and is cleared right after, because `box` lives on this
  // stack frame.
  open_ = &box;
  box.exec();
  open_ = nullptr;
  // Any way out other than Yes, including Escape, answers false.
  return box.clickedButton() == yes;
}

void MessagePrompts::tell(Kind kind, const QString &text) {
  QMessageBox box(iconOf(kind), titleOf(kind), shown(text), QMessageBox::NoButton, owner_);
  // OK is also the escape button, so Escape dismisses the message.
  box.setEscapeButton(button(box, QMessageBox::Ok, QCoreApplication::translate("MessagePrompts", "&OK")));
  box.exec();
}

void MessagePrompts::answerOpenQuestion() {
  // Clicking ends the running `exec`, so `ask` returns true exactly when Yes was its default; with
  // no open question this does nothing.
  if (open_ && open_->defaultButton()) open_->defaultButton()->click();
}

}  // namespace vr8

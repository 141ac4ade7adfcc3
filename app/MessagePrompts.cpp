#include "app/MessagePrompts.h"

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
  return QMessageBox::NoIcon;
}

QString titleOf(Prompts::Kind kind) {
  switch (kind) {
  case Prompts::Kind::Information: return QStringLiteral("Informacja");
  case Prompts::Kind::Confirmation: return QStringLiteral("Potwierdzenie");
  case Prompts::Kind::Warning: return QStringLiteral("Ostrzeżenie");
  case Prompts::Kind::Error: return QStringLiteral("Błąd");
  }
  return {};
}

// The device texts break lines with a carriage return alone.
QString shown(const QString &text) {
  return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

}  // namespace

bool MessagePrompts::ask(Kind kind, const QString &text, bool yesIsDefault) {
  QMessageBox box(iconOf(kind), titleOf(kind), shown(text), QMessageBox::Yes | QMessageBox::No,
                  owner_);
  box.setDefaultButton(yesIsDefault ? QMessageBox::Yes : QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  open_ = &box;
  const bool yes = box.exec() == QMessageBox::Yes;
  open_ = nullptr;
  return yes;
}

void MessagePrompts::tell(Kind kind, const QString &text) {
  QMessageBox box(iconOf(kind), titleOf(kind), shown(text), QMessageBox::Ok, owner_);
  box.exec();
}

void MessagePrompts::answerOpenQuestion() {
  if (open_ && open_->defaultButton()) open_->defaultButton()->click();
}

}  // namespace vr8

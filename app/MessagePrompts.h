#pragma once
#include "link/Prompts.h"

#include <QPointer>

class QMessageBox;
class QWidget;

namespace vr8 {

// The link's questions and messages as message boxes centred on the main window.
class MessagePrompts : public Prompts {
public:
  explicit MessagePrompts(QWidget *owner = nullptr) : owner_(owner) {}
  void setOwner(QWidget *owner) { owner_ = owner; }

  bool ask(Kind kind, const QString &text, bool yesIsDefault) override;
  void tell(Kind kind, const QString &text) override;
  // Presses the default button of the question on screen, if there is one.
  void answerOpenQuestion() override;

private:
  QPointer<QWidget> owner_;
  QPointer<QMessageBox> open_;
};

}  // namespace vr8

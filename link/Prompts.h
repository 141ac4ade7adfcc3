#pragma once
#include <QString>

namespace vr8 {

// The questions and messages that the device link raises: identity problems,
// "Zapisać wszystko?", the factory reset, waiting events, unsupported modules.
// The desktop program shows message boxes centred on the main window, the
// command-line tool answers from --yes/--no, the tests use a scripted double.
class Prompts {
public:
  enum class Kind { Information, Confirmation, Warning, Error };

  virtual ~Prompts() = default;

  // A Yes/No question; true for Yes. yesIsDefault names the default button
  // (the one Enter presses): No for the destructive questions.
  virtual bool ask(Kind kind, const QString &text, bool yesIsDefault) = 0;

  // A message with an OK button only.
  virtual void tell(Kind kind, const QString &text) = 0;

  // Answers the question that is open at this moment, if any, with its default
  // button. The module keeps reporting waiting events while its question is
  // open (the question's event loop keeps the link running); after the fourth
  // such report the link answers the question itself. Only a front end whose
  // questions run a nested event loop has anything to do here.
  virtual void answerOpenQuestion() {}
};

}  // namespace vr8

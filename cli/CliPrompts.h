#pragma once
#include "link/Prompts.h"

#include <optional>

namespace vr8::cli {

// Questions are answered by --yes or --no, otherwise by each question's
// default button; every question, answer and message goes to stderr so that
// a script's log shows what was decided.
class CliPrompts : public Prompts {
public:
  explicit CliPrompts(std::optional<bool> answer) : answer_(answer) {}

  bool ask(Kind kind, const QString &text, bool yesIsDefault) override;
  void tell(Kind kind, const QString &text) override;

private:
  std::optional<bool> answer_;
};

}  // namespace vr8::cli

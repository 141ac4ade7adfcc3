#pragma once
#include "binding/EditorPage.h"

namespace vr8 {

class FieldGridView;

// " Sterowanie SMS": the six SMS commands that arm, disarm, clear an alarm,
// block or unblock an input, or change a password.
class SmsControlPage : public EditorPage {
  Q_OBJECT
public:
  explicit SmsControlPage(PageServices &services, QWidget *parent = nullptr);
  FieldGridView *commands() const { return commands_; }

private:
  FieldGridView *commands_ = nullptr;
};

}  // namespace vr8

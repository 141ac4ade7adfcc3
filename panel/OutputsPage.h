#pragma once
#include "binding/EditorPage.h"

namespace vr8 {

// "Wyjścia": the alarm output OUT1 and the programmable outputs OUT2 and
// OUT3: times in units of 4 seconds, output types, polarity and options.
class OutputsPage : public EditorPage {
  Q_OBJECT
public:
  explicit OutputsPage(PageServices &services, QWidget *parent = nullptr);
};

}  // namespace vr8

#pragma once
#include "binding/EditorPage.h"

class QGroupBox;

namespace vr8 {

// "Zdalna aktualizacja": where and when the module fetches new firmware by
// itself, and the SMS texts it reports the outcome with. Module firmware
// below 2.00 has none of it: the page is then disabled and stores nothing.
class RemoteUpdatePage : public EditorPage {
  Q_OBJECT
public:
  explicit RemoteUpdatePage(PageServices &services, QWidget *parent = nullptr);

private:
  void showEnabledState();

  std::vector<QGroupBox *> groups_;
};

}  // namespace vr8

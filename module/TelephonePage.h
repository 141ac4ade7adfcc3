#pragma once
#include "binding/EditorPage.h"

namespace vr8 {

class FieldGridView;

// "Telefon GSM": the SIM card and SMS centre, GPRS access, the module's
// identifier and remote programming, the seven notification telephones with
// their "Potw.SMS" marks, the automatic restart, USSD and the CLIP reply.
class TelephonePage : public EditorPage {
  Q_OBJECT
public:
  explicit TelephonePage(PageServices &services, QWidget *parent = nullptr);

  FieldGridView *phones() const { return phones_; }

private:
  QWidget *buildGsm();
  QWidget *buildGprs();
  QWidget *buildIdentifier();
  QWidget *buildPhones();
  QWidget *buildRestart();

  FieldGridView *phones_ = nullptr;
};

}  // namespace vr8

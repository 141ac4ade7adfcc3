#pragma once
#include "binding/EditorPage.h"

#include <array>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vr8 {

class FieldSpinBox;
class SmsFormatGrid;

// "Stacje Monitorujące": for each of the two monitoring stations its
// reporting mode, SMS number, GPRS address, keys and ports; the GPRS
// protocol; and the two SMS format editors with their five token buttons.
// Module firmware below 2.00 keeps a second (advanced-mode) port per
// station: the page shows it, and captions the ports accordingly, when it
// loads.
class StationsPage : public EditorPage {
  Q_OBJECT
public:
  explicit StationsPage(PageServices &services, QWidget *parent = nullptr);

  // Chooses the layout by the module's firmware, then loads.
  void load() override;

  SmsFormatGrid *format(int station) const { return formats_[size_t(station - 1)]; }
  // The token buttons, in token order (identifier, event code, start/end,
  // partition, input/module/user).
  QPushButton *tokenButton(int index) const { return tokenButtons_[size_t(index)]; }
  // The format grid the token buttons act on; none until one took the focus.
  SmsFormatGrid *activeFormat() const { return active_; }

private:
  struct Station {
    QFormLayout *form = nullptr;
    QLabel *portCaption = nullptr;
    FieldSpinBox *advancedPort = nullptr;
    QLineEdit *address = nullptr;
  };
  QWidget *buildStation(int station, QWidget *modes, QWidget *phone, QWidget *address, QWidget *key,
                        QWidget *objectId, QWidget *gprsKey, QWidget *port, QWidget *advancedPort);
  QWidget *buildFormats();
  void chooseLayout();
  void updateTokenButtons();

  std::array<Station, 2> stations_{};
  std::array<SmsFormatGrid *, 2> formats_{};
  std::array<QPushButton *, 5> tokenButtons_{};
  SmsFormatGrid *active_ = nullptr;
};

}  // namespace vr8

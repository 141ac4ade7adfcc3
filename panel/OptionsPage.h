#pragma once
#include "binding/EditorPage.h"

class QCheckBox;
class QLineEdit;

namespace vr8 {

class FieldGridView;
class FieldTableModel;
class PasswordWidget;

// "Opcje": keypad, dialer and service options, the clock correction and the
// service password, the names of inputs and users with their passwords, and
// remote programming ("Downloading").
class OptionsPage : public EditorPage {
  Q_OBJECT
public:
  explicit OptionsPage(PageServices &services, QWidget *parent = nullptr);

  // Also clears "Pokaż hasła", as every showing of the page does.
  void load() override;

  FieldGridView *inputNames() const { return inputNames_; }
  FieldGridView *users() const { return users_; }
  QCheckBox *showPasswords() const { return showPasswords_; }

private:
  QWidget *buildKeypad();
  QWidget *buildDialer();
  QWidget *buildService();
  QWidget *buildNames();
  QWidget *buildDownloading();
  void showDerived();

  FieldGridView *inputNames_ = nullptr;
  FieldGridView *users_ = nullptr;
  QCheckBox *showPasswords_ = nullptr;
  QLineEdit *clockByte_ = nullptr;  // the correction's byte in hex, shown only
  PasswordWidget *servicePassword_ = nullptr;
  PasswordWidget *computerPassword_ = nullptr;
  PasswordWidget *panelPassword_ = nullptr;
};

}  // namespace vr8

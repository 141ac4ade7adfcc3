#pragma once
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace vr8 {

// A password shown as asterisks, with an eye button beside it that shows
// the characters while the mouse button is held on it. Read-only: the page
// fills it.
class PasswordWidget : public QWidget {
  Q_OBJECT
public:
  PasswordWidget(int maxLength, QWidget *parent = nullptr);
  void setText(const QString &text);
  QLineEdit *edit() const { return edit_; }
  QToolButton *eye() const { return eye_; }

private:
  QLineEdit *edit_;
  QToolButton *eye_;
};

}  // namespace vr8

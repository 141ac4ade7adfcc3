#pragma once
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace vr8 {

// A password shown as asterisks, with an eye button beside it that shows
// the characters while the mouse button is held on it. Read-only, filled by
// the page, unless it is made around an edit of the page's own.
class PasswordWidget : public QWidget {
  Q_OBJECT
public:
  PasswordWidget(int maxLength, QWidget *parent = nullptr);
  // Around an edit the page has made and bound (a station key): it stays
  // editable, shown as asterisks unless the eye button is held.
  explicit PasswordWidget(QLineEdit *edit, QWidget *parent = nullptr);
  void setText(const QString &text);
  QLineEdit *edit() const { return edit_; }
  QToolButton *eye() const { return eye_; }

private:
  void build();

  QLineEdit *edit_;
  QToolButton *eye_;
};

}  // namespace vr8

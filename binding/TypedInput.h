#pragma once
#include "images/Field.h"

#include <QSpinBox>
#include <QValidator>

class QLineEdit;

namespace vr8 {

// The input rule of a text control bound to a field, for what is typed and
// what is pasted alike:
// - the field's key filter acts on the characters being put in, never on the
//   text already in the control (a stored character that cannot be typed
//   does not block editing the rest of the text);
// - what is put in is cut so that the text never grows beyond the field's
//   width (a text the device holds longer still shows whole and may be
//   shortened);
// - control characters (a pasted line break) are dropped;
// - a number typed beyond the field's range becomes the nearest end of it;
// - an IPv4 address takes four octets of up to three digits.
// The filter compares each change with the text before it, so a text the
// program puts into the control must go through show().
class TypedTextFilter : public QValidator {
  Q_OBJECT
public:
  TypedTextFilter(const Field &field, QLineEdit *edit);
  // Puts `text` into the control as it is: unfiltered and uncut.
  void show(const QString &text);
  State validate(QString &input, int &pos) const override;

private:
  bool fits(const QString &text) const;
  QString clamped(const QString &text) const;

  const Field &field_;
  QLineEdit *edit_;
  mutable QString before_;  // the control's text before the change being checked
};

// Binds the filter to a line edit (or a grid cell's editor) for the field;
// the edit then shows texts through TypedTextFilter::show.
TypedTextFilter *FilterTyping(const Field &field, QLineEdit *edit);
// Shows a text in an edit made by FilterTyping (or any other edit).
void ShowTyped(QLineEdit *edit, const QString &text);

// A spin box of a field: a number typed beyond the range shows the nearest
// end of it at once (1500 into 0..1020 shows 1020); one below a positive
// minimum is raised to it when the box is left. `edited` is every change of
// the value made by the user (typing, pasting, the arrows, the wheel, the
// correction made on leaving the box), never one made by the program.
class FieldSpinBox : public QSpinBox {
  Q_OBJECT
public:
  explicit FieldSpinBox(QWidget *parent = nullptr);
  QValidator::State validate(QString &input, int &pos) const override;
  void stepBy(int steps) override;

Q_SIGNALS:
  void edited(int value);

protected:
  bool event(QEvent *event) override;

private:
  bool byUser_ = false;  // a user's key, click, wheel or leaving is being handled
};

}  // namespace vr8

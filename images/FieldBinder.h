#pragma once
#include "images/Field.h"
#include "images/PageServices.h"

#include <QObject>
#include <QSpinBox>
#include <QStringList>
#include <QValidator>

#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace vr8 {

class FieldTableModel;

// Paints a control in the changed colour, or back in its usual colours.
// Check boxes, radio groups and option panels have the window (button face)
// as background; edits, spin boxes and combo boxes their base.
void PaintChanged(QWidget *control, bool changed);
// Whether a control is painted in the changed colour.
bool IsPaintedChanged(const QWidget *control);
// A field's input mask as a control takes it: with "_" for an empty place
// unless the mask names its own (after a ";").
QString MaskWithBlank(const QString &mask);

// The key filter of a text control: drops what the field does not let
// through (upper-casing where it says so) and what would make the text
// longer than the field takes. A validator applies to typing and pasting
// only, never to the text a page sets, so a stored text always shows whole.
class KeyFilterValidator : public QValidator {
public:
  KeyFilterValidator(const Field &field, QObject *parent);
  State validate(QString &input, int &pos) const override;

private:
  const Field &field_;
};

// A spin box that tells a user's change (typing, an arrow, a key, the
// wheel) from one made by the program: only `edited` is a user edit.
class FieldSpinBox : public QSpinBox {
  Q_OBJECT
public:
  using QSpinBox::QSpinBox;
  void stepBy(int steps) override;

Q_SIGNALS:
  void edited(int value);

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  bool inKey_ = false;
};

// One page's bindings of controls to fields, and the rules every control
// follows:
// - show: each control shows its field as decoded from the image; showing
//   never stores (change signals are blocked);
// - store: a user edit (clicked, activated, textEdited, a spin) stores at
//   once through PageServices; a refused value changes nothing, the control
//   shows what is stored again and the status bar says why;
// - refresh: after any store the whole page shows the images again, since
//   one store can change other fields; the control being typed into keeps
//   its text until it loses the focus;
// - colour: a control whose field differs from its baseline is painted in
//   the changed colour;
// - enable: a control is enabled while its field takes typed values.
class FieldBinder : public QObject {
  Q_OBJECT
public:
  FieldBinder(PageServices &services, QWidget *page);

  // Each binds the control to the field of `key` and shows it. `colour` is
  // the widget painted for the control when it is not the control itself
  // (the panel that frames a check box's label, a radio group's box).
  QCheckBox *bind(const QString &key, QCheckBox *box, QWidget *colour = nullptr);
  QComboBox *bind(const QString &key, QComboBox *box);
  FieldSpinBox *bind(const QString &key, FieldSpinBox *box);
  QLineEdit *bind(const QString &key, QLineEdit *edit);
  // A radio group: the buttons in item order, and the box that frames them.
  void bind(const QString &key, const std::vector<QAbstractButton *> &buttons, QWidget *box);
  // A grid on the page: it is refreshed with the page.
  void bind(FieldTableModel *grid);
  // A control of the page's own making (the SMS format editor): `show` sets
  // it from the image; its edits go through storeEdit.
  void bind(const QString &key, QWidget *control, std::function<void()> show);

  // Loading the page: every control shows its field; then the fields that
  // store on loading are stored as shown, in binding order (which is how
  // the page normalises what its controls cannot show), the grids' after
  // the controls'; then a refresh.
  // A device whose image and baseline are both still blank (never read nor
  // loaded) is left blank, so that showing a page creates no edits.
  void load();
  // Every control shows its field and takes its colour and enabled state.
  void refresh();
  // Runs after the page is refreshed, for what the page shows besides its
  // bound controls (labels built from names, a value shown twice).
  void setExtraRefresh(std::function<void()> refresh) { extraRefresh_ = std::move(refresh); }

  // Stores a value for a field of this page as a user edit would, then
  // refreshes the page. For controls that are not plain bindings (a grid
  // cell toggled by a key). Returns whether it was stored.
  bool storeEdit(const Field &field, const QString &value);
  // Flips a field shown as "1" or "0" (a bit, a qualifier) as a user edit.
  bool toggle(const Field &field);

  // The keys of the bound controls, in binding order (grids included).
  QStringList boundKeys() const;
  PageServices &services() { return services_; }

Q_SIGNALS:
  // A user edit was stored.
  void stored(const QString &key);

private:
  struct Binding {
    const Field *field;
    QWidget *control;
    QWidget *colour;
    std::function<void()> show;  // sets the control from the image
  };
  Binding &add(const QString &key, QWidget *control, QWidget *colour);
  void userEdit(const Binding &binding, const QString &value);
  void showQuietly(const Binding &binding);
  void paint(const Binding &binding);

  PageServices &services_;
  std::vector<Binding> bindings_;
  std::vector<FieldTableModel *> grids_;
  std::function<void()> extraRefresh_;
  QWidget *editing_ = nullptr;  // the control being typed into
};

// The field of `key`; a missing key is a programming error and stops the program.
const Field &RequireField(const QString &key);

}  // namespace vr8

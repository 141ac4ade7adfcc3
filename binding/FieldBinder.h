#pragma once
#include "images/Field.h"
#include "binding/PageServices.h"
#include "binding/TypedInput.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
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

// One page's bindings of controls to fields, and the rules every control
// follows:
// - show: each control shows its field as decoded from the image; showing
//   never stores (change signals are blocked);
// - store: a user edit (clicked, activated, textEdited, a spin) stores at
//   once through PageServices; a refused click or choice changes nothing,
//   the control shows what is stored again and the status bar says why;
// - typing: what is typed into a text, a spin box or a grid cell goes
//   through the input rule (TypedInput.h) and is stored at every change;
//   the edit ends when the control is left (or Enter). When the codec
//   refuses the text the edit ends with, the images go back to what they
//   held before the edit began (no prefix of it stays stored), the control
//   shows what is stored and the status bar says why;
// - refresh: after any store the whole page shows the images again, since
//   one store can change other fields; the control being typed into keeps
//   its text until the edit ends;
// - colour: a control whose field differs from its baseline is painted in
//   the changed colour;
// - enable: a control is enabled while its field takes typed values.
class FieldBinder : public QObject {
  Q_OBJECT
public:
  FieldBinder(PageServices &services, QWidget *page);
  // The grids' editors may close after the bindings are gone: they then store nothing.
  ~FieldBinder() override;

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
  // A change of a typed control's text: stored at once, the edit goes on
  // until endTyping for that control. `control` is the widget typed into
  // (a grid cell's editor for a cell).
  void typed(const Field &field, QObject *control, const QString &value);
  // The typed edit of `control` ends: a refused last text takes the images
  // back to before the edit and says why. Nothing when it has no edit.
  void endTyping(QObject *control);
  // Ends whatever typed edit is open (before a write or a save reads the images).
  void endTyping() {
    if (typing_) endTyping(typing_->control);
  }

  // The keys of the bound controls, in binding order (grids included).
  QStringList boundKeys() const;
  // The control bound to `key` (the first, for a key bound twice); none for
  // a key of a grid or one not bound here.
  QWidget *control(const QString &key) const;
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

  // A typed edit: the images before it began, and why its last text was
  // refused (empty while the last text was stored).
  struct TypedEdit {
    QObject *control;
    const Field *field;
    EditSnapshot before;
    QString refusal;
  };
  // Ends the typed edit when the control loses the focus or takes Enter.
  void watchTyping(QWidget *control);
  bool eventFilter(QObject *watched, QEvent *event) override;

  PageServices &services_;
  std::vector<Binding> bindings_;
  std::vector<FieldTableModel *> grids_;
  std::function<void()> extraRefresh_;
  std::optional<TypedEdit> typing_;  // the control being typed into keeps its text
};

// The field of `key`; a missing key is a programming error and stops the program.
const Field &RequireField(const QString &key);

}  // namespace vr8

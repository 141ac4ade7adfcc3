#pragma once
#include "binding/FieldBinder.h"
#include "binding/PageServices.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace vr8 {

class FieldGridView;
class FieldTableModel;

// An editor page: a layout and its bindings. Loading shows every control and
// runs the page's store-on-load; refreshing shows the images again. Both
// are the binder's; a page adds only what is its own.
class EditorPage : public QWidget {
  Q_OBJECT
public:
  explicit EditorPage(PageServices &services, QWidget *parent = nullptr);
  // The bindings go first: a control losing the focus while the page is
  // taken down must not refresh a page that is half gone.
  ~EditorPage() override;

  virtual void load() { binder_->load(); }
  virtual void refresh() { binder_->refresh(); }
  FieldBinder &binder() { return *binder_; }

protected:
  // Bound controls made from their field: caption, items, range, filter.
  // `name` is the control's objectName (its short form name).
  QCheckBox *checkBox(const QString &key, const char *name, QWidget *colour = nullptr);
  FieldSpinBox *spinBox(const QString &key, const char *name, const QString &unit = {});
  QComboBox *comboBox(const QString &key, const char *name);
  QLineEdit *lineEdit(const QString &key, const char *name);
  // A group box of radio buttons, one per item, in `columns` columns.
  QGroupBox *radioGroup(const QString &key, const char *name, int columns);
  // A grid bound to the page: refreshed with it, stored through it.
  FieldGridView *grid(FieldTableModel *model, const char *name);
  // The page's heading, in bold above its controls.
  QLabel *heading(const QString &text);
  // Adds "caption  control" to a form, the caption from the field.
  void addRow(QFormLayout *form, const QString &key, QWidget *control);

  PageServices &services_;
  FieldBinder *binder_;
};

}  // namespace vr8

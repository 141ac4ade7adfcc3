/*
 * Builds the controls of an editor page from their fields and binds each one through a FieldBinder
 * that the page creates and deletes. Each factory creates the widget with the page as parent, sets
 * its objectName and hands it to the binder. For single controls, the binder shows the field's
 * current value at once. The caller then places the returned control in its layout.
 */
#include "binding/EditorPage.h"

#include "binding/FieldGrid.h"
#include "images/ShownTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace vr8 {

// The binder is deleted in the body, before the QWidget base deletes the child controls. Deleting
// it also removes it from the page's children, so Qt does not delete it a second time.
EditorPage::~EditorPage() { delete binder_; }

EditorPage::EditorPage(PageServices &services, QWidget *parent)
    : QWidget(parent), services_(services), binder_(new FieldBinder(services, this)) {}

QCheckBox *EditorPage::checkBox(const QString &key, const char *name, QWidget *colour) {
  // The caption comes from the field, and bind returns this same box.
  auto *box = new QCheckBox(ShownText(RequireField(key).caption), this);
  box->setObjectName(QLatin1String(name));
  return binder_->bind(key, box, colour);
}

FieldSpinBox *EditorPage::spinBox(const QString &key, const char *name, const QString &unit) {
  auto *box = new FieldSpinBox(this);
  box->setObjectName(QLatin1String(name));
  // The unit follows the number after a space.
  if (!unit.isEmpty()) box->setSuffix(u' ' + ShownText(unit));
  binder_->bind(key, box);
  box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // as wide as its range needs
  return box;
}

QComboBox *EditorPage::comboBox(const QString &key, const char *name) {
  auto *box = new QComboBox(this);
  box->setObjectName(QLatin1String(name));
  binder_->bind(key, box);
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);  // as wide as its longest item
  return box;
}

QLineEdit *EditorPage::lineEdit(const QString &key, const char *name) {
  auto *edit = new QLineEdit(this);
  edit->setObjectName(QLatin1String(name));
  return binder_->bind(key, edit);
}

QGroupBox *EditorPage::radioGroup(const QString &key, const char *name, int columns) {
  const Field &f = RequireField(key);
  auto *box = new QGroupBox(ShownText(f.caption), this);
  box->setObjectName(QLatin1String(name));
  auto *layout = new QGridLayout(box);
  std::vector<QAbstractButton *> buttons;
  for (int i = 0; i < f.items.size(); ++i) {
    auto *button = new QRadioButton(ShownText(f.items[i]), box);
    // Button i goes to row i / columns, column i % columns: with 5 items in 2 columns, item 4 sits
    // at row 2, column 0. The binder stores a clicked button's index, so the order of the items is
    // the order of the stored values.
    button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
    layout->addWidget(button, i / columns, i % columns);
    buttons.push_back(button);
  }
  // The group box is both the bound control and the widget that is coloured when the value
  // differs.
  binder_->bind(key, buttons, box);
  return box;
}

FieldGridView *EditorPage::grid(FieldTableModel *model, const char *name) {
  auto *view = new FieldGridView(model, this);
  view->setObjectName(QLatin1String(name));
  // Binding gives the model its store and typing callbacks, and puts it among the grids that
  // refresh with the page.
  binder_->bind(model);
  return view;
}

QLabel *EditorPage::heading(const QString &text) {
  auto *label = new QLabel(ShownText(text), this);
  label->setObjectName(QStringLiteral("pageHeading"));
  QFont font = label->font();
  font.setBold(true);
  // The heading is 1.2 times the default size: 9 pt becomes 10.8 pt.
  font.setPointSizeF(font.pointSizeF() * 1.2);
  label->setFont(font);
  return label;
}

void EditorPage::addRow(QFormLayout *form, const QString &key, QWidget *control) {
  // RequireField stops the program on a key missing from the memory maps, so a mistyped key fails
  // as soon as the page is built.
  form->addRow(ShownText(RequireField(key).caption), control);
}

}  // namespace vr8

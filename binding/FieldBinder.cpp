#include "binding/FieldBinder.h"

#include "binding/ControlHints.h"
#include "images/ShownTexts.h"
#include "images/Accessors.h"
#include "binding/FieldGrid.h"
#include "images/WriteSafety.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>

namespace vr8 {

namespace {

constexpr char kChangedProperty[] = "vr8Changed";
// Masked edits show an empty place as this character; the codecs read a blank.
constexpr QChar kMaskBlank = u'_';

bool paintsWindow(const QWidget *control) {
  return qobject_cast<const QLineEdit *>(control) == nullptr &&
         qobject_cast<const QAbstractSpinBox *>(control) == nullptr &&
         qobject_cast<const QComboBox *>(control) == nullptr;
}

QString lineEditValue(const QLineEdit *edit) {
  if (edit->inputMask().isEmpty()) return edit->text();
  QString text = edit->displayText();
  text.replace(kMaskBlank, u' ');
  return text;
}

}  // namespace

QString MaskWithBlank(const QString &mask) {
  return mask.contains(u';') ? mask : mask + u';' + kMaskBlank;
}

void PaintChanged(QWidget *control, bool changed) {
  if (!control) return;
  const QVariant was = control->property(kChangedProperty);
  if (was.isValid() && was.toBool() == changed) return;
  control->setProperty(kChangedProperty, changed);
  if (!changed) {
    // Back to the colours the control had before it was marked.
    control->setAutoFillBackground(false);
    control->setPalette(QPalette());
    return;
  }
  QPalette palette = control->palette();
  const QColor mark{QRgb(kChangedColourRgb)};
  palette.setColor(paintsWindow(control) ? QPalette::Window : QPalette::Base, mark);
  palette.setColor(QPalette::Button, mark);
  control->setAutoFillBackground(paintsWindow(control));
  control->setPalette(palette);
}

bool IsPaintedChanged(const QWidget *control) {
  return control && control->property(kChangedProperty).toBool();
}

const Field &RequireField(const QString &key) {
  const Field *f = FindField(key);
  if (!f) qFatal("no field \"%s\" in the memory maps", qPrintable(key));
  return *f;
}

FieldBinder::FieldBinder(PageServices &services, QWidget *page) : QObject(page), services_(services) {
  setObjectName(QStringLiteral("fieldBinder"));
}

FieldBinder::~FieldBinder() {
  for (FieldTableModel *grid : grids_) {
    grid->storeEdit = nullptr;
    grid->typeEdit = nullptr;
    grid->endTyping = nullptr;
  }
}

FieldBinder::Binding &FieldBinder::add(const QString &key, QWidget *control, QWidget *colour) {
  const Field &f = RequireField(key);
  // A screen reader names the control as the page does.
  if (control->accessibleName().isEmpty()) control->setAccessibleName(PlainCaption(ShownText(f.caption)));
  if (const QString hint = FieldHint(f); !hint.isEmpty()) control->setToolTip(ShownText(hint));
  return bindings_.emplace_back(Binding{&f, control, colour ? colour : control, {}});
}

QCheckBox *FieldBinder::bind(const QString &key, QCheckBox *box, QWidget *colour) {
  Binding &b = add(key, box, colour);
  const Field *f = b.field;
  b.show = [this, f, box] { box->setChecked(ShowField(services_.model, *f) == u"1"); };
  connect(box, &QCheckBox::clicked, this, [this, i = bindings_.size() - 1](bool checked) {
    userEdit(bindings_[i], checked ? QStringLiteral("1") : QStringLiteral("0"));
  });
  showQuietly(bindings_.back());
  return box;
}

QComboBox *FieldBinder::bind(const QString &key, QComboBox *box) {
  Binding &b = add(key, box, nullptr);
  const Field *f = b.field;
  if (box->count() == 0) box->addItems(ShownTexts(f->items));
  b.show = [this, f, box] { box->setCurrentIndex(ShowField(services_.model, *f).toInt()); };
  connect(box, &QComboBox::activated, this,
          [this, i = bindings_.size() - 1](int index) { userEdit(bindings_[i], QString::number(index)); });
  showQuietly(bindings_.back());
  return box;
}

FieldSpinBox *FieldBinder::bind(const QString &key, FieldSpinBox *box) {
  Binding &b = add(key, box, nullptr);
  const Field *f = b.field;
  box->setRange(f->min, f->max);
  box->setSingleStep(f->step);
  b.show = [this, f, box] { box->setValue(ShowField(services_.model, *f).toInt()); };
  connect(box, &FieldSpinBox::edited, this,
          [this, f, box](int value) { typed(*f, box, QString::number(value)); });
  // Leaving the box shows the value as stored (a time rounded to 4 s).
  watchTyping(box);
  showQuietly(bindings_.back());
  return box;
}

QLineEdit *FieldBinder::bind(const QString &key, QLineEdit *edit) {
  Binding &b = add(key, edit, nullptr);
  const Field *f = b.field;
  if (!f->mask.isEmpty())
    edit->setInputMask(MaskWithBlank(ShownMask(*f)));
  else
    FilterTyping(*f, edit);
  b.show = [this, f, edit] { ShowTyped(edit, ShownValue(*f, EditText(*f, ShowField(services_.model, *f)))); };
  connect(edit, &QLineEdit::textEdited, this,
          [this, f, edit] { typed(*f, edit, StoredValue(*f, lineEditValue(edit))); });
  // Leaving the edit shows the value as stored (a test period in its form).
  watchTyping(edit);
  showQuietly(bindings_.back());
  return edit;
}

void FieldBinder::bind(const QString &key, const std::vector<QAbstractButton *> &buttons, QWidget *box) {
  Binding &b = add(key, box, box);
  const Field *f = b.field;
  b.show = [this, f, buttons] {
    const int index = ShowField(services_.model, *f).toInt();
    for (size_t k = 0; k < buttons.size(); ++k) buttons[k]->setChecked(int(k) == index);
  };
  const size_t i = bindings_.size() - 1;
  for (size_t k = 0; k < buttons.size(); ++k) {
    buttons[k]->setAutoExclusive(true);
    connect(buttons[k], &QAbstractButton::clicked, this,
            [this, i, k] { userEdit(bindings_[i], QString::number(k)); });
  }
  showQuietly(bindings_.back());
}

void FieldBinder::bind(const QString &key, QWidget *control, std::function<void()> show) {
  add(key, control, nullptr).show = std::move(show);
  showQuietly(bindings_.back());
}

void FieldBinder::showQuietly(const Binding &binding) {
  QSignalBlocker block(binding.control);
  binding.show();
}

void FieldBinder::bind(FieldTableModel *grid) {
  grids_.push_back(grid);
  grid->storeEdit = [this](const Field &f, const QString &value) { return storeEdit(f, value); };
  grid->typeEdit = [this](const Field &f, QObject *editor, const QString &value) { typed(f, editor, value); };
  grid->endTyping = [this](QObject *editor) { endTyping(editor); };
}

void FieldBinder::watchTyping(QWidget *control) {
  if (auto *edit = qobject_cast<QLineEdit *>(control)) {
    // Leaving the edit ends its edit whether or not its text is complete (a
    // masked edit half typed sends no editingFinished).
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::returnPressed, this, [this, edit] { endTyping(edit); });
  } else if (auto *box = qobject_cast<QAbstractSpinBox *>(control)) {
    // Sent on leaving and on Enter, after the box has taken its final value.
    connect(box, &QAbstractSpinBox::editingFinished, this, [this, box] { endTyping(box); });
  }
}

bool FieldBinder::eventFilter(QObject *watched, QEvent *event) {
  // Another window or a context menu (its Paste) taking the focus is no
  // leaving: the typing goes on when the focus comes back.
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) endTyping(watched);
  }
  return QObject::eventFilter(watched, event);
}

void FieldBinder::typed(const Field &field, QObject *control, const QString &value) {
  // The control typed into before did not see its leaving: its edit ends
  // now, without showing the images over what is being typed here.
  if (typing_ && typing_->control != control) closeTyping();
  if (!typing_) {
    DeviceModel &m = services_.model;
    typing_ = TypedEdit{control, &field, EditSnapshot{m.PanelImage, m.ModuleImage, field.caption, field.key}, {}};
  }
  typing_->refusal = services_.storeTyped(field, value);
  refresh();
  if (typing_->refusal.isEmpty()) Q_EMIT stored(field.key);
}

void FieldBinder::endTyping(QObject *control) {
  if (!typing_ || typing_->control != control) {
    if (qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QLineEdit *>(control)) refresh();
    return;
  }
  closeTyping();
  refresh();
}

void FieldBinder::closeTyping() {
  const TypedEdit edit = *std::exchange(typing_, std::nullopt);
  if (edit.refusal.isEmpty()) return;
  services_.revert(edit.before);
  services_.say(RefusalForPage(*edit.field, edit.refusal));
  Q_EMIT stored(edit.field->key);
}

void FieldBinder::userEdit(const Binding &binding, const QString &value) {
  // Refused: the control shows again what the image holds.
  if (!services_.store(*binding.field, value)) showQuietly(binding);
  refresh();
  Q_EMIT stored(binding.field->key);
}

bool FieldBinder::storeEdit(const Field &field, const QString &value) {
  const bool done = services_.store(field, value);
  refresh();
  if (done) Q_EMIT stored(field.key);
  return done;
}

bool FieldBinder::toggle(const Field &field) {
  const bool set = ShowField(services_.model, field) == u"1";
  return storeEdit(field, set ? QStringLiteral("0") : QStringLiteral("1"));
}

void FieldBinder::paint(const Binding &binding) {
  PaintChanged(binding.colour, FieldDiffers(services_.model, *binding.field));
  binding.control->setEnabled(FieldEditable(services_.model, *binding.field) ||
                              binding.field->editable == Editable::ShowOnly);
}

void FieldBinder::load() {
  for (const Binding &b : bindings_) showQuietly(b);
  // A device never read nor loaded has blank images; normalising what the
  // page shows would turn them into edits that a Write would send. Some
  // stores write the other device too (the panel identifier), so a blank
  // device is put back whichever field wrote it.
  DeviceModel &m = services_.model;
  const bool panelBlank = DeviceMemoryBlank(m, Device::Panel);
  const bool moduleBlank = DeviceMemoryBlank(m, Device::Module);
  const auto loadField = [&](const Field &f) {
    if (!(f.device == Device::Panel ? panelBlank : moduleBlank)) LoadField(m, f);
  };
  for (const Binding &b : bindings_) loadField(*b.field);
  // A grid cell that stores on loading (the SMS events' qualifier) is
  // normalised here, never while it is drawn.
  for (const FieldTableModel *grid : grids_)
    for (const QString &key : grid->keys()) loadField(RequireField(key));
  if (panelBlank) m.PanelImage = m.PanelBaseline;
  if (moduleBlank) m.ModuleImage = m.ModuleBaseline;
  refresh();
}

void FieldBinder::refresh() {
  const QObject *editing = typing_ ? typing_->control : nullptr;
  for (const Binding &b : bindings_) {
    if (b.control != editing) showQuietly(b);
    paint(b);
  }
  for (FieldTableModel *grid : grids_) grid->refresh();
  if (extraRefresh_) extraRefresh_();
}

QWidget *FieldBinder::control(const QString &key) const {
  for (const Binding &b : bindings_)
    if (b.field->key == key) return b.control;
  return nullptr;
}

QStringList FieldBinder::boundKeys() const {
  QStringList keys;
  for (const Binding &b : bindings_) keys << b.field->key;
  for (const FieldTableModel *grid : grids_) keys << grid->keys();
  return keys;
}

}  // namespace vr8

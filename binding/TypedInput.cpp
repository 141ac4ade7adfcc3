#include "binding/TypedInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace vr8 {

namespace {

constexpr int kIpOctets = 4;
constexpr int kIpOctetDigits = 3;

// Four octets of up to three digits, some still being typed.
bool fitsIpAddress(const QString &text) {
  const QStringList octets = text.split(u'.');
  return octets.size() <= kIpOctets &&
         std::all_of(octets.begin(), octets.end(), [](const QString &o) { return o.size() <= kIpOctetDigits; });
}

// A field whose text is a number within min..max.
bool isNumberText(const Field &field) { return field.keys == KeyFilter::Digits && field.max > field.min; }

}  // namespace

TypedTextFilter::TypedTextFilter(const Field &field, QLineEdit *edit)
    : QValidator(edit), field_(field), edit_(edit), before_(edit->text()) {}

void TypedTextFilter::show(const QString &text) {
  before_ = text;
  edit_->setText(text);
}

bool TypedTextFilter::fits(const QString &text) const {
  if (field_.maxLength > 0 && text.size() > field_.maxLength) return false;
  return field_.keys != KeyFilter::IpAddress || fitsIpAddress(text);
}

QString TypedTextFilter::clamped(const QString &text) const {
  if (!isNumberText(field_)) return text;
  const QString digits = text.trimmed();
  bool ok = false;
  const qlonglong value = digits.toLongLong(&ok);
  if (!ok || value <= field_.max) return text;
  return QString::number(field_.max);
}

QValidator::State TypedTextFilter::validate(QString &input, int &pos) const {
  // The text after the cursor is what was there before the change; the text
  // before the cursor is the old text up to where the two part, then what was
  // put in (typed, pasted, or nothing for a deletion).
  pos = std::clamp(pos, 0, int(input.size()));
  int tail = int(input.size()) - pos;
  if (tail > before_.size() || !before_.endsWith(QStringView(input).right(tail))) tail = 0;
  const int headLimit = std::min<int>(pos, int(before_.size()) - tail);
  int head = 0;
  while (head < headLimit && input[head] == before_[head]) ++head;
  const QString inserted = input.mid(head, int(input.size()) - tail - head);
  const QString before = input.left(head), after = input.right(tail);

  QString kept;
  for (const QChar typed : inserted) {
    if (typed.unicode() < 32) continue;  // a pasted line break or tab
    const auto passed = FilterKey(field_, typed);
    if (!passed || !fits(before + kept + *passed + after)) continue;
    kept += *passed;
  }
  input = before + kept + after;
  pos = int(before.size() + kept.size());
  if (const QString bounded = clamped(input); bounded != input) {
    input = bounded;
    pos = int(input.size());
  }
  before_ = input;
  return Acceptable;
}

void FinishTyping() {
  QWidget *focus = QApplication::focusWidget();
  if (!focus) return;
  // A grid cell's editor closes on leaving it: the focus goes back to its grid.
  QWidget *back = focus;
  for (QWidget *w = focus->parentWidget(); w; w = w->parentWidget())
    if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
      back = view;
      break;
    }
  // Leaving is handled at once (a cell's editor commits and closes on the
  // spot); nothing queued is run here, as this runs inside a command.
  focus->clearFocus();
  if (back->isVisible()) back->setFocus(Qt::OtherFocusReason);
}

TypedTextFilter *FilterTyping(const Field &field, QLineEdit *edit) {
  auto *filter = new TypedTextFilter(field, edit);
  edit->setValidator(filter);
  return filter;
}

void ShowTyped(QLineEdit *edit, const QString &text) {
  // The filter is the edit's child (FilterTyping).
  if (auto *filter = edit->findChild<TypedTextFilter *>(QString(), Qt::FindDirectChildrenOnly))
    filter->show(text);
  else
    edit->setText(text);
}

FieldSpinBox::FieldSpinBox(QWidget *parent) : QSpinBox(parent) {
  // A number below the range is raised to its minimum when the box is left
  // (typing on may still make it fit: 3 on the way to 30).
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
  connect(this, &QSpinBox::valueChanged, this, [this](int value) {
    if (byUser_) Q_EMIT edited(value);
  });
}

bool FieldSpinBox::event(QEvent *event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::FocusOut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:  // its Paste
    case QEvent::MouseButtonPress: {
      const bool was = std::exchange(byUser_, true);
      const bool handled = QSpinBox::event(event);
      byUser_ = was;
      return handled;
    }
    default: return QSpinBox::event(event);
  }
}

void FieldSpinBox::stepBy(int steps) {
  // Also from the arrow buttons' repeat timer.
  const bool was = std::exchange(byUser_, true);
  QSpinBox::stepBy(steps);
  byUser_ = was;
}

QValidator::State FieldSpinBox::validate(QString &input, int &pos) const {
  QString number = input;
  if (number.startsWith(prefix())) number.remove(0, prefix().size());
  if (!suffix().isEmpty() && number.endsWith(suffix())) number.chop(suffix().size());
  bool ok = false;
  const qlonglong value = number.trimmed().toLongLong(&ok);
  // Beyond the maximum, or below a negative minimum, more digits would only
  // go further out: the nearest end is what the installer gets.
  if (ok && (value > maximum() || (value < minimum() && value < 0))) {
    input = prefix() + QString::number(value > maximum() ? maximum() : minimum()) + suffix();
    pos = int(input.size() - suffix().size());
    return QValidator::Acceptable;
  }
  return QSpinBox::validate(input, pos);
}

}  // namespace vr8

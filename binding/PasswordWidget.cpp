/*
 * Builds a password field: a line edit in password echo with a painted eye button to its right.
 * Holding the button switches the edit to normal echo, and releasing it switches back. The widget
 * either makes its own read-only edit with a length limit or reparents an edit made elsewhere;
 * both ways end in build().
 */
#include "binding/PasswordWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace vr8 {

namespace {
QIcon eyeIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  QPainterPath lid;
  lid.moveTo(1, 8);
  // The lid is two quadratic curves between (1,8) and (15,8), one bent toward the control point
  // above and one toward the point below, closing an eye shape.
  lid.quadTo(8, 1, 15, 8);
  lid.quadTo(8, 15, 1, 8);
  p.drawPath(lid);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
  return QIcon(pixmap);
}
}  // namespace

PasswordWidget::PasswordWidget(int maxLength, QWidget *parent)
    : QWidget(parent), edit_(new QLineEdit(this)), eye_(new QToolButton(this)) {
  edit_->setReadOnly(true);
  edit_->setMaxLength(maxLength);
  build();
}

PasswordWidget::PasswordWidget(QLineEdit *edit, QWidget *parent)
    : QWidget(parent), edit_(edit), eye_(new QToolButton(this)) {
  edit_->setParent(this);
  build();
}

void PasswordWidget::build() {
  edit_->setEchoMode(QLineEdit::Password);
  eye_->setIcon(eyeIcon());
  eye_->setToolTip(QCoreApplication::translate("PasswordWidget", "Przytrzymaj, aby pokazać"));
  // edit_ is the connection context, so the echo toggles are disconnected once the edit is
  // destroyed.
  connect(eye_, &QToolButton::pressed, edit_, [this] { edit_->setEchoMode(QLineEdit::Normal); });
  connect(eye_, &QToolButton::released, edit_, [this] { edit_->setEchoMode(QLineEdit::Password); });
  auto *row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  row->addWidget(edit_, 1);
  row->addWidget(eye_);
}

void PasswordWidget::setText(const QString &text) { edit_->setText(text); }

}  // namespace vr8

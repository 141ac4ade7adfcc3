/*
 * A sunken frame with a zero-margin vertical layout. It first holds a bold placeholder label
 * coloured by showState, with an optional gauge below it. setStrip swaps the label for the real
 * strip in the same layout position and clears placeholder_. After that, showState does nothing
 * and text returns an empty string.
 */
#include "app/StatusStripSlot.h"

#include "events/StatusColours.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vr8 {

StatusStripSlot::StatusStripSlot(const QString &objectName, const QString &disconnectedText,
                                 bool withGauge, QWidget *parent)
    : QFrame(parent), layout_(new QVBoxLayout(this)) {
  setObjectName(objectName);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);

  placeholder_ = new QLabel(disconnectedText, this);
  placeholder_->setObjectName(QStringLiteral("stripText"));
  placeholder_->setContentsMargins(8, 0, 8, 0);
  placeholder_->setMinimumHeight(kHeight);
  placeholder_->setAutoFillBackground(true);
  // placeholder_ is already assigned, so the idle colours apply here; the bold font follows.
  showState(disconnectedText, kStripIdleRgb, kStripIdleTextRgb);
  QFont bold = placeholder_->font();
  bold.setBold(true);
  placeholder_->setFont(bold);
  strip_ = placeholder_;
  layout_->addWidget(placeholder_);

  if (withGauge) {
    gauge_ = new QProgressBar(this);
    gauge_->setObjectName(QStringLiteral("G1"));
    gauge_->setTextVisible(false);
    gauge_->setFixedHeight(kGaugeHeight);
    gauge_->setRange(0, 1);  // never 0..0: that range animates as "busy"
    gauge_->setValue(0);
    layout_->addWidget(gauge_);
  }
}

void StatusStripSlot::setStrip(QWidget *strip) {
  // The new strip takes the old one's layout position, above the gauge.
  layout_->replaceWidget(strip_, strip);
  // Deletion is deferred to the event loop; a later call replaces whatever strip is current.
  strip_->deleteLater();
  strip_ = strip;
  placeholder_ = nullptr;
}

void StatusStripSlot::showState(const QString &text, quint32 colour, quint32 textColour) {
  // Once a real strip is installed there is no placeholder, so status reports are ignored.
  if (!placeholder_) return;
  placeholder_->setText(text);
  QPalette palette = placeholder_->palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(colour));
  palette.setColor(QPalette::WindowText, QColor::fromRgb(textColour));
  placeholder_->setPalette(palette);
}

QString StatusStripSlot::text() const { return placeholder_ ? placeholder_->text() : QString(); }

}  // namespace vr8

/*
 * Builds and feeds the panel and module status strips. StatusStripBase lays out a column whose top
 * is a coloured band of fixed height. The band holds bold device text on the left, then the
 * warning icon, then whatever labels and icons the derived strip appends. The module strip adds
 * its progress gauge under the band. Each strip connects to LinkSequencer signals, decodes every
 * report with DecodeModuleStatus or DecodePanelStatus, and applies the view's text, colours and
 * visibility. Both constructors show an empty report, so a new strip starts as "not connected".
 */
#include "events/StatusStripWidget.h"

#include "events/ModuleStatus.h"
#include "events/PanelStatus.h"
#include "link/LinkSequencer.h"
#include "link/ModuleIdentity.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QVBoxLayout>

namespace vr8 {
namespace {

constexpr int kIconSize = 20;
constexpr int kMargin = 6;

// The band fills its own background, so its Window colour is what paints it. Child widgets inherit
// WindowText from this palette as their ink. QColor(QRgb) treats the colour as opaque.
void SetColours(QWidget &widget, quint32 background, quint32 text) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, QColor(QRgb(background)));
  palette.setColor(QPalette::WindowText, QColor(QRgb(text)));
  widget.setPalette(palette);
}

// A yellow triangle inset 1 pixel inside the box. The exclamation stroke runs from 38% to 66% of
// the height, with its dot at 80%.
void PaintWarning(QPainter &p, const QRectF &box) {
  QPainterPath triangle;
  triangle.moveTo(box.center().x(), box.top() + 1);
  triangle.lineTo(box.right() - 1, box.bottom() - 1);
  triangle.lineTo(box.left() + 1, box.bottom() - 1);
  triangle.closeSubpath();
  p.setPen(QPen(Qt::black, 1.2));
  p.setBrush(QColor(0xFF, 0xD8, 0x00));
  p.drawPath(triangle);
  const qreal x = box.center().x();
  p.setPen(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x, box.top() + box.height() * 0.38),
             QPointF(x, box.top() + box.height() * 0.66));
  p.drawPoint(QPointF(x, box.top() + box.height() * 0.8));
}

// The mast tip sits at 30% of the height, and the two legs splay out by 20% of the width on each
// side.
void PaintAntenna(QPainter &p, const QRectF &box, const QColor &ink) {
  const QPointF top(box.center().x(), box.top() + box.height() * 0.3);
  p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The mast on its two legs, and the waves on both sides of its tip.
  p.drawLine(top, QPointF(top.x(), box.bottom() - 1));
  p.drawLine(top, QPointF(top.x() - box.width() * 0.2, box.bottom() - 1));
  p.drawLine(top, QPointF(top.x() + box.width() * 0.2, box.bottom() - 1));
  // Two waves, of radii 22% and 42% of the width. drawArc counts in sixteenths of a degree, so
  // -45° to 45° draws the right-hand arc and 135° to 225° the left-hand one.
  for (qreal r : {box.width() * 0.22, box.width() * 0.42}) {
    const QRectF arc(top.x() - r, top.y() - r, 2 * r, 2 * r);
    p.drawArc(arc, -45 * 16, 90 * 16);
    p.drawArc(arc, 135 * 16, 90 * 16);
  }
}

}  // namespace

StatusIcon::StatusIcon(Shape shape, QWidget *parent) : QWidget(parent), shape_(shape) {
  setFixedSize(sizeHint());
}

QSize StatusIcon::sizeHint() const { return {kIconSize, kIconSize}; }

void StatusIcon::setHint(const QString &hint) {
  hint_ = hint;
  // The device's texts part their lines with carriage returns.
  QString shown = hint;
  // The replacement works on a copy, so hint_ keeps the carriage returns while the tool tip gets
  // real line breaks.
  setToolTip(shown.replace(u'\r', u'\n'));
}

void StatusIcon::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
  if (shape_ == Shape::Warning)
    PaintWarning(p, box);
  else
    PaintAntenna(p, box, palette().color(QPalette::WindowText));
}

// Members are initialized in declaration order. row_ and text_ need band_ to exist, so band_ must
// stay declared before them.
StatusStripBase::StatusStripBase(QWidget *parent)
    : QFrame(parent), column_(new QVBoxLayout(this)), band_(new QWidget(this)),
      row_(new QHBoxLayout(band_)), text_(new QLabel(band_)),
      warning_(new StatusIcon(StatusIcon::Shape::Warning, band_)) {
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  column_->setContentsMargins(0, 0, 0, 0);
  column_->setSpacing(0);
  column_->addWidget(band_);
  band_->setAutoFillBackground(true);
  band_->setFixedHeight(kStripHeight);
  row_->setContentsMargins(kMargin, 0, kMargin, 0);
  text_->setObjectName(QStringLiteral("stripText"));
  QFont bold = text_->font();
  bold.setBold(true);
  text_->setFont(bold);
  warning_->setObjectName(QStringLiteral("warningIcon"));
  // The icon stays hidden until showWarning receives a non-empty hint.
  warning_->hide();
  // The stretch of 1 pushes every widget added after the text to the right-hand end.
  row_->addWidget(text_, 1);
  row_->addWidget(warning_);
}

QString StatusStripBase::text() const { return text_->text(); }

// Keeps both colours so that colour() and textColour() report what the band currently shows.
void StatusStripBase::showBand(const QString &text, quint32 colour, quint32 textColour) {
  text_->setText(text);
  colour_ = colour;
  textColour_ = textColour;
  SetColours(*band_, colour, textColour);
}

void StatusStripBase::showWarning(const QString &hint) {
  warning_->setHint(hint);
  warning_->setVisible(!hint.isEmpty());
}

// Labels appear in call order. In the module strip, the row therefore reads: text, warning,
// antenna, signal, supply.
QLabel *StatusStripBase::addLabel(const char *name) {
  auto *label = new QLabel(band_);
  label->setObjectName(QLatin1String(name));
  label->hide();
  row_->addWidget(label);
  return label;
}

ModuleStatusStrip::ModuleStatusStrip(QWidget *parent)
    : StatusStripBase(parent), antenna_(new StatusIcon(StatusIcon::Shape::Antenna, this)) {
  setObjectName(QStringLiteral("moduleStatusStrip"));
  antenna_->setObjectName(QStringLiteral("antennaIcon"));
  antenna_->hide();
  row()->addWidget(antenna_);
  signal_ = addLabel("signalLabel");
  supply_ = addLabel("supplyLabel");

  // Added to the column rather than to the row, so the gauge runs under the band.
  G1 = new QProgressBar(this);
  G1->setObjectName(QStringLiteral("G1"));
  G1->setTextVisible(false);
  G1->setFixedHeight(kGaugeHeight);
  // The range 0..0 becomes 0..1, so the gauge starts empty instead of busy.
  setProgressRange(0, 0);
  column()->addWidget(G1);
  ShowModuleStatus({});
}

void ModuleStatusStrip::connectTo(LinkSequencer &sequencer) {
  connect(&sequencer, &LinkSequencer::moduleStatusChanged, this,
          &ModuleStatusStrip::ShowModuleStatus);
  connect(&sequencer, &LinkSequencer::progressRangeChanged, this,
          &ModuleStatusStrip::setProgressRange);
  connect(&sequencer, &LinkSequencer::progressChanged, this, &ModuleStatusStrip::setProgress);
}

void ModuleStatusStrip::ShowModuleStatus(const QByteArray &statusText) {
  // The identity is read from the same status text that is being decoded.
  const ModuleStatusView view = DecodeModuleStatus(statusText, ModuleIdentityText(statusText));
  showBand(view.text, view.colour, view.textColour);
  showWarning(view.troubleHint);
  signal_->setText(view.signalText.value_or(QString()));
  signal_->setVisible(view.signalText.has_value());
  // The antenna is shown together with the signal label: only while connected and with GSM bit 7
  // clear.
  antenna_->setVisible(view.signalText.has_value());
  supply_->setText(view.supplyText.value_or(QString()));
  supply_->setVisible(view.supplyText.has_value());
}

void ModuleStatusStrip::setProgressRange(int minimum, int maximum) {
  // An empty range would make the gauge run as "busy"; nothing to show is 0 of 1.
  if (maximum <= minimum) maximum = minimum + 1;
  G1->setRange(minimum, maximum);
}

void ModuleStatusStrip::setProgress(int position) {
  // Out-of-range positions are clamped: 12 on a 0..10 gauge shows as 10.
  G1->setValue(qBound(G1->minimum(), position, G1->maximum()));
}

PanelStatusStrip::PanelStatusStrip(QWidget *parent) : StatusStripBase(parent) {
  setObjectName(QStringLiteral("panelStatusStrip"));
  state_ = addLabel("stateLabel");
  QFont bold = state_->font();
  bold.setBold(true);
  state_->setFont(bold);
  ShowPanelStatus({});
}

void PanelStatusStrip::connectTo(LinkSequencer &sequencer) {
  // The panel strip follows only status reports; transfer progress goes to the module strip's
  // gauge.
  connect(&sequencer, &LinkSequencer::panelStatusChanged, this,
          &PanelStatusStrip::ShowPanelStatus);
}

void PanelStatusStrip::ShowPanelStatus(const QByteArray &record) {
  const PanelStatusView view = DecodePanelStatus(record);
  showBand(view.text, view.colour, view.textColour);
  state_->setText(view.stateText);
  state_->setVisible(!view.stateText.isEmpty());
  showWarning(view.troubleHint);
}

}  // namespace vr8

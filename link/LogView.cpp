/*
 * Shows a log as a read-only, fixed-pitch scroll area that wraps each kept line into rows with
 * WrapLine and selects whole lines only. rows_ holds each line's wrapped row count and totalRows_
 * their sum, and both must follow lines_ after every add, drop, clear, resize or font change,
 * because painting, hit-testing and the scroll range all walk rows_. The scroll bar counts rows,
 * and anchor_ and current_ are the ends of the selected line range, -1 meaning none.
 */
#include "link/LogView.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace vr8 {

LogView::LogView(QWidget *parent) : QAbstractScrollArea(parent) {
  setObjectName(QStringLiteral("Memo1"));
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setCursor(Qt::IBeamCursor);
  setBackgroundRole(QPalette::Base);
  viewport()->setBackgroundRole(QPalette::Base);
  // Scrolling only repaints, since paintEvent reads the bar's value to find the first row.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

LogView *CreateLogView(QWidget *parent) { return new LogView(parent); }

// The viewport width less 4 pixels of margin (text is drawn at x = 2) over the widest advance;
// e.g. 400 px at an 8 px advance gives 49 columns.
int LogView::columns() const {
  // The widest of the characters a dump is made of: a "fixed" font that
  // is not quite fixed still never runs past the edge.
  const QFontMetricsF metrics(font());
  qreal advance = 1;
  for (QChar c : QStringLiteral("0123456789ABCDEFMW:"))
    advance = qMax(advance, metrics.horizontalAdvance(c));
  return qMax(1, int((viewport()->width() - 4) / advance));
}

int LogView::rowsOf(int line) const { return int(WrapLine(lines_.line(line), columns_).size()); }

// Wraps every line again from scratch, so its cost grows with the whole log.
void LogView::rewrap() {
  columns_ = columns();
  rows_.clear();
  totalRows_ = 0;
  for (int i = 0; i < lines_.count(); ++i) {
    rows_.push_back(rowsOf(i));
    totalRows_ += rows_.back();
  }
}

// The range stops a page short of the total so the last row ends at the bottom; e.g. 120 rows and
// a 30-row page give 0 to 90.
void LogView::updateScrollRange(bool followNewest) {
  QScrollBar *bar = verticalScrollBar();
  const int page = qMax(1, viewport()->height() / qMax(1, fontMetrics().lineSpacing()));
  bar->setPageStep(page);
  bar->setRange(0, qMax(0, totalRows_ - page));
  if (followNewest) bar->setValue(bar->maximum());
  viewport()->update();
}

int LogView::firstRowShown() const { return verticalScrollBar()->value(); }

void LogView::appendPlainText(const QString &text) {
  QScrollBar *bar = verticalScrollBar();
  const bool followNewest = bar->value() >= bar->maximum();
  const int before = lines_.count();
  if (lines_.add(text)) {
    // The oldest lines went: their rows, and the selection moves up with the rest.
    const int dropped = before + int(text.count(u'\n')) + 1 - lines_.count();
    for (int i = 0; i < dropped && !rows_.empty(); ++i) {
      totalRows_ -= rows_.front();
      rows_.pop_front();
    }
    // A selection whose anchor fell off the start is cleared whole; otherwise both ends move up by
    // the number dropped.
    anchor_ = anchor_ >= dropped ? anchor_ - dropped : -1;
    current_ = anchor_ < 0 ? -1 : current_ - dropped;
  }
  // Only lines that have no row count yet are wrapped.
  for (int i = int(rows_.size()); i < lines_.count(); ++i) {
    rows_.push_back(rowsOf(i));
    totalRows_ += rows_.back();
  }
  updateScrollRange(followNewest);
}

void LogView::clear() {
  lines_.clear();
  rows_.clear();
  totalRows_ = 0;
  anchor_ = current_ = -1;
  updateScrollRange(true);
}

void LogView::selectAll() {
  if (lines_.count() == 0) return;
  anchor_ = 0;
  current_ = lines_.count() - 1;
  viewport()->update();
}

QString LogView::selectedText() const {
  if (anchor_ < 0) return {};
  return lines_.text(qMin(anchor_, current_), qMax(anchor_, current_));
}

void LogView::copy() const {
  if (const QString text = selectedText(); !text.isEmpty()) QApplication::clipboard()->setText(text);
}

void LogView::paintEvent(QPaintEvent *) {
  QPainter painter(viewport());
  const int lineHeight = fontMetrics().lineSpacing();
  const int ascent = fontMetrics().ascent();
  const int first = qMin(anchor_, current_), last = qMax(anchor_, current_);
  // The line holding the first row on view.
  int row = 0, line = 0;
  const int top = verticalScrollBar()->value();
  while (line < lines_.count() && row + rows_[std::size_t(line)] <= top) row += rows_[std::size_t(line++)];
  int y = (row - top) * lineHeight;
  for (; line < lines_.count() && y < viewport()->height(); ++line) {
    const QStringList pieces = WrapLine(lines_.line(line), columns_);
    const bool selected = anchor_ >= 0 && line >= first && line <= last;
    if (selected)
      painter.fillRect(QRect(0, y, viewport()->width(), int(pieces.size()) * lineHeight),
                       palette().brush(QPalette::Highlight));
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    for (const QString &piece : pieces) {
      painter.drawText(2, y + ascent, piece);
      y += lineHeight;
    }
  }
}

void LogView::resizeEvent(QResizeEvent *event) {
  QAbstractScrollArea::resizeEvent(event);
  QScrollBar *bar = verticalScrollBar();
  const bool followNewest = bar->value() >= bar->maximum();
  // Only a change of column count needs a rewrap; a height change alters just the page.
  if (columns() != columns_) rewrap();
  updateScrollRange(followNewest);
}

void LogView::changeEvent(QEvent *event) {
  QAbstractScrollArea::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    rewrap();
    updateScrollRange(false);
  }
}

int LogView::lineAt(const QPoint &point) const {
  // Turns the y position into a row from the top of the log, then subtracts each line's rows until
  // it goes negative; a point below the last line gives -1.
  int row = verticalScrollBar()->value() + point.y() / qMax(1, fontMetrics().lineSpacing());
  for (int line = 0; line < lines_.count(); ++line) {
    row -= rows_[std::size_t(line)];
    if (row < 0) return line;
  }
  return -1;
}

void LogView::mousePressEvent(QMouseEvent *event) {
  const int line = lineAt(event->position().toPoint());
  if (line < 0) {
    anchor_ = current_ = -1;
  } else {
    // Shift extends from the existing anchor; without Shift, or without an anchor, the pressed
    // line starts a new selection.
    if (!(event->modifiers() & Qt::ShiftModifier) || anchor_ < 0) anchor_ = line;
    current_ = line;
  }
  viewport()->update();
}

void LogView::mouseMoveEvent(QMouseEvent *event) {
  if (!(event->buttons() & Qt::LeftButton) || anchor_ < 0) return;
  if (const int line = lineAt(event->position().toPoint()); line >= 0 && line != current_) {
    current_ = line;
    viewport()->update();
  }
}

void LogView::keyPressEvent(QKeyEvent *event) {
  // Other keys go to QAbstractScrollArea, which scrolls.
  if (event == QKeySequence::Copy) return copy();
  if (event == QKeySequence::SelectAll) return selectAll();
  QAbstractScrollArea::keyPressEvent(event);
}

}  // namespace vr8

#pragma once
#include "link/LogLines.h"

#include <QAbstractScrollArea>

#include <deque>

namespace vr8 {

// A read-only log ("Memo1"): the newest kLogViewLines lines in a ring, in a
// fixed pitch so that frame dumps line up. Only the rows on view are
// painted; a line wider than the view goes on in the next row (between two
// bytes of a dump), never out of sight. While the newest line is on view,
// each new line scrolls into view. Lines are selected by clicking (Shift or
// dragging extends, Ctrl+A selects all) and Ctrl+C copies them.
class LogView : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit LogView(QWidget *parent = nullptr);

  int lineCount() const { return lines_.count(); }
  QString toPlainText() const { return lines_.text(); }
  // The selected lines, joined by line breaks; empty when none is.
  QString selectedText() const;
  // The row (of the wrapped rows) at the top of the view, and how many there are.
  int firstRowShown() const;
  int rowCount() const { return totalRows_; }
  // How many characters a row takes at the present width.
  int columnCount() const { return columns_; }

public Q_SLOTS:
  void appendPlainText(const QString &text);
  void clear();
  void selectAll();
  void copy() const;

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  int columns() const;
  int rowsOf(int line) const;
  // Recounts every line's rows (the width or the font changed).
  void rewrap();
  void updateScrollRange(bool followNewest);
  // The line shown at a point of the viewport, or -1.
  int lineAt(const QPoint &point) const;

  LogLines lines_;
  std::deque<int> rows_;  // each line's rows at the present width
  int totalRows_ = 0;
  int columns_ = 1;
  int anchor_ = -1, current_ = -1;  // the selected lines: anchor_..current_ (either order)
};

// The log memo of a window or page.
LogView *CreateLogView(QWidget *parent);

}  // namespace vr8

#pragma once
#include "images/Field.h"

#include <QByteArray>
#include <QTableView>

namespace vr8 {

class FieldBinder;

// The glyph of a Wingdings character code: the character itself in that
// font where it is installed, otherwise the Unicode symbol it stands for in
// the font given.
struct Glyph {
  QString text;
  QFont font;
};
Glyph WingdingsGlyph(int code, const QFont &fallback);
// The glyph a format cell draws: a token's symbol, a blank, or the character.
Glyph FormatCellGlyph(quint8 cell, const QFont &font);

// The editor of one SMS format: a single row of 32 character cells, each a
// byte of the format field. Typed characters go into the current cell and
// move on; Backspace and Delete remove the selected cells and close the gap;
// tokens come from the page's buttons (putCell). Every change is stored at
// once through the page's binder, and the grid is painted in the changed
// colour while the format differs from the baseline.
class SmsFormatGrid : public QTableView {
  Q_OBJECT
public:
  SmsFormatGrid(FieldBinder &binder, const Field &field, QWidget *parent = nullptr);

  const Field &field() const { return field_; }
  // The 32 cells as the image holds them (a stored 0 is a blank).
  QByteArray cells() const;
  bool holds(quint8 cell) const { return cells().contains(char(cell)); }

  // Puts a cell (a character's byte or a token) into the current column,
  // stores the format and moves one column right unless at the last.
  void putCell(quint8 cell);
  // Removes the selected columns, moving the rest left; the current column
  // becomes the one before them (Backspace) or their last (Delete).
  void removeSelection(bool backspace);
  // Draws the cells from the image again, each column as wide as its glyph.
  void refresh();
  int fullWidth() const;

Q_SIGNALS:
  // The grid took the focus: it is the one the token buttons act on.
  void activated();
  // A key was handled (the token buttons follow what the format holds).
  void changed();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  void store(const QByteArray &cells);
  void moveTo(int column);
  std::pair<int, int> selectedColumns() const;

  FieldBinder &binder_;
  const Field &field_;
};

}  // namespace vr8

#pragma once
#include "images/Field.h"
#include "binding/PageServices.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

namespace vr8 {

// A grid of fields: each data cell is bound to one field key and is painted
// from the image every time it is drawn (its shown text, the changed colour),
// so nothing is cached. A cell without a key has no byte: it is grey, empty
// and cannot be selected. Edits go through the page's binder, so a store
// refreshes the whole page. Column 0 holds the row labels (the grid's fixed
// column); the column headers are its fixed row, so model row 0 is the
// first data row.
class FieldTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  FieldTableModel(PageServices &services, int rows, int columns, QObject *parent = nullptr);

  void setKey(int row, int column, const QString &key);
  void setColumnHeaders(const QStringList &headers) { columnHeaders_ = headers; }
  // The fixed first column, shown as given: the page puts its fixed parts in
  // the program's language, never a name the device holds.
  void setRowLabels(const QStringList &labels);
  const QStringList &rowLabels() const { return rowLabels_; }

  // The cell's field, or none for a cell without a byte.
  const Field *field(const QModelIndex &index) const;
  const Field *field(int row, int column) const { return field(index(row, column)); }
  // Every key of the grid, row by row.
  QStringList keys() const;

  // How a cell's value reads on screen when that differs from what its
  // editor starts from ("3: EOL" for the edit text "3"); shown as is without.
  std::function<QString(const QModelIndex &, const QString &shown)> displayText;
  // The text a cell's editor starts from when that is not what the cell shows.
  std::function<QString(const QModelIndex &, const QString &shown)> editText;
  // A cell's hint; none without.
  std::function<QString(const QModelIndex &)> hint;
  // Whether a cell that has a byte takes edits now (besides its field's own rule).
  std::function<bool(const QModelIndex &)> editable;
  // The background of an unchanged cell when it is not the window colour.
  std::function<std::optional<QColor>(const QModelIndex &)> plainBackground;
  // How an edit is stored; set by the page's binder. Returns whether it was.
  std::function<bool(const Field &, const QString &)> storeEdit;
  // How a change typed into a cell's editor is stored, and how the typed
  // edit ends when the editor closes; set by the page's binder.
  std::function<void(const Field &, QObject *editor, const QString &)> typeEdit;
  std::function<void(QObject *editor)> endTyping;

  // Stores an edited text into the cell's field. Returns whether it was stored.
  bool storeText(const QModelIndex &index, const QString &text);
  // A change of the text in the cell's editor: stored at once; a refused
  // last text is taken back when the editor closes (typedEditClosed).
  void storeTyped(const QModelIndex &index, QObject *editor, const QString &text);
  void typedEditClosed(QObject *editor);
  // Every cell is drawn from the images again.
  void refresh();

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;

private:
  PageServices &services_;
  int rows_, columns_;
  std::vector<const Field *> fields_;  // row-major; null: no byte
  QStringList columnHeaders_, rowLabels_;
};

// The in-place editor of a field cell: a line edit with the field's input
// rule (key filter, length, range) or mask, whose every change is stored at
// once; closing it ends the typed edit.
class FieldDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                        const QModelIndex &index) const override;
  void setEditorData(QWidget *editor, const QModelIndex &index) const override;
  void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
  void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// A grid view of a FieldTableModel as the pages show their grids: grid
// lines, fixed header row and column, one cell selected at a time, editing
// started by typing, a double click or F2. The arrows move between cells;
// Tab and Shift+Tab leave the grid for the next or previous control, also
// from a cell being edited.
class FieldGridView : public QTableView {
  Q_OBJECT
public:
  FieldGridView(FieldTableModel *model, QWidget *parent = nullptr);
  FieldTableModel *fieldModel() const { return model_; }
  // Column widths in pixels, the label column first; a column is never
  // narrower than its heading.
  void setColumnWidths(const std::vector<int> &widths);
  // Widens a column so that each of `texts` (the values it can show) fits.
  void widenToFit(int column, const QStringList &texts);
  // The height that shows every row without a scroll bar.
  int fullHeight() const;
  // Sizes the view to show every row and column without scroll bars.
  void fitToContents();

  // Flips a cell that is toggled rather than typed: run by Space on the
  // current cell and by a double click on it. Returns whether it flipped.
  std::function<bool(const QModelIndex &)> toggle;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
  FieldTableModel *model_;
};

// How a check mark cell (a bit, "1" or "0") reads: " X" when set, else blank.
QString MarkText(const QString &shown);

}  // namespace vr8

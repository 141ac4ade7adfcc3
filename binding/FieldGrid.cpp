/*
 * Implements the field grid: a table model whose data cells each map to one field in a row-major
 * vector and are read from the images on every data() call, a delegate that edits a cell in a line
 * edit storing each typed change, and a view that adds toggling, Tab-to-leave and sizing. A typed
 * change flows from the editor's textEdited through storeTyped to the binder's typeEdit hook, or
 * without it through storeText to storeEdit, or to PageServices::store and a grid refresh. Closing
 * the editor passes it to the binder's endTyping through typedEditClosed. Each hook is a
 * std::function the binder sets; an empty one falls back to the model's own behaviour.
 */
#include "binding/FieldGrid.h"

#include "images/Accessors.h"
#include "binding/ControlHints.h"
#include "images/ShownTexts.h"
#include "binding/FieldBinder.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPainter>

namespace vr8 {

namespace {
// Marks an editor whose text the user now owns: a refresh of the grid while
// typing must not put the stored text back under the cursor.
constexpr char kEditorStarted[] = "vr8EditorStarted";
}  // namespace

// Every slot starts null, so a cell has no byte until setKey names its field.
FieldTableModel::FieldTableModel(PageServices &services, int rows, int columns, QObject *parent)
    : QAbstractTableModel(parent), services_(services), rows_(rows), columns_(columns),
      fields_(size_t(rows * columns), nullptr) {}

void FieldTableModel::setKey(int row, int column, const QString &key) {
  // Column 0 is the label column and never takes a field; slot is row * columns + column, so row
  // 2, column 3 of a 5-column grid is slot 13.
  Q_ASSERT(row >= 0 && row < rows_ && column > 0 && column < columns_);
  fields_[size_t(row * columns_ + column)] = &RequireField(key);
}

void FieldTableModel::setRowLabels(const QStringList &labels) {
  // Equal labels return early, so no repaint is announced; otherwise only the label column's
  // display text is reported changed.
  if (labels == rowLabels_) return;
  rowLabels_ = labels;
  if (rows_ > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, 0), {Qt::DisplayRole});
}

const Field *FieldTableModel::field(const QModelIndex &index) const {
  // Invalid and out-of-range indexes give null, like a cell without a byte; column 0 slots are
  // always null since setKey refuses that column.
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columns_) return nullptr;
  return fields_[size_t(index.row() * columns_ + index.column())];
}

// One entry per keyed slot, so a key set on two cells appears twice.
QStringList FieldTableModel::keys() const {
  QStringList keys;
  for (const Field *f : fields_)
    if (f) keys << f->key;
  return keys;
}

bool FieldTableModel::storeText(const QModelIndex &index, const QString &text) {
  const Field *f = field(index);
  if (!f) return false;
  // With the binder's hook the binder stores and refreshes the whole page; without it the store
  // goes straight to the services and only this grid is redrawn. StoredValue turns the shown text
  // into the stored form.
  if (storeEdit) return storeEdit(*f, StoredValue(*f, text));
  const bool stored = services_.store(*f, StoredValue(*f, text));
  refresh();
  return stored;
}

void FieldTableModel::storeTyped(const QModelIndex &index, QObject *editor, const QString &text) {
  const Field *f = field(index);
  if (!f) return;
  // Without typeEdit each change is stored as a plain edit and nothing is taken back when the
  // editor closes.
  if (typeEdit)
    typeEdit(*f, editor, StoredValue(*f, text));
  else
    storeText(index, text);
}

void FieldTableModel::typedEditClosed(QObject *editor) {
  if (endTyping) endTyping(editor);
}

void FieldTableModel::refresh() {
  // No role list, so every role of every cell, labels included, is read again; an empty grid
  // announces nothing.
  if (rows_ > 0 && columns_ > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

int FieldTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : rows_; }
int FieldTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : columns_; }

QVariant FieldTableModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid()) return {};
  if (index.column() == 0) {  // the fixed label column
    if (role == Qt::DisplayRole) return rowLabels_.value(index.row());
    if (role == Qt::BackgroundRole) return QApplication::palette().button();
    return {};
  }
  const Field *f = field(index);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      // A cell without a field shows an empty text in both roles.
      const QString shown = f ? ShownValue(*f, ShowField(services_.model, *f)) : QString();
      if (role == Qt::DisplayRole) return displayText ? displayText(index, shown) : shown;
      return editText ? editText(index, shown) : shown;
    }
    case Qt::BackgroundRole:
      // Cells without a byte are grey; the changed colour wins over the page's plainBackground.
      if (!f) return QApplication::palette().button();
      if (FieldDiffers(services_.model, *f)) return QColor(QRgb(kChangedColourRgb));
      if (plainBackground)
        if (const auto colour = plainBackground(index)) return *colour;
      return QApplication::palette().base();
    case Qt::ForegroundRole:
      return QApplication::palette().text();
    case Qt::ToolTipRole:
      if (hint)
        if (const QString text = hint(index); !text.isEmpty()) return text;
      return f ? FieldHint(*f) : QString();
    default:
      return {};
  }
}

QVariant FieldTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // A section past the headers list reads as an empty heading through value().
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return ShownText(columnHeaders_.value(section));
  return {};
}

Qt::ItemFlags FieldTableModel::flags(const QModelIndex &index) const {
  if (index.column() == 0) return Qt::ItemIsEnabled;  // the labels: shown, never selected
  const Field *f = field(index);
  if (!f) return Qt::NoItemFlags;  // cells without a byte
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Editable only when the field's rule and, if set, the page's hook both allow it.
  if (FieldEditable(services_.model, *f) && (!editable || editable(index))) flags |= Qt::ItemIsEditable;
  return flags;
}

bool FieldTableModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  // Flags are checked again here, so a cell that stopped taking edits while its editor was open is
  // refused.
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
  return storeText(index, value.toString());
}

QWidget *FieldDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                     const QModelIndex &index) const {
  auto *model = qobject_cast<const FieldTableModel *>(index.model());
  const Field *f = model ? model->field(index) : nullptr;
  // A model other than FieldTableModel, or a cell without a field, gets no editor.
  if (!f) return nullptr;
  auto *edit = new QLineEdit(parent);
  edit->setFrame(false);
  if (!f->mask.isEmpty()) edit->setInputMask(MaskWithBlank(ShownMask(*f)));
  else FilterTyping(*f, edit);
  // Every change of the editor's text is stored at once, as the grid cells do.
  const QPersistentModelIndex cell(index);
  // textEdited fires only on user edits, so ShowTyped's text is not stored back; the persistent
  // index makes a cell that vanished store nothing, and the connection dies with the editor.
  connect(edit, &QLineEdit::textEdited, edit, [model, cell, edit](const QString &text) {
    if (cell.isValid()) const_cast<FieldTableModel *>(model)->storeTyped(cell, edit, text);
  });
  return edit;
}

void FieldDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
  auto *edit = qobject_cast<QLineEdit *>(editor);
  // Qt calls this again whenever the edited cell's data changes; the mark lets only the first call
  // set the text, so a refresh while typing leaves the user's text alone.
  if (!edit || edit->property(kEditorStarted).toBool()) return;
  ShowTyped(edit, index.data(Qt::EditRole).toString());
  edit->setProperty(kEditorStarted, true);
}

void FieldDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const {
  // Already stored on every change of the editor's text.
}

// The model is told before the base class destroys the editor, while the pointer still identifies
// the open typed edit.
void FieldDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const {
  if (auto *model = qobject_cast<const FieldTableModel *>(index.model()))
    const_cast<FieldTableModel *>(model)->typedEditClosed(editor);
  QStyledItemDelegate::destroyEditor(editor, index);
}

void FieldDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const {
  // The cell's own background even when selected, so a marked cell stays
  // visibly marked under the cursor; the selection shows as a frame.
  QStyleOptionViewItem plain(option);
  const bool selected = plain.state & QStyle::State_Selected;
  plain.state &= ~QStyle::State_Selected;
  // Cleared selection state keeps the base painter from drawing the highlight over this fill; the
  // selection becomes a 2-pixel frame inset by 1.
  painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
  QStyledItemDelegate::paint(painter, plain, index);
  if (selected) {
    painter->save();
    painter->setPen(QPen(option.palette.highlight(), 2));
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    painter->restore();
  }
}

FieldGridView::FieldGridView(FieldTableModel *model, QWidget *parent) : QTableView(parent), model_(model) {
  setModel(model);
  setItemDelegate(new FieldDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                  QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Fixed rows of the font's height plus 6 pixels.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setMinimumSectionSize(12);  // narrow flag columns stay narrow
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setTabKeyNavigation(false);  // Tab goes on to the next control
}

void FieldGridView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) {
  // The delegate turns Tab in an editor into "edit the next cell"; here Tab
  // leaves the grid as it does when no cell is being edited.
  const bool leave = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
  // Closing with NoHint stops the view opening the next cell's editor; focus then moves to the
  // next or previous control instead.
  QTableView::closeEditor(editor, leave ? QAbstractItemDelegate::NoHint : hint);
  if (leave) focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

void FieldGridView::setColumnWidths(const std::vector<int> &widths) {
  // Never narrower than the column's heading: a heading is not cut.
  const QFontMetrics metrics(horizontalHeader()->font());
  constexpr int kHeadingMargin = 8;
  for (size_t c = 0; c < widths.size(); ++c) {
    const QString heading = model_->headerData(int(c), Qt::Horizontal, Qt::DisplayRole).toString();
    // A requested width of 20 under a heading 30 pixels wide gives 38.
    setColumnWidth(int(c), std::max(widths[c], metrics.horizontalAdvance(heading) + kHeadingMargin));
  }
}

void FieldGridView::widenToFit(int column, const QStringList &texts) {
  const QFontMetrics metrics(font());
  constexpr int kCellMargin = 10;  // the text starts a few pixels in; a frame may be drawn
  int widest = 0;
  for (const QString &text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
  // Only ever widens: the width is the larger of the current one and the widest text plus 10.
  setColumnWidth(column, std::max(columnWidth(column), widest + kCellMargin));
}

void FieldGridView::fitToContents() {
  // Scroll bars are turned off first so they take no room from the fixed size.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  int width = 2 * frameWidth();
  for (int c = 0; c < model_->columnCount(); ++c) width += columnWidth(c);
  setFixedSize(width, fullHeight());
}

void FieldGridView::keyPressEvent(QKeyEvent *event) {
  // Space toggles only outside editing and when toggle accepts the cell; otherwise normal handling
  // runs, which may start an edit by the key press.
  if (event->key() == Qt::Key_Space && state() != EditingState && toggle && toggle(currentIndex())) return;
  QTableView::keyPressEvent(event);
}

void FieldGridView::mouseDoubleClickEvent(QMouseEvent *event) {
  const QModelIndex cell = indexAt(event->position().toPoint());
  // Only a double click on the current cell toggles; a refused toggle or another cell falls
  // through to the default, which may open the editor.
  if (cell.isValid() && cell == currentIndex() && toggle && toggle(cell)) return;
  QTableView::mouseDoubleClickEvent(event);
}

QString MarkText(const QString &shown) {
  // Only the exact text "1" is marked; "0" and anything else read blank.
  return shown == u"1" ? QStringLiteral(" X") : QString();
}

int FieldGridView::fullHeight() const {
  // The vertical header is hidden, so only the horizontal header, both frame edges and each row's
  // height count.
  int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
  for (int r = 0; r < model_->rowCount(); ++r) height += rowHeight(r);
  return height;
}

}  // namespace vr8

/*
 * Edits one SMS format as a single row of 32 cells drawn by a delegate. The model holds no data:
 * each paint and each edit re-parses the field's text from the device model through cells().
 * Typing goes to keyPressEvent, which checks the character with SmsFormatCell and stores it
 * through putCell. Backspace and Delete go to removeSelection. Both rebuild all 32 cells and write
 * them back as text through the binder. refresh() recomputes the column widths from the glyphs and
 * repaints. Focus changes emit activated and repaint, because the highlight depends on focus.
 */
#include "module/SmsFormatGrid.h"

#include "images/Accessors.h"
#include "binding/FieldBinder.h"
#include "module/SmsFormat.h"
#include "images/Cp1250.h"

#include <QAbstractTableModel>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace vr8 {

namespace {

constexpr int kCellCount = 32;
// This is the vertical offset of a glyph inside its cell. It is also counted twice in the row
// height.
constexpr int kTextTop = 2;

// The glyphs the format editor uses, with the Unicode symbols they stand for.
struct WingdingsSymbol {
  int code;
  char16_t unicode;
};
constexpr WingdingsSymbol kSymbols[] = {
    {108, u'\u25CF'},  // black circle: identifier
    {158, u'\u2022'},  // a dot, as a bullet so that it shows in a cell: event code
    {160, u'\u25AA'},  // black small square: the event code button
    {231, u'\u2190'},  // leftwards arrow: partition
    {232, u'\u2192'},  // rightwards arrow: input, module or user
    {233, u'\u2191'},  // upwards arrow: start or end
};

// The Wingdings glyph each token is drawn with.
int tokenGlyphCode(quint8 token) {
  // These codes must match the entries of kSymbols so that the Unicode fallback finds them. Any
  // value that is not a token falls to the {number} glyph.
  switch (token) {
    case kTokenIdentifier: return 108;
    case kTokenEventCode: return 158;
    case kTokenStartEnd: return 233;
    case kTokenPartition: return 231;
    default: return 232;  // kTokenNumber
  }
}

QFont characterFont(const QFont &base) {
  QFont font = base;
  // Where MS Sans Serif is not installed, the base font is kept unchanged.
  if (QFontDatabase::families().contains(QStringLiteral("MS Sans Serif")))
    font.setFamily(QStringLiteral("MS Sans Serif"));
  return font;
}

// data() returns nothing; the model only supplies one row of 32 indices for selection and
// painting, and the delegate reads the bytes from the grid itself.
class FormatModel : public QAbstractTableModel {
public:
  FormatModel(const SmsFormatGrid &grid, const DeviceModel &model) : grid_(grid), model_(model) {}
  int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
  int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : kCellCount; }
  QVariant data(const QModelIndex &, int) const override { return {}; }
  Qt::ItemFlags flags(const QModelIndex &) const override { return Qt::ItemIsEnabled | Qt::ItemIsSelectable; }
  // Tells the view that all 32 cells changed, so each one repaints.
  void refresh() { Q_EMIT dataChanged(index(0, 0), index(0, kCellCount - 1)); }
  // The whole field is compared, so either every cell is painted in the changed colour or none is.
  bool changed() const { return FieldDiffers(model_, grid_.field()); }

private:
  const SmsFormatGrid &grid_;
  const DeviceModel &model_;
};

// Draws a cell's glyph at its left edge, in the highlight colours while the
// grid has the focus and the cell is selected.
class FormatDelegate : public QStyledItemDelegate {
public:
  explicit FormatDelegate(SmsFormatGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const auto *model = static_cast<const FormatModel *>(index.model());
    const bool highlighted = grid_->hasFocus() && (option.state & QStyle::State_Selected);
    QColor background = model->changed() ? QColor(QRgb(kChangedColourRgb)) : option.palette.base().color();
    QColor text = option.palette.text().color();
    if (highlighted) {
      background = option.palette.highlight().color();
      text = option.palette.highlightedText().color();
    }
    painter->fillRect(option.rect, background);
    // cells() parses the field text again for every cell painted.
    const Glyph glyph = FormatCellGlyph(quint8(grid_->cells()[index.column()]), grid_->font());
    painter->setFont(glyph.font);
    painter->setPen(text);
    painter->drawText(option.rect.adjusted(0, kTextTop, 0, 0), Qt::AlignLeft | Qt::AlignTop, glyph.text);
  }

private:
  SmsFormatGrid *grid_;
};

}  // namespace

Glyph WingdingsGlyph(int code, const QFont &fallback) {
  if (QFontDatabase::families().contains(QStringLiteral("Wingdings"))) {
    QFont font = fallback;
    font.setFamily(QStringLiteral("Wingdings"));
    // The Wingdings code is used directly as the character.
    return {QString(QChar(code)), font};
  }
  const auto symbol = std::find_if(std::begin(kSymbols), std::end(kSymbols),
                                   [code](const WingdingsSymbol &s) { return s.code == code; });
  // A code with no entry in kSymbols is drawn as "?".
  return {symbol != std::end(kSymbols) ? QString(QChar(symbol->unicode)) : QStringLiteral("?"), fallback};
}

Glyph FormatCellGlyph(quint8 cell, const QFont &font) {
  if (IsSmsToken(cell)) return WingdingsGlyph(tokenGlyphCode(cell), font);
  // A zero cell is drawn as a space. Other bytes are drawn through the code page in the character
  // font.
  return {cell == 0 ? QStringLiteral(" ") : QString(Cp1250ToChar(cell)), characterFont(font)};
}

SmsFormatGrid::SmsFormatGrid(FieldBinder &binder, const Field &field, QWidget *parent)
    : QTableView(parent), binder_(binder), field_(field) {
  setModel(new FormatModel(*this, binder.services().model));
  setItemDelegate(new FormatDelegate(this));
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // No inline editor is ever opened; keyPressEvent does all of the typing.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  setShowGrid(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabKeyNavigation(false);
  // The row holds the font height, the text offset above and below, and 2 pixels more. The view's
  // height adds its frame on both sides and 1 pixel.
  const int rowHeight = fontMetrics().height() + 2 * kTextTop + 2;
  verticalHeader()->setDefaultSectionSize(rowHeight);
  setFixedHeight(rowHeight + 2 * frameWidth() + 1);
  refresh();
}

QByteArray SmsFormatGrid::cells() const {
  QString error;
  // Text that does not parse gives an empty array, which the resize turns into 32 blanks. Text
  // parsed without trailing blanks is padded back to 32.
  QByteArray cells = SmsFormatFromText(ShowField(binder_.services().model, field_), error).value_or(QByteArray());
  cells.resize(kCellCount, char(kBlankCell));
  return cells;
}

void SmsFormatGrid::store(const QByteArray &cells) {
  binder_.storeEdit(field_, SmsFormatToText(cells));
}

void SmsFormatGrid::moveTo(int column) {
  // Clamping keeps the current cell on column 31 after typing there.
  setCurrentIndex(model()->index(0, std::clamp(column, 0, kCellCount - 1)));
}

void SmsFormatGrid::putCell(quint8 cell) {
  // With no current cell, the character goes into column 0.
  const int column = std::max(currentIndex().column(), 0);
  QByteArray now = cells();
  now[column] = char(cell);
  store(now);
  moveTo(column + 1);
}

std::pair<int, int> SmsFormatGrid::selectedColumns() const {
  int left = std::max(currentIndex().column(), 0), right = left;
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (!selected.isEmpty()) {
    // The selection mode is contiguous, so the lowest and highest selected columns bound the whole
    // range.
    const auto [lo, hi] = std::minmax_element(selected.begin(), selected.end(),
                                              [](const QModelIndex &a, const QModelIndex &b) {
                                                return a.column() < b.column();
                                              });
    left = lo->column();
    right = hi->column();
  }
  return {left, right};
}

void SmsFormatGrid::removeSelection(bool backspace) {
  const auto [left, right] = selectedColumns();
  const QByteArray now = cells();
  // Example: removing columns 3..5 keeps cells 0..2 and 6..31, which is 29 cells, and the resize
  // pads them to 32 with blanks at the end.
  QByteArray kept = now.left(left) + now.mid(right + 1);
  kept.resize(kCellCount, char(kBlankCell));
  store(kept);
  // Backspace moves to the column before the removed range, or to 0. Delete stays on index right,
  // which now holds a cell that was further right.
  moveTo(backspace ? std::max(left - 1, 0) : right);
}

void SmsFormatGrid::refresh() {
  const QByteArray now = cells();
  for (int c = 0; c < kCellCount; ++c) {
    const quint8 cell = quint8(now[c]);
    // A blank is measured as 'w', so empty cells keep a usable width. Each column is its glyph's
    // advance plus 2 pixels.
    const Glyph glyph = FormatCellGlyph(cell == kBlankCell ? quint8('w') : cell, font());
    setColumnWidth(c, QFontMetrics(glyph.font).horizontalAdvance(glyph.text) + 2);
  }
  static_cast<FormatModel *>(model())->refresh();
  viewport()->update();
}

int SmsFormatGrid::fullWidth() const {
  // This matches the grid's drawn width only while the scroll bars stay off, as the constructor
  // sets them.
  int width = 2 * frameWidth();
  for (int c = 0; c < kCellCount; ++c) width += columnWidth(c);
  return width;
}

void SmsFormatGrid::keyPressEvent(QKeyEvent *event) {
  const QString text = event->text();
  if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
    removeSelection(event->key() == Qt::Key_Backspace);
  } else if (!text.isEmpty() && text[0].unicode() > u' ' - 1 && text[0].unicode() != 0x7F &&
             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    QString why;
    if (const auto cell = SmsFormatCell(text[0], why))
      putCell(*cell);
    else if (binder_.services().showMessage)
      binder_.services().showMessage(RefusalForPage(field_, why));
  } else {
    QTableView::keyPressEvent(event);
  }
  // This is emitted after every key, navigation included, so that listeners such as the token
  // buttons recheck the format.
  Q_EMIT changed();
}

void SmsFormatGrid::focusInEvent(QFocusEvent *event) {
  QTableView::focusInEvent(event);
  // Gives the grid a current cell on first focus, so that the highlight and putCell have a column.
  if (!currentIndex().isValid()) moveTo(0);
  // The page takes this grid as the target of its token buttons.
  Q_EMIT activated();
  viewport()->update();
}

void SmsFormatGrid::focusOutEvent(QFocusEvent *event) {
  QTableView::focusOutEvent(event);
  // Repaints so the selected cells lose the highlight colours, which are shown only with focus.
  viewport()->update();
}

}  // namespace vr8

#include "binding/RawImageView.h"

#include "images/Accessors.h"
#include "link/LinkLog.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QStyledItemDelegate>

#include <algorithm>

namespace vr8 {
namespace {

constexpr int kRowHeight = 18;
constexpr int kByteColumnWidth = 30;
constexpr int kAddressColumnWidth = 51;
// The ninth byte column is a pixel wider, which parts the row in two halves.
constexpr int kMiddleColumn = 8;
constexpr int kPanelTextColumnWidth = 244;
constexpr int kModuleTextColumnWidth = 465;
constexpr int kCellMargin = 4;
// The text column's font is made smaller, down to this, rather than cut.
constexpr int kSmallestTextPixels = 9;
// At most two letters or digits; HexToInt drops whatever is not a hex digit.
const QString kByteEditMask = QStringLiteral("nn");

// The byte editor stores on every keystroke, not only when editing ends.
class ByteCellDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                        const QModelIndex &) const override {
    auto *editor = new QLineEdit(parent);
    editor->setInputMask(kByteEditMask);
    editor->setFrame(false);
    connect(editor, &QLineEdit::textEdited, this, [this, editor] {
      Q_EMIT const_cast<ByteCellDelegate *>(this)->commitData(editor);
    });
    return editor;
  }

  // Each keystroke stores the byte, and the view then hands the stored value
  // back to the editor; what the user is typing ("7" for 0x07, "G5") stays.
  void setEditorData(QWidget *editor, const QModelIndex &index) const override {
    auto *line = static_cast<QLineEdit *>(editor);
    const quint32 stored = HexToInt(index.data(Qt::EditRole).toString());
    if (line->isModified() && (HexToInt(line->text()) & 0xFF) == stored) return;
    QStyledItemDelegate::setEditorData(editor, index);
  }
};

}  // namespace

RawImageModel::RawImageModel(PageServices &services, Device device, QObject *parent)
    : QAbstractTableModel(parent), services_(services), device_(device),
      textFont_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {}

void RawImageModel::setTextFont(const QFont &font) {
  if (font == textFont_) return;
  textFont_ = font;
  Q_EMIT dataChanged(index(0, kTextColumn), index(kRows - 1, kTextColumn), {Qt::FontRole});
}

int RawImageModel::address(const QModelIndex &index) {
  if (!index.isValid() || index.column() >= kTextColumn) return -1;
  return index.row() * kBytesPerRow + index.column();
}

int RawImageModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : kRows;
}

int RawImageModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : kTextColumn + 1;
}

QVariant RawImageModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid()) return {};
  const Image &image = services_.model.image(device_);
  const int at = address(index);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      if (at < 0) {
        const auto *row = reinterpret_cast<const char *>(image.data()) + index.row() * kBytesPerRow;
        return TextDump(QByteArrayView(row, kBytesPerRow));
      }
      return ByteToHex(image[at]);
    case Qt::BackgroundRole:
      // The text column keeps the grid's own colour; a byte cell is in the
      // window colour unless it differs from the baseline.
      if (at < 0) return QGuiApplication::palette().button();
      if (image[at] != services_.model.baseline(device_)[at])
        return QBrush(QColor(QRgb(kChangedColourRgb)));
      return QGuiApplication::palette().base();
    case Qt::ForegroundRole:
      return QGuiApplication::palette().text();
    case Qt::FontRole:
      // Three columns a byte: a fixed pitch keeps the characters in line.
      if (at < 0) return textFont_;
      return {};
    case Qt::TextAlignmentRole:
      return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant RawImageModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical)
    return QStringLiteral("%1").arg(section * kBytesPerRow, 4, 16, QLatin1Char('0')).toUpper();
  return section < kTextColumn ? QString::number(section, 16).toUpper() : QString();
}

Qt::ItemFlags RawImageModel::flags(const QModelIndex &index) const {
  if (address(index) < 0) return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool RawImageModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  const int at = address(index);
  if (role != Qt::EditRole || at < 0) return false;
  services_.storeByte(device_, at, quint8(HexToInt(value.toString()) & 0xFF));
  // The whole row: the byte and the row's text. (A change reported for the
  // edited cell alone would make the view rewrite the editor's text.)
  Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), kTextColumn));
  return true;
}

void RawImageModel::refresh() {
  Q_EMIT dataChanged(index(0, 0), index(kRows - 1, kTextColumn));
}

RawImageView::RawImageView(PageServices &services, Device device, QWidget *parent)
    : QTableView(parent), model_(new RawImageModel(services, device, this)) {
  setModel(model_);
  setItemDelegate(new ByteCellDelegate(this));
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setShowGrid(true);
  setWordWrap(false);
  setAutoFillBackground(true);
  QPalette grid = palette();
  grid.setColor(QPalette::Base, grid.color(QPalette::Button));
  setPalette(grid);

  QHeaderView *rows = verticalHeader();
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setMinimumSectionSize(kRowHeight);
  rows->setDefaultSectionSize(kRowHeight);
  rows->setFixedWidth(kAddressColumnWidth);
  rows->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QHeaderView *columns = horizontalHeader();
  columns->setMinimumSectionSize(1);  // fitColumns decides
  columns->setDefaultSectionSize(kByteColumnWidth);
  columns->setFixedHeight(kRowHeight);
  columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  columns->setHighlightSections(false);
  rows->setHighlightSections(false);
  fitColumns();
}

void RawImageView::resizeEvent(QResizeEvent *event) {
  QTableView::resizeEvent(event);
  fitColumns();
}

// The columns are as wide as the grid has always had them where the view
// has the room. In a narrower view (the page beside the tree at the main
// window's design size) the byte columns give up their spare width, and then
// the text column's font gets smaller, so that a whole row with its text
// stays in sight; the text is never cut inside its column.
void RawImageView::fitColumns() {
  const int room = viewport()->width();
  const int narrowestByte = fontMetrics().horizontalAdvance(QStringLiteral("FF")) + 2 * kCellMargin;
  QFont textFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const auto textNeeds = [&textFont] {
    return QFontMetrics(textFont).horizontalAdvance(QString(RawImageModel::kBytesPerRow * 3, u'0')) +
           2 * kCellMargin;
  };
  const int bytesAtNarrowest = RawImageModel::kBytesPerRow * narrowestByte + 1;
  while (bytesAtNarrowest + textNeeds() > room && QFontInfo(textFont).pixelSize() > kSmallestTextPixels)
    textFont.setPixelSize(QFontInfo(textFont).pixelSize() - 1);
  model_->setTextFont(textFont);

  const int needed = textNeeds();
  const int byteWidth =
      std::clamp((room - needed - 1) / RawImageModel::kBytesPerRow, narrowestByte,
                 std::max(narrowestByte, kByteColumnWidth));
  for (int column = 0; column < RawImageModel::kBytesPerRow; ++column)
    setColumnWidth(column, column == kMiddleColumn ? byteWidth + 1 : byteWidth);
  const int design = model_->device() == Device::Panel ? kPanelTextColumnWidth : kModuleTextColumnWidth;
  const int rest = room - (RawImageModel::kBytesPerRow * byteWidth + 1);
  setColumnWidth(RawImageModel::kTextColumn, std::max(needed, std::min(design, rest)));
}

QModelIndex RawImageView::gridCell(int row, int column) const {
  return model_->index(row - 1, column - 1);
}

void RawImageView::refresh() { model_->refresh(); }

PanelHexView::PanelHexView(PageServices &services, QWidget *parent)
    : RawImageView(services, Device::Panel, parent) {
  setObjectName(QStringLiteral("StringGrid1"));
}

ModuleHexView::ModuleHexView(PageServices &services, QWidget *parent)
    : RawImageView(services, Device::Module, parent) {
  setObjectName(QStringLiteral("SG_Q2hex"));
}

}  // namespace vr8

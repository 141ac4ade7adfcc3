/*
 * Shows the panel's event log in a table. EventTableModel holds the list built from the device
 * model's panel image and decodes each row lazily the first time the view asks for it, caching the
 * split fields in rows_. show compares a byte snapshot of the list with the one last shown and
 * resets the model only on a change or when forced. EventsPage sets up the view, the black palette
 * and the EventDelegate, which colours descriptions by kind letter. A double-click on a header
 * fits that column to its widest text.
 */
#include "events/EventsPage.h"

#include "events/EventDecoder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace vr8 {

namespace {

// Pixels added to the widest measured text when a column is fitted.
constexpr int kFitMargin = 10;
const QColor kGridBackground(Qt::black);
const QColor kGridText(0xC0, 0xC0, 0xC0);  // silver

// Draws a row's description in the colour of its kind, and a button-face
// line under a discontinuity row.
class EventDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    // The number column is painted with the button colour and black text, whether or not its row
    // is selected.
    const bool fixed = index.column() == EventTableModel::kNumber;  // drawn like a heading
    QColor background = selected ? option.palette.highlight().color() : kGridBackground;
    QColor colour = selected ? option.palette.highlightedText().color() : kGridText;
    if (fixed) {
      background = QApplication::palette().button().color();
      colour = Qt::black;
    }
    painter->fillRect(option.rect, background);
    // Kind colours apply only to the unselected description column. A selected row keeps the
    // highlighted-text colour, and a row with no kind keeps silver.
    if (index.column() == EventTableModel::kText && !selected) {
      const QString kind = index.data(EventTableModel::kKindRole).toString();
      if (!kind.isEmpty()) colour = QColor(QRgb(EventKindColourRgb(kind[0])));
    }
    const QString text = index.data().toString();
    painter->save();
    painter->setFont(option.font);
    painter->setPen(colour);
    painter->setClipRect(option.rect);
    painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    // The separator line is drawn only in columns from kDate on, so the number column stays
    // unmarked.
    if (index.data(EventTableModel::kGapRole).toBool() && index.column() >= EventTableModel::kDate) {
      const QRect r = option.rect;
      painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QApplication::palette().button());
    }
    painter->restore();
  }
};

}  // namespace

EventTableModel::EventTableModel(const DeviceModel &model, int columns, QObject *parent)
    : QAbstractTableModel(parent), model_(model), columns_(columns) {
  // Shows the list as it stands without building it. Building waits for rebuild, which
  // EventsPage::load calls.
  show(false);
}

bool EventTableModel::rebuild(bool force) {
  // Re-reads all 256 slots from the current panel image, then lets show decide whether the view
  // needs a reset.
  list_ = BuildEventList(model_.PanelImage);
  return show(force);
}

bool EventTableModel::show(bool force) {
  const EventList &list = list_;
  // Six bytes per entry: the four record bytes plus the offset's high and low byte. Comparing two
  // snapshots therefore catches any change of content or position.
  std::vector<std::array<quint8, 6>> now;
  now.reserve(list.size());
  for (const EventEntry &e : list)
    now.push_back({e.record.bytes[0], e.record.bytes[1], e.record.bytes[2], e.record.bytes[3],
                   quint8(e.offset >> 8), quint8(e.offset)});
  // Returns false with no reset when nothing changed, so the selection and the already decoded
  // rows survive.
  if (!force && built_ && now == shownList_) return false;
  built_ = true;
  shownList_ = std::move(now);
  beginResetModel();
  // If the last entry (the write position) is not empty, the log had no empty slot and all 256
  // entries are shown. Otherwise that empty slot is dropped, e.g. 256 entries give 255 events.
  const bool full = !list.empty() && !list.back().record.isEmpty();
  events_ = list.empty() ? 0 : int(list.size()) - (full ? 0 : 1);
  // Fresh rows discard every cached decode. At least kEmptyRows rows exist, so the grid is filled
  // with blank rows even without events; rows past events_ are never decoded.
  rows_.assign(size_t(std::max(events_, kEmptyRows)), Row{});
  endResetModel();
  return true;
}

// Decodes a row on first request and caches it, so scrolling decodes only the rows that are seen.
const EventTableModel::Row &EventTableModel::row(int r) const {
  Row &row = rows_[size_t(r)];
  if (row.decoded || r >= events_) return row;
  const EventEntry &entry = list_[size_t(r)];
  const QString line = DecodeEvent(entry.record, model_.PanelImage);
  row.slot = EventSlotText(entry);
  row.gap = entry.record.isEmpty();
  // Splits by DecodeEvent's fixed layout: date at characters 0-4, time at 6-10, the kind at 12,
  // then up to 120 characters of text. For a discontinuity line the kind is the blank at character
  // 12.
  if (line.size() > 14) {
    row.date = line.mid(0, 5);
    row.time = line.mid(6, 5);
    row.kind = line[12];
    row.text = line.mid(13, 120);
  }
  row.decoded = true;
  ++decoded_;
  return row;
}

int EventTableModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }
int EventTableModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : columns_; }

QVariant EventTableModel::data(const QModelIndex &index, int role) const {
  // Rows at or past events_ are blank padding and return nothing for every role.
  if (!index.isValid() || index.row() >= events_) return {};
  if (role == kKindRole) {
    const Row &r = row(index.row());
    // A blank kind (communication events and discontinuity rows) becomes an empty string, so the
    // delegate keeps its default colour.
    return r.kind.isNull() || r.kind == u' ' ? QString() : QString(r.kind);
  }
  if (role == kGapRole) return row(index.row()).gap;
  if (role != Qt::DisplayRole) return {};
  const Row &r = row(index.row());
  switch (index.column()) {
    // One-based, so the newest event is 1.
    case kNumber: return QString::number(index.row() + 1);
    case kDate: return r.date;
    case kTime: return r.time;
    case kText: return r.text;
    case kSlot: return r.slot;
    // The kind column shows the same letter the delegate uses for colouring.
    case kKind: return data(index, kKindRole);
    default: return {};
  }
}

QVariant EventTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kDate: return QCoreApplication::translate("EventsPage", "Data");
    case kTime: return QCoreApplication::translate("EventsPage", "Czas");
    case kText: return QCoreApplication::translate("EventsPage", "Zdarzenia");
    default: return QString();
  }
}

EventsPage::EventsPage(const DeviceModel &model, int columns, QWidget *parent)
    : QWidget(parent), model_(new EventTableModel(model, columns, this)), grid_(new QTableView(this)) {
  setObjectName(QStringLiteral("eventsPage"));
  grid_->setObjectName(QStringLiteral("SGEV"));
  grid_->setModel(model_);
  grid_->setItemDelegate(new EventDelegate(grid_));
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  grid_->setFont(font);
  QPalette palette = grid_->palette();
  palette.setColor(QPalette::Base, kGridBackground);
  palette.setColor(QPalette::Text, kGridText);
  grid_->setPalette(palette);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setShowGrid(true);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
  grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid_->horizontalHeader()->setHighlightSections(false);
  // Hides kUnused only when the model was built with enough columns to contain it.
  if (columns > EventTableModel::kUnused) grid_->setColumnHidden(EventTableModel::kUnused, true);
  // A -1 leaves that column's width alone, because setColumnWidths applies only positive values.
  // Values past the model's column count are ignored.
  setColumnWidths({45, 48, 46, 395, -1, 145, 64});
  connect(grid_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &EventsPage::fitColumn);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(grid_);
}

// Rebuilds from the panel image; the table model uses its own reference to the device model, not
// this argument.
void EventsPage::load(DeviceModel &) {
  model_->rebuild();
}

void EventsPage::refresh() {
  // The list is built when the page is loaded (selected, after an event
  // read or a file); a refresh repaints what it shows.
  grid_->viewport()->update();
}

std::vector<int> EventsPage::columnWidths() const {
  std::vector<int> widths;
  // Hidden columns report -1, which setColumnWidths skips, so saved widths can be handed back
  // unchanged.
  for (int c = 0; c < model_->columnCount(); ++c)
    widths.push_back(grid_->isColumnHidden(c) ? -1 : grid_->columnWidth(c));
  return widths;
}

void EventsPage::setColumnWidths(const std::vector<int> &widths) {
  for (int c = 0; c < model_->columnCount() && c < int(widths.size()); ++c)
    if (widths[size_t(c)] > 0) grid_->setColumnWidth(c, widths[size_t(c)]);
}

// Measures only event rows, after chopping trailing blanks, because event texts keep their
// padding. If the widest text is 0 (no events, or only blank text), the width is left unchanged.
void EventsPage::fitColumn(int column) {
  if (column < 0 || column >= model_->columnCount()) return;
  const QFontMetrics metrics(grid_->font());
  int widest = 0;
  for (int r = 0; r < model_->eventCount(); ++r) {
    QString text = model_->index(r, column).data().toString();
    while (text.endsWith(u' ')) text.chop(1);
    widest = std::max(widest, metrics.horizontalAdvance(text));
  }
  if (widest > 0) grid_->setColumnWidth(column, widest + kFitMargin);
}

}  // namespace vr8

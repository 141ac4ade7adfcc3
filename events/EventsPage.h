#pragma once
#include "events/EventRecord.h"
#include "images/DeviceModel.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <array>
#include <vector>

class QTableView;

namespace vr8 {

// The rows of the event page, newest event first. A row's text is decoded
// from its record the first time the view asks for it (only visible rows
// are asked for) and kept until the list is rebuilt.
class EventTableModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum Column { kNumber, kDate, kTime, kText, kUnused, kSlot, kKind, kColumnCount };
  // Without the log the grid shows this many empty rows.
  static constexpr int kEmptyRows = 55;
  // The row's kind letter, from any column (the kind column exists in service mode only).
  static constexpr int kKindRole = Qt::UserRole + 1;
  // True for a discontinuity (an empty slot's) row, from any column.
  static constexpr int kGapRole = Qt::UserRole + 2;

  EventTableModel(const DeviceModel &model, int columns, QObject *parent = nullptr);

  // Builds the event list from the panel image anew (as after an event read
  // or a load); every row is then decoded again when shown. Unless forced,
  // the rows are reset only when the list changed (false when it did not).
  bool rebuild(bool force = true);
  // The panel's event log newest first, as last built; empty before the first
  // build, then 256 entries.
  const EventList &events() const { return list_; }
  // How many records have been decoded since the model was made.
  int decodedCount() const { return decoded_; }
  // The number of events shown: every entry but the panel's write position,
  // except in a full log, whose last entry is its oldest event.
  int eventCount() const { return events_; }

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
  struct Row {
    bool decoded = false;
    QString date, time, text, slot;
    QChar kind;
    bool gap = false;
  };
  const Row &row(int r) const;
  // Shows the list as the rows, unless unforced and unchanged since last shown.
  bool show(bool force);

  const DeviceModel &model_;
  const int columns_;
  EventList list_;
  std::vector<std::array<quint8, 6>> shownList_;  // the list the rows were decoded from
  bool built_ = false;
  int events_ = 0;
  mutable std::vector<Row> rows_;
  mutable int decoded_ = 0;
};

// "Zdarzenia": the panel's event log as a black grid in a fixed-pitch font,
// descriptions coloured by the kind of event, a line under a discontinuity.
// Double-clicking a column heading fits the column to its widest text.
class EventsPage : public QWidget {
  Q_OBJECT
public:
  // 4 columns, or 7 in service mode.
  static constexpr int kOrdinaryColumns = 4;
  explicit EventsPage(const DeviceModel &model, int columns = kOrdinaryColumns, QWidget *parent = nullptr);

  // Rebuilds the event list from the panel image and shows it, every row
  // decoded anew (names may have changed).
  void load(DeviceModel &model);
  // Shows a rebuilt list; a list that did not change keeps its decoded rows
  // and its scroll position (the window was resized).
  void refresh();
  std::vector<int> columnWidths() const;
  void setColumnWidths(const std::vector<int> &widths);
  // Fits a column to the widest of its texts (plus 10 pixels); an empty
  // column keeps its width.
  void fitColumn(int column);

  QTableView *grid() const { return grid_; }
  EventTableModel *eventModel() const { return model_; }

private:
  EventTableModel *model_;
  QTableView *grid_;
};

}  // namespace vr8

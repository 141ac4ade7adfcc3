#pragma once
#include "images/DeviceModel.h"
#include "binding/PageServices.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QTableView>

namespace vr8 {

// One device image as a hexadecimal dump, 16 bytes a row: 128 rows of 16
// byte cells and the row's text (TextDump). Every cell is read from the
// image when it is painted, so changes made elsewhere show at the next
// repaint. An edited byte goes into the image as a user edit of the page
// services (so it can be undone); the baseline is never touched, so the byte shows in the changed colour until its block is read or
// written again.
class RawImageModel : public QAbstractTableModel {
public:
  static constexpr int kBytesPerRow = 16;
  static constexpr int kRows = kImageSize / kBytesPerRow;  // 128
  static constexpr int kTextColumn = kBytesPerRow;         // after the 16 byte columns

  RawImageModel(PageServices &services, Device device, QObject *parent = nullptr);

  Device device() const { return device_; }
  // The device address of a byte cell, or -1 for the text column.
  static int address(const QModelIndex &index);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  // Keeps only the hexadecimal digits of the text (HexToInt) and stores the
  // low 8 bits of their value; no digits store 0.
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;

  // Every cell shows the images anew.
  void refresh();

  // The font of the text column (fixed pitch); the view sizes it to its room.
  void setTextFont(const QFont &font);

private:
  PageServices &services_;
  const Device device_;
  QFont textFont_;
};

// The grid of the service pages "VR8+" (StringGrid1) and "Q2+" (SG_Q2hex).
// Its fixed row and column are the headers: the digit of each byte column and
// the first address of each row. Only byte cells can be selected and edited;
// the editor takes at most two letters or digits and stores on every change.
class RawImageView : public QTableView {
  Q_OBJECT
public:
  RawImageView(PageServices &services, Device device, QWidget *parent = nullptr);

  RawImageModel *imageModel() const { return model_; }
  // The cell at a row and column of the grid as the user counts them, with
  // the fixed row and column as row 0 and column 0 (row 1, column 1 is
  // address 0x000; row 128, column 16 is address 0x7FF; column 17 the text).
  QModelIndex gridCell(int row, int column) const;

  // The page interface: the grid shows the images again.
  void load(DeviceModel &) { refresh(); }
  void refresh();

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  void fitColumns();

  RawImageModel *model_;
};

// The two pages, made from the device model alone.
class PanelHexView : public RawImageView {
  Q_OBJECT
public:
  explicit PanelHexView(PageServices &services, QWidget *parent = nullptr);
};

class ModuleHexView : public RawImageView {
  Q_OBJECT
public:
  explicit ModuleHexView(PageServices &services, QWidget *parent = nullptr);
};

}  // namespace vr8

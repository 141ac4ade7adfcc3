#pragma once
#include <QByteArray>
#include <QFrame>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QProgressBar;

namespace vr8 {

class LinkSequencer;

// A small picture on a status strip whose hint (tool tip) tells more.
class StatusIcon : public QWidget {
  Q_OBJECT
public:
  enum class Shape { Warning, Antenna };
  explicit StatusIcon(Shape shape, QWidget *parent = nullptr);
  QSize sizeHint() const override;

  // The hint as the strip forms it (lines parted by carriage returns).
  QString hint() const { return hint_; }
  void setHint(const QString &hint);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  Shape shape_;
  QString hint_;
};

// What both strips share: a coloured band with the device's text on the left
// and its indicators on the right; below it, room for more (the gauge).
class StatusStripBase : public QFrame {
  Q_OBJECT
public:
  static constexpr int kStripHeight = 28;

  QString text() const;
  // The band's colour and its text colour, 0xRRGGBB.
  quint32 colour() const { return colour_; }
  quint32 textColour() const { return textColour_; }
  StatusIcon *warningIcon() const { return warning_; }

protected:
  explicit StatusStripBase(QWidget *parent);
  void showBand(const QString &text, quint32 colour, quint32 textColour);
  void showWarning(const QString &hint);
  // A label on the band's right-hand side, after those added before.
  QLabel *addLabel(const char *name);
  QHBoxLayout *row() const { return row_; }
  QVBoxLayout *column() const { return column_; }

private:
  QVBoxLayout *column_;
  QWidget *band_;
  QHBoxLayout *row_;
  QLabel *text_;
  StatusIcon *warning_;
  quint32 colour_ = 0;
  quint32 textColour_ = 0;
};

// The module status strip: the module's identity, the GSM troubles behind
// the warning icon, the antenna with the signal strength, the supply voltage,
// and the progress gauge (G1) of the link's transfers along its bottom edge.
class ModuleStatusStrip : public StatusStripBase {
  Q_OBJECT
public:
  static constexpr int kGaugeHeight = 5;

  explicit ModuleStatusStrip(QWidget *parent = nullptr);

  // Status reports and transfer progress from the link.
  void connectTo(LinkSequencer &sequencer);

  // A status text of 14 characters or fewer (or none) shows "not connected".
  void ShowModuleStatus(const QByteArray &statusText);
  void setProgressRange(int minimum, int maximum);
  void setProgress(int position);

  StatusIcon *antennaIcon() const { return antenna_; }
  QLabel *signalLabel() const { return signal_; }
  QLabel *supplyLabel() const { return supply_; }
  QProgressBar *gauge() const { return G1; }

private:
  StatusIcon *antenna_;
  QLabel *signal_;
  QLabel *supply_;
  QProgressBar *G1;
};

// The panel status strip: the panel's name and serial number, its state
// label and the troubles behind the warning icon.
class PanelStatusStrip : public StatusStripBase {
  Q_OBJECT
public:
  explicit PanelStatusStrip(QWidget *parent = nullptr);

  void connectTo(LinkSequencer &sequencer);

  // A record whose byte 0 is 0 (or an empty one) shows "not connected".
  void ShowPanelStatus(const QByteArray &record);

  QLabel *stateLabel() const { return state_; }

private:
  QLabel *state_;
};

}  // namespace vr8

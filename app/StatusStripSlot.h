#pragma once
#include <QFrame>

class QLabel;
class QProgressBar;
class QVBoxLayout;

namespace vr8 {

// Where a live status strip (panel or module) sits in the main window. Until
// the strip itself is installed, the slot shows its "not connected" state.
// The module's slot carries the thin progress gauge along its bottom edge.
class StatusStripSlot : public QFrame {
  Q_OBJECT
public:
  static constexpr int kHeight = 28;
  static constexpr int kGaugeHeight = 5;

  StatusStripSlot(const QString &objectName, const QString &disconnectedText, bool withGauge,
                  QWidget *parent = nullptr);

  // Puts the real strip in place of the placeholder text; the slot owns it.
  void setStrip(QWidget *strip);
  QWidget *strip() const { return strip_; }
  QProgressBar *gauge() const { return gauge_; }
  QString text() const;
  // What the placeholder shows of a status report: its text and colours (0xRRGGBB).
  void showState(const QString &text, quint32 colour, quint32 textColour);

private:
  QVBoxLayout *layout_;
  QWidget *strip_;
  QLabel *placeholder_;
  QProgressBar *gauge_ = nullptr;
};

}  // namespace vr8

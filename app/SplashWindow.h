#pragma once
#include <QDialog>

namespace vr8 {

// The black start-up window with the product picture, the program's name and
// its version. Shown for a second at start and again, modally, for "About".
// A click anywhere on it closes it.
class SplashWindow : public QDialog {
  Q_OBJECT
public:
  static constexpr int kWidth = 403;
  static constexpr int kHeight = 311;

  explicit SplashWindow(QWidget *parent = nullptr);

  // The label texts; a carriage return starts a new line.
  static QString titleText();
  static QString versionText(const QString &version);

  // Centres the window on `over`, or on the screen while there is none.
  void centreOn(const QWidget *over);

protected:
  void mousePressEvent(QMouseEvent *event) override;
};

}  // namespace vr8

#pragma once
#include <QWidget>

#include <functional>

class QPushButton;
class QSpinBox;
class QStatusBar;

namespace vr8 {

class LogView;

class LinkTransports;
class TcpServerLink;

// Where a window's position is kept between runs. The program's settings
// live with the main window, which hands the two steps in.
struct WindowPositionStore {
  std::function<void(QWidget &)> restore;
  std::function<void(const QWidget &)> save;
};

// The "TCP/IP server" window (TFormTCPserv) over the server the Q2 module
// connects to: the server's log (Memo1), the port field (SE_port, group
// "Port serwera"), Start, Stop and the status bar. The port field is
// editable only while the server is stopped; every change of it is kept in
// the configuration, and leaving it brings the value into 1..65535. The
// caption names the port while the server listens. Its fixed-size frame is
// placed where the position store says when it is first shown, and its
// position is kept when the window is closed and when it is destroyed.
class TcpServerWindow : public QWidget {
  Q_OBJECT
public:
  // The field takes up to five digits, as typed; leaving it clamps them.
  static constexpr int kPortFieldMaximum = 99999;

  explicit TcpServerWindow(TcpServerLink &server, WindowPositionStore positions = {},
                           QWidget *parent = nullptr);
  ~TcpServerWindow() override;

  // The port toggle shows the window (TCP/IP chosen); choosing RS-232 hides it.
  void connectTo(LinkTransports &transports);

  LogView *memo() const { return Memo1; }
  QSpinBox *portField() const { return SE_port; }
  QPushButton *startButton() const { return BitBtn1; }
  QPushButton *stopButton() const { return BitBtn2; }
  QStatusBar *statusBar() const { return StatusBar1; }

protected:
  bool event(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

private:
  void BitBtn1Click();
  void BitBtn2Click();
  void SE_portChange(int port);
  void SE_portExit();
  void showState();
  void showSocketError(const QString &message);
  void savePosition();

  TcpServerLink &server_;
  WindowPositionStore positions_;
  bool placed_ = false;  // the position store has placed it
  LogView *Memo1;
  QSpinBox *SE_port;
  QPushButton *BitBtn1;
  QPushButton *BitBtn2;
  QStatusBar *StatusBar1;
};

}  // namespace vr8

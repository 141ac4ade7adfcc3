#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QPushButton;

namespace vr8 {

class DeviceModel;
class LinkTransports;
class PanelSearch;

// The port settings dialog (TForm2, "Ustawienia portów"): the transport
// (RS-232 or TCP/IP), the serial port's name and the TCP/IP server's port.
// The serial line format is no setting: it is always 9600 8N1. Each time the
// dialog becomes active it shows the choices as they are; each change takes
// effect at once (the port name at the next opening of the port). The names
// and the transport are kept between runs by the main window when it closes.
class PortSettingsDialog : public QDialog {
  Q_OBJECT
public:
  PortSettingsDialog(LinkTransports &transports, DeviceModel &model, QWidget *parent = nullptr);

  // The port settings command (TB_konf, menu "Konfiguracja"): the serial port
  // is closed while the dialog is open; if it was open it is opened again
  // afterwards under the name now chosen, or, when TCP/IP is now chosen, the
  // server window is shown and the server started instead. Modal.
  void TB_konfClick();

  QRadioButton *rs232Button() const { return RB_RS; }
  QRadioButton *tcpButton() const { return RB_TCP; }
  QComboBox *portList() const { return CCB1; }
  QSpinBox *serverPortField() const { return SE_port; }
  QPushButton *okButton() const { return Button1; }
  QPushButton *searchButton() const { return search_; }
  QLabel *searchResult() const { return searchResult_; }
  // "Szukaj" listens on the ports of the list that this computer has; the
  // port where a panel speaks is chosen. Ports the list names but the
  // computer lacks are greyed. Tests may shorten the listening.
  void setSearchListenMs(int ms) { searchMs_ = ms; }

protected:
  bool event(QEvent *event) override;

private:
  void FormActivate();
  void CCB1Change(int index);
  void RB_RSClick();
  void RB_TCPClick();
  void SE_portChange(int port);
  void searchPanel();
  void searchFinished(const QString &panelPort);

  LinkTransports &transports_;
  DeviceModel &model_;
  QRadioButton *RB_RS;
  QRadioButton *RB_TCP;
  QComboBox *CCB1;
  QSpinBox *SE_port;
  QPushButton *Button1;
  QPushButton *search_;
  QLabel *searchResult_;
  PanelSearch *searcher_;
  int searchMs_;
};

}  // namespace vr8

#pragma once
#include "app/IdleRules.h"

#include <QToolBar>

class QLabel;
class QToolButton;

namespace vr8 {

// The main window's toolbar: eight command buttons, the connection button
// with the transport label beside it, and (service mode) the node index.
class MainToolbar : public QToolBar {
  Q_OBJECT
public:
  MainToolbar(bool serviceMode, QWidget *parent = nullptr);

  // One action per command, shared with the menus: a menu item and its
  // button are one object with one enabled state.
  QAction *load, *save, *read, *write, *clock, *events, *stop, *ports;
  QAction *connectLink;     // opens or closes the chosen transport
  QToolButton *connection;  // TB_com: the button of `connectLink`, showing the link's state
  QLabel *transport;        // "TCP/IP" or the serial port's name
  QLabel *nodeIndex;        // the selected node's index, service mode only

  ConnectionImage connectionImage() const { return connectionImage_; }
  void setConnectionImage(ConnectionImage image);

private:
  QAction *command(const char *name, int icon, const QString &hint);
  ConnectionImage connectionImage_ = kConnectionSilent;  // differs from the first one set
};

}  // namespace vr8

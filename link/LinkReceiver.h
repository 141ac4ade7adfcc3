#pragma once
#include <QByteArray>

namespace vr8 {

class LinkLog;

// What the transports call in the link sequencer. The sequencer implements
// it; a transport holds a reference and calls these on the UI thread.
class LinkReceiver {
public:
  virtual ~LinkReceiver() = default;

  // Serial port, after reading the received bytes (readSerial): the
  // bytes go to the panel receive buffer and, while the link is taken to be
  // the module, to the module receive buffer too; then the panel and module
  // frames they complete are handled. An empty batch does nothing.
  virtual void serialBytesReceived(const QByteArray &bytes) = 0;

  // The port toggle, after it tried to open the serial port (whether or not
  // it opened): both receive buffers emptied, the panel's last activity
  // forgotten, the link identity and the module identifier reset, the running
  // operation stopped, the module shown as not connected.
  virtual void serialPortOpened() = 0;

  // TCP/IP server, on a client read: the bytes go to the module receive
  // buffer and its frames (with the panel frames tunnelled in them) are
  // handled.
  virtual void tcpBytesReceived(const QByteArray &bytes) = 0;

  // TCP/IP server accepted a module: the sequencer's timer restarts with a
  // 1500 ms interval, so the first module poll follows 1.5 s later.
  virtual void tcpModuleAccepted() = 0;

  // The connected module went away, or the server was stopped: the running
  // operation is stopped and both devices are shown as not connected.
  virtual void tcpLinkDown() = 0;

  // The link log, for the transports' own lines (the port toggle's
  // DeviceName + " 1" / " 0").
  virtual LinkLog &linkLog() = 0;
};

}  // namespace vr8

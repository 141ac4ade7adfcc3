#pragma once
#include <QByteArray>

namespace vr8 {

// What the link sequencer needs of the transport in use: the serial port
// (TComm64) or the TCP/IP server's connected module (TcpServerLink). The
// transports implement it; received bytes travel the other way, from the
// transport into the sequencer's receive entry points.
class LinkPort {
public:
  virtual ~LinkPort() = default;
  // True for the TCP/IP server link, false for RS-232.
  virtual bool isTcp() const = 0;
  // Serial: the port is open. TCP/IP: a module is connected.
  virtual bool isOpen() const = 0;
  // Serial: opens the port when closed (the sequencer does this before a
  // command); TCP/IP: nothing to open, returns whether a module is connected.
  virtual bool open() = 0;
  virtual void write(const QByteArray &bytes) = 0;
  // Serial: closes the port. TCP/IP: stops the server, dropping the module.
  // Used when the device on the link is refused (unsupported module, wrong
  // identifier).
  virtual void close() {}
  // TCP/IP: stops and starts the server again, dropping the module so that it
  // can report its waiting events to the monitoring station. Serial: nothing.
  virtual void restart() {}
};

}  // namespace vr8

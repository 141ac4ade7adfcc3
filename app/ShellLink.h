#pragma once
#include "app/IdleRules.h"
#include "images/DeviceModel.h"

#include <QObject>
#include <QString>

namespace vr8 {

class LinkSequencer;

// The progress gauge under the module status strip.
struct Progress {
  int value = 0, minimum = 0, maximum = 0;
};

// Everything the shell asks of the link sequencer and the transports: what
// the idle update shows, and the commands behind the toolbar and the menus.
// The shell decodes no bytes and runs no operation itself.
class ShellLink : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

  virtual LinkSnapshot snapshot() const = 0;
  // Identity text of the device last identified on the link; empty when none.
  virtual QString linkIdentity() const = 0;
  virtual Progress progress() const = 0;
  // The gauge returns to zero once the link is idle again.
  virtual void resetProgress() = 0;
  virtual void enableSequencerTimer() = 0;

  // Toolbar and menu commands.
  virtual void read() = 0;
  virtual void write() = 0;
  // Write one device alone where a write would reach both: the installer
  // declined the other.
  virtual void writeOnly(Device device) = 0;
  virtual void setClock() = 0;
  virtual void readEvents() = 0;
  virtual void stop() = 0;
  virtual void toggleConnection() = 0;     // open or close the chosen transport
  virtual void portSettings(QWidget *owner) = 0;  // the modal port settings dialog
  virtual bool factoryResetAvailable() const = 0;  // serial port open and a module on it
  virtual void factoryReset() = 0;
  virtual void chooseTcp() = 0;
  virtual void chooseSerial() = 0;

  // A configuration file was loaded: the module must be identified afresh.
  virtual void configurationLoaded() = 0;

  // Port settings kept between runs, read at start and written at close.
  virtual void restorePortSettings() = 0;
  virtual void storePortSettings() = 0;

  // The sequencer itself, for the service pages that send single requests;
  // none when the shell runs without a device link (as in tests).
  virtual LinkSequencer *sequencer() { return nullptr; }

Q_SIGNALS:
  // Device memory arrived or was written: the page on view shows it again.
  void imagesChanged();
  // For the status strips: a panel status record (byte 0 of 0: no panel) and
  // a module status text (14 bytes or fewer: no module).
  void panelStatusChanged(const QByteArray &record);
  void moduleStatusChanged(const QByteArray &statusText);
  // An operation (link/LinkSequencer.h's Operation) ran to its end, was
  // refused by the device, or was stopped.
  void operationFinished(int operation);
  void operationFailed(int operation);
  void operationStopped();
};

}  // namespace vr8

/*
 * Adapts the shell's abstract link to the real devices. Almost every command forwards at once to
 * the owned link sequencer or to the transports object, and the link reports the sequencer's
 * identity and its own progress. The clock, prompts, sequencer and transports are held by value,
 * so they live exactly as long as this object. Members are built in declaration order, so clock_
 * and prompts_ exist before sequencer_ and transports_ are constructed.
 */
#pragma once
#include "app/MessagePrompts.h"
#include "app/ShellLink.h"
#include "link/LinkClock.h"
#include "link/LinkSequencer.h"
#include "transport/LinkTransports.h"

#include <QPointer>

namespace vr8 {

class PortSettingsDialog;

// The shell's link to the real devices: the link sequencer on the serial
// port and the TCP/IP server.
class DeviceLink : public ShellLink {
  Q_OBJECT
public:
  explicit DeviceLink(DeviceModel &model, QObject *parent = nullptr);

  LinkSequencer *sequencer() override { return &sequencer_; }
  LinkTransports &transports() { return transports_; }
  MessagePrompts &prompts() { return prompts_; }

  // The port settings dialog, which runs the whole port settings command.
  void setPortDialog(PortSettingsDialog *dialog);

  LinkSnapshot snapshot() const override;
  QString linkIdentity() const override { return sequencer_.LinkIdentity; }
  Progress progress() const override { return progress_; }
  // Only the value is zeroed, so the gauge's minimum and maximum stay as the last transfer set
  // them.
  void resetProgress() override { progress_.value = 0; }
  void enableSequencerTimer() override { sequencer_.idleUpdate(); }

  void read() override { sequencer_.startRead(); }
  void write() override { sequencer_.startWrite(); }
  void writeOnly(Device device) override { sequencer_.startWriteOf(device); }
  void setClock() override { sequencer_.startClockSet(); }
  void readEvents() override { sequencer_.startEventRead(); }
  void stop() override { sequencer_.stop(); }
  // Opening or closing the connection goes to the transports, not to the sequencer.
  void toggleConnection() override { transports_.togglePort(); }
  void portSettings(QWidget *owner) override;
  bool factoryResetAvailable() const override { return sequencer_.canFactoryReset(); }
  void factoryReset() override { sequencer_.ModuleFactoryReset(); }
  void chooseTcp() override { transports_.chooseTcp(); }
  void chooseSerial() override { transports_.chooseSerial(); }
  void configurationLoaded() override;

  void restorePortSettings() override;
  void storePortSettings() override;

private:
  DeviceModel &model_;
  SystemClock clock_;
  MessagePrompts prompts_;
  // Declared after clock_ and prompts_, so both are already constructed when the sequencer's
  // constructor runs.
  LinkSequencer sequencer_;
  LinkTransports transports_;
  Progress progress_;
  // QPointer clears itself when the dialog is deleted, so a dialog destroyed elsewhere leaves a
  // null pointer here rather than a dangling one.
  QPointer<PortSettingsDialog> portDialog_;
};

}  // namespace vr8

/*
 * Implements ShellLink for tests: the answering methods return the public fields a test sets
 * beforehand, and each command only bumps its counter or records its argument, so a test can
 * assert how often the code under test called the link. factoryResetAvailable and the choose
 * methods derive from, or change, the same state the test can read back.
 */
#pragma once
#include "app/ShellLink.h"

namespace vr8::test {

// The shell's link as the tests drive it: its state is set by hand and the
// commands are counted, nothing is sent anywhere.
class FakeLink : public ShellLink {
public:
  // A serial device name is set from the start, so a rule that labels the transport has a name to
  // show.
  FakeLink() { state.serialDeviceName = QStringLiteral("COM1"); }

  LinkSnapshot snapshot() const override { return state; }
  QString linkIdentity() const override { return identity; }
  Progress progress() const override { return gauge; }
  // Only the gauge's value goes back to zero; the other Progress fields keep what the test set.
  void resetProgress() override { gauge.value = 0; }
  void enableSequencerTimer() override { ++timerEnables; }

  void read() override { ++reads; }
  void write() override { ++writes; }
  void writeOnly(Device device) override { writtenAlone << device; }
  void setClock() override { ++clockSets; }
  void readEvents() override { ++eventReads; }
  void stop() override { ++stops; }
  void toggleConnection() override { ++toggles; }
  void portSettings(QWidget *) override {}
  // True only when the serial port is open and the link is the module's.
  bool factoryResetAvailable() const override { return state.serialOpen && state.isModuleLink; }
  void factoryReset() override {}
  void chooseTcp() override { state.tcpChosen = true; }
  void chooseSerial() override { state.tcpChosen = false; }
  void configurationLoaded() override { ++loadsSeen; }
  void restorePortSettings() override {}
  void storePortSettings() override { ++portSettingsStored; }

  // Public, so a test both sets the answers and reads the counts directly.
  LinkSnapshot state;
  QString identity;
  Progress gauge;
  QList<Device> writtenAlone;
  int timerEnables = 0, reads = 0, writes = 0, toggles = 0, loadsSeen = 0, portSettingsStored = 0;
  int clockSets = 0, eventReads = 0, stops = 0;
};

}  // namespace vr8::test

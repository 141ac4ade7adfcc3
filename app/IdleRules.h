#pragma once
#include <QString>

namespace vr8 {

// Pictures of the connection button.
enum ConnectionImage : int {
  kConnectionClosed = 0,   // no port open, no server listening
  kConnectionWorking = 1,  // the device answers
  kConnectionSilent = 9,   // a link is up but the device does not answer
};

// Operation codes of the link sequencer that the shell looks at.
inline constexpr int kOperationNone = 0;
inline constexpr int kOperationStatusPoll = 7;

// What the idle update reads from the link and the transports.
struct LinkSnapshot {
  int pendingOperation = kOperationNone;
  int currentOperation = kOperationNone;
  bool isTcpLink = false;            // a module is connected to the TCP/IP server
  bool isModuleLink = true;          // TCP/IP, or no good panel reply for over 5 s
  bool panelRecentlyActive = false;  // a panel reply within the last 2.5 s
  bool serialOpen = false;
  bool serverListening = false;
  bool statusPolling = false;  // a status strip asks for the sequencer timer
  bool tcpChosen = false;      // the "TCP/IP" transport item is checked
  QString serialDeviceName;    // "COM1", or a device path
};

// What the idle update shows for a snapshot.
struct IdleView {
  bool readWriteEnabled = false;
  bool eventsClockEnabled = false;  // Read events and Set clock
  ConnectionImage connectionImage = kConnectionClosed;
  bool enableSequencerTimer = false;
  bool linkIdle = false;  // the progress gauge may return to zero
  QString transportLabel;
};

IdleView IdleRules(const LinkSnapshot &link);

// "VR8 PLUS" while no file is open, else VR8 PLUS "name" with the file's name
// without folder and extension.
QString WindowCaption(const QString &currentFileName);

}  // namespace vr8

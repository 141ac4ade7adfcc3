/*
 * Byte callbacks append to serialBytes or tcpBytes, so chunked arrivals add up to one buffer.
 * Event callbacks count their calls. Each line added to its own LinkLog is copied into logLines
 * through the lineAdded connection.
 */
#pragma once
#include "link/LinkClock.h"
#include "link/LinkLog.h"
#include "link/LinkReceiver.h"

#include <QByteArray>
#include <QStringList>

namespace vr8::test {

// Stands in for the link sequencer: notes every call a transport makes.
class RecordingReceiver : public LinkReceiver {
public:
  RecordingReceiver() {
    QObject::connect(&log, &LinkLog::lineAdded, [this](const QString &line) { logLines << line; });
  }

  void serialBytesReceived(const QByteArray &bytes) override { serialBytes += bytes; }
  void serialPortOpened() override { ++portOpenedCalls; }
  void tcpBytesReceived(const QByteArray &bytes) override { tcpBytes += bytes; }
  void tcpModuleAccepted() override { ++acceptedCalls; }
  void tcpLinkDown() override { ++linkDownCalls; }
  LinkLog &linkLog() override { return log; }

  // Declared before `log`, which is built with it.
  SystemClock clock;
  LinkLog log{clock};
  QStringList logLines;
  QByteArray serialBytes;
  QByteArray tcpBytes;
  int portOpenedCalls = 0;
  int acceptedCalls = 0;
  int linkDownCalls = 0;
};

}  // namespace vr8::test

#pragma once
#include "app/TransferStatusText.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QLabel;
class QProgressBar;

namespace vr8 {

class ShellLink;

// Keeps the installer told what the link does: the status bar says which
// transfer runs, when the device stopped answering (the link keeps
// repeating), and how and when the last transfer ended; the gauge is tall
// enough to read and shows its percentage while a transfer runs.
class TransferStatus : public QObject {
  Q_OBJECT
public:
  static constexpr int kGaugeHeight = 14;

  TransferStatus(ShellLink &link, QLabel *text, QProgressBar *gauge, QObject *parent = nullptr);

  // Looks at the link; runs each time the event loop is about to wait.
  void update();
  // A Read or Write command begins: what it reaches is told afresh.
  void transferStarted() { transferDone_ = 0; }
  // A message of the program's own (a backup written or not) until the
  // next transfer.
  void showNote(const QString &note);

private:
  void ended(TransferOutcome::Kind kind, int operation);

  ShellLink &link_;
  QLabel *text_;
  QProgressBar *gauge_;
  TransferOutcome last_;
  QString note_;
  int operation_ = 0;  // what ran at the last look
  int transferDone_ = 0;  // a device's read or write finished in the present command
  int progress_ = 0;
  QElapsedTimer sinceReply_;
  QTimer recheck_;  // wakes the loop while a transfer runs, so the silence is told
};

}  // namespace vr8

/*
 * Keeps a status label and a progress gauge in step with a ShellLink. The constructor wires the
 * link's end signals to ended(), which records a TransferOutcome, and it hooks update() to the
 * event dispatcher's aboutToBlock, so the label is rebuilt whenever the loop is about to wait.
 * update() compares the link's running operation and progress with the last look, and restarts a
 * silence clock when either changes. A one-second single-shot timer keeps the loop waking while a
 * transfer runs, so the silence counter in the text keeps advancing.
 */
#include "app/TransferStatus.h"

#include "app/ShellLink.h"
#include "link/LinkSequencer.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QProgressBar>
#include <QTime>

namespace vr8 {

TransferStatus::TransferStatus(ShellLink &link, QLabel *text, QProgressBar *gauge, QObject *parent)
    : QObject(parent), link_(link), text_(text), gauge_(gauge) {
  gauge_->setFixedHeight(kGaugeHeight);
  gauge_->setFormat(QStringLiteral("%p%"));
  gauge_->setAlignment(Qt::AlignCenter);
  // Started here so that elapsed() is valid at the first update(), before any reply.
  sinceReply_.start();
  recheck_.setSingleShot(true);
  recheck_.setInterval(1000);
  // New images count as an answer from the device and reset the silence count.
  connect(&link_, &ShellLink::imagesChanged, this, [this] { sinceReply_.restart(); });
  connect(&link_, &ShellLink::operationFinished, this,
          [this](int operation) { ended(TransferOutcome::Kind::Finished, operation); });
  connect(&link_, &ShellLink::operationFailed, this,
          [this](int operation) { ended(TransferOutcome::Kind::Refused, operation); });
  // This signal carries no operation, so the one seen at the last update() is recorded as stopped.
  connect(&link_, &ShellLink::operationStopped, this,
          [this] { ended(TransferOutcome::Kind::Stopped, operation_); });
  // The timer has no slot of its own: its firing only wakes the loop, and aboutToBlock then runs
  // update().
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &TransferStatus::update);
}

void TransferStatus::ended(TransferOutcome::Kind kind, int operation) {
  // The module's status polls end all the time; they are not news.
  if (OperationName(operation).isEmpty() && kind != TransferOutcome::Kind::Refused) return;
  last_ = {kind, operation, QTime::currentTime()};
  const auto isRead = [](int op) { return op == kReadPanel || op == kReadModule; };
  const bool deviceTransfer =
      isRead(operation) || operation == kWritePanel || operation == kWriteModule;
  if (kind == TransferOutcome::Kind::Finished && deviceTransfer) {
    // The chain joins only finishes of the same direction. For example, kReadModule then
    // kReadPanel records earlier = kReadModule, but kWriteModule then kReadPanel starts afresh.
    if (transferDone_ != 0 && isRead(transferDone_) == isRead(operation))
      last_.earlier = transferDone_;
    transferDone_ = operation;
  } else {
    // Any other end breaks the chain, so a later finish names only its own device.
    transferDone_ = 0;
  }
  note_.clear();
  update();
}

void TransferStatus::showNote(const QString &note) {
  note_ = note;
  update();
}

void TransferStatus::update() {
  const LinkSnapshot link = link_.snapshot();
  // While only an unnamed poll runs, the requested operation is shown in its place.
  const int running = OperationName(link.currentOperation).isEmpty() ? link.pendingOperation
                                                                      : link.currentOperation;
  const int progress = link_.progress().value;
  // A change of operation or of progress counts as a reply, so the silence is measured from the
  // last visible movement.
  if (running != operation_ || progress != progress_) sinceReply_.restart();
  operation_ = running;
  progress_ = progress;

  const bool transferRuns = !OperationName(running).isEmpty();
  QString text = TransferStatusText(running, sinceReply_.elapsed(), last_);
  // The program's own note is shown only between transfers.
  if (!transferRuns && !note_.isEmpty()) text += (text.isEmpty() ? "" : "; ") + note_;
  if (text_->text() != text) text_->setText(text);
  // The percentage is hidden while the gauge stands at its minimum, so an idle gauge shows no
  // "0%".
  const bool showPercent = gauge_->value() > gauge_->minimum();
  if (gauge_->isTextVisible() != showPercent) gauge_->setTextVisible(showPercent);
  // Starting only when inactive keeps the one-second wake from being pushed back by each update().
  if (transferRuns && !recheck_.isActive()) recheck_.start();
}

}  // namespace vr8

/*
 * Turns a link snapshot into what the idle update shows, as pure functions with no state of their
 * own. WindowCaption builds the title from the current file name.
 */
#include "app/IdleRules.h"

#include <algorithm>

#include <QCoreApplication>

namespace vr8 {
namespace {

ConnectionImage connectionImage(const LinkSnapshot &link) {
  const bool operationRunning = link.currentOperation != kOperationNone;
  if (link.serialOpen) {
    // On serial, a recent panel reply wins. Otherwise a panel link shows silent, and a module link
    // shows working unless an operation is running.
    if (link.panelRecentlyActive) return kConnectionWorking;
    return !link.isModuleLink || operationRunning ? kConnectionSilent : kConnectionWorking;
  }
  if (link.serverListening)
    return link.isTcpLink && !operationRunning ? kConnectionWorking : kConnectionSilent;
  return kConnectionClosed;
}

// The file name without folder (either separator) and without its last extension.
QString bareFileName(const QString &path) {
  // lastIndexOf gives -1 when there is no separator, so mid(0) keeps the whole name. For example,
  // /x/a.b.r8j gives a.b.r8j and then a.b, since only the last extension goes.
  const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  const QString name = path.mid(slash + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? name : name.left(dot);
}

}  // namespace

IdleView IdleRules(const LinkSnapshot &link) {
  IdleView view;
  const bool nothingRequested = link.pendingOperation == kOperationNone;
  const bool polling = link.currentOperation == kOperationStatusPoll;
  // A running status poll still counts as idle while nothing else is pending.
  view.linkIdle = nothingRequested && (link.currentOperation == kOperationNone || polling);
  view.readWriteEnabled =
      (nothingRequested && link.currentOperation == kOperationNone) || polling;
  // Events and clock also need a TCP module or a panel link, so a module on serial leaves them
  // off.
  view.eventsClockEnabled = view.readWriteEnabled && (link.isTcpLink || !link.isModuleLink);
  view.connectionImage = connectionImage(link);
  view.enableSequencerTimer =
      link.statusPolling || (link.isTcpLink && link.currentOperation == kOperationNone);
  view.transportLabel = link.tcpChosen ? QStringLiteral("TCP/IP") : link.serialDeviceName;
  return view;
}

QString WindowCaption(const QString &currentFileName) {
  const QString product = QCoreApplication::translate("IdleRules", "VR8 PLUS");
  if (currentFileName.isEmpty()) return product;
  return product + QStringLiteral(" \"") + bareFileName(currentFileName) + u'"';
}

}  // namespace vr8

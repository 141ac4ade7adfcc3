/*
 * Refreshes the main window's controls each time the event loop is about to sleep. Each pass takes
 * a link snapshot, runs IdleRules and applies the result to the toolbar, the identity label, the
 * progress gauge and the window caption. The setters touch a widget only when its value changes.
 * Two single-shot timers keep the loop waking: gaugeHold_ keeps a finished transfer in view before
 * the gauge empties, and recheck_ forces another pass while a time-dependent link state may still
 * change.
 */
#include "app/IdleUpdater.h"

#include "app/IdleRules.h"
#include "app/MainToolbar.h"
#include "app/ShellLink.h"
#include "images/ConfigFile.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QLabel>
#include <QProgressBar>

namespace vr8 {
namespace {

void setEnabled(QAction *action, bool enabled) {
  // Comparing first avoids a repaint and change signals on every idle pass.
  if (action->isEnabled() != enabled) action->setEnabled(enabled);
}

void setText(QLabel *label, const QString &text) {
  if (label->text() != text) label->setText(text);
}

// A gauge range of 0..0 would animate as "busy"; an empty gauge is 0 of 1.
void setGauge(QProgressBar *gauge, int minimum, int maximum, int value) {
  // For example, 0..0 becomes 0..1, so a value of 0 draws an empty bar.
  if (maximum <= minimum) maximum = minimum + 1;
  if (gauge->minimum() != minimum || gauge->maximum() != maximum)
    gauge->setRange(minimum, maximum);
  if (gauge->value() != value) gauge->setValue(qBound(minimum, value, maximum));
}

}  // namespace

IdleUpdater::IdleUpdater(IdleTargets targets, ShellLink &link, const ConfigFile &file,
                         QObject *parent)
    : QObject(parent), targets_(targets), link_(link), file_(file) {
  gaugeHold_.setSingleShot(true);
  gaugeHold_.setInterval(kGaugeHoldMs);
  connect(&gaugeHold_, &QTimer::timeout, this, &IdleUpdater::resetGauge);
  recheck_.setSingleShot(true);
  recheck_.setInterval(kRecheckMs);  // its expiry alone wakes the loop, which runs the update
}

void IdleUpdater::start() {
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &IdleUpdater::run, Qt::UniqueConnection);
}

void IdleUpdater::run() {
  const LinkSnapshot link = link_.snapshot();
  const IdleView view = IdleRules(link);

  setText(targets_.identity, link_.linkIdentity());
  showProgress(view.linkIdle);

  MainToolbar &bar = *targets_.toolbar;
  setEnabled(bar.read, view.readWriteEnabled);
  setEnabled(bar.write, view.readWriteEnabled);
  setEnabled(bar.events, view.eventsClockEnabled);
  setEnabled(bar.clock, view.eventsClockEnabled);
  bar.setConnectionImage(view.connectionImage);
  // Called on every pass for as long as the rules ask for it.
  if (view.enableSequencerTimer) link_.enableSequencerTimer();
  setText(bar.transport, view.transportLabel);

  const QString caption = WindowCaption(file_.currentFileName);
  if (targets_.window->windowTitle() != caption) targets_.window->setWindowTitle(caption);

  // A recent panel reply and the module fallback expire with time alone, with no event to wake the
  // loop; the timer's expiry wakes it so the change shows.
  const bool timeWillTell = link.serialOpen && (link.panelRecentlyActive || !link.isModuleLink);
  if (timeWillTell && !recheck_.isActive()) recheck_.start();
}

void IdleUpdater::showProgress(bool linkIdle) {
  const Progress p = link_.progress();
  if (!linkIdle) {
    // Stopping the hold while a transfer runs lets its end start a fresh hold.
    gaugeHold_.stop();
    setGauge(targets_.gauge, p.minimum, p.maximum, p.value);
    return;
  }
  // A finished transfer: its last position stays in view for a moment, then
  // the gauge empties. Nothing waits meanwhile.
  if (p.value != 0 && !gaugeHold_.isActive()) {
    setGauge(targets_.gauge, p.minimum, p.maximum, p.value);
    gaugeHold_.start();
  } else if (p.value == 0 && !gaugeHold_.isActive()) {
    resetGauge();
  }
}

void IdleUpdater::resetGauge() {
  // Zeroing the link's progress makes later idle passes take the empty branch instead of starting
  // another hold.
  if (link_.progress().value != 0) link_.resetProgress();
  setGauge(targets_.gauge, 0, 0, 0);
}

}  // namespace vr8

/*
 * Builds the service log page: a row of test buttons above a log view that mirrors the sequencer's
 * link log. Each button's slot sends one frame through the sequencer, some built from the device
 * model's panel image or module identifier.
 */
#include "link/LinkLogPage.h"

#include "images/DeviceModel.h"
#include "link/LinkSequencer.h"
#include "link/LogView.h"
#include "link/ModuleFrame.h"
#include "link/PanelFrame.h"

#include <QHBoxLayout>
#include "link/LogView.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace vr8 {

LinkLogPage::LinkLogPage(LinkSequencer &sequencer, DeviceModel &model, QWidget *parent)
    : QWidget(parent), sequencer_(sequencer), model_(model), memo_(CreateLogView(this)),
      buttons_(new QWidget(this)) {
  setObjectName(QStringLiteral("Panel_log"));

  // The row must be set on buttons_ before any addButton call, which adds to buttons_->layout()
  // and would find no layout otherwise.
  auto *row = new QHBoxLayout(buttons_);
  row->setContentsMargins(0, 0, 0, 0);
  addButton("B_sendOK", QStringLiteral("Send 'OK'"), &LinkLogPage::SendOkClick);
  addButton("B_sendR0", QStringLiteral("Send R0"), &LinkLogPage::SendR0Click);
  addButton("B_sendR1", QStringLiteral("Send R1"), &LinkLogPage::SendR1Click);
  addButton("B_sendWR0", QStringLiteral("Send WR0"), &LinkLogPage::SendWR0Click);
  addButton("B_Q2send02", QStringLiteral("Q2Send 02"), &LinkLogPage::Q2Send02Click);
  addButton("B_Q2send0E", QStringLiteral("Q2Send 0E"), &LinkLogPage::Q2Send0EClick);
  // The stretch pushes CLS to the row's right end.
  row->addStretch();
  addButton("B_CLS", QStringLiteral("CLS"), &LinkLogPage::CLSClick);

  auto *column = new QVBoxLayout(this);
  column->addWidget(buttons_);
  // Stretch factor 1 gives the log view all spare height.
  column->addWidget(memo_, 1);

  LinkLog &log = sequencer_.linkLog();
  // Once connected, LinkLog::isListened is true, so frame dumps are built for this view.
  connect(&log, &LinkLog::lineAdded, memo_, &LogView::appendPlainText);
  connect(&log, &LinkLog::cleared, memo_, &LogView::clear);
}

void LinkLogPage::addButton(const char *name, const QString &caption,
                            void (LinkLogPage::*click)()) {
  auto *button = new QPushButton(caption, buttons_);
  button->setObjectName(QLatin1String(name));
  // Not auto-default, so Enter in the page does not press a button.
  button->setAutoDefault(false);
  buttons_->layout()->addWidget(button);
  connect(button, &QPushButton::clicked, this, click);
}

void LinkLogPage::SendOkClick() { sequencer_.SendPanelFrame(kPanelStatusAnswer, "OK"); }

void LinkLogPage::SendR0Click() { sequencer_.SendPanelFrame(kPanelCommand, PanelReadCommand(0)); }

void LinkLogPage::SendR1Click() { sequencer_.SendPanelFrame(kPanelCommand, PanelReadCommand(1)); }

void LinkLogPage::SendWR0Click() {
  // Sends the first kPanelBlockSize bytes of the panel image as they are; the image must hold at
  // least that many.
  const auto *block = reinterpret_cast<const char *>(model_.PanelImage.data());
  sequencer_.SendPanelFrame(kPanelWriteBlock, QByteArrayView(block, kPanelBlockSize));
}

void LinkLogPage::Q2Send02Click() {
  // The frame is the identify command byte followed by the module identifier.
  sequencer_.SendModuleFrame(char(kModuleIdentify) + model_.moduleIdentifier);
}

void LinkLogPage::Q2Send0EClick() {
  // A one-byte frame holding only the release command.
  sequencer_.SendModuleFrame(QByteArray(1, char(kModuleRelease)));
}

void LinkLogPage::CLSClick() { sequencer_.linkLog().clear(); }

}  // namespace vr8

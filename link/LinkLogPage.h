#pragma once
#include <QWidget>

class QPushButton;

namespace vr8 {

class LogView;

class DeviceModel;
class LinkSequencer;

// The service page "log" (Panel_log): the link log as it runs (Memo1,
// read-only, the newest lines kept) and the test buttons that send single requests to the
// panel or the module through the sequencer, on whatever link is chosen.
class LinkLogPage : public QWidget {
  Q_OBJECT
public:
  LinkLogPage(LinkSequencer &sequencer, DeviceModel &model, QWidget *parent = nullptr);

  LogView *memo() const { return memo_; }

  // The test buttons.
  void SendOkClick();    // "Send 'OK'": the answer to a status frame
  void SendR0Click();    // "Send R0": read panel block 0
  void SendR1Click();    // "Send R1": read panel block 1
  void SendWR0Click();   // "Send WR0": write panel block 0 from the image
  void Q2Send02Click();  // "Q2Send 02": identify the module, poll its status
  void Q2Send0EClick();  // "Q2Send 0E": release the module for its waiting events
  void CLSClick();       // "CLS": clear the log

private:
  void addButton(const char *name, const QString &caption, void (LinkLogPage::*click)());

  LinkSequencer &sequencer_;
  DeviceModel &model_;
  LogView *memo_;
  QWidget *buttons_;
};

}  // namespace vr8

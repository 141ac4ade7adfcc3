#pragma once
#include "link/LinkSequencer.h"
#include "tests/support/WidgetShot.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include "tests/support/FreePort.h"
#include <QWidget>

namespace vr8::test {

// Stands in for the serial port or the TCP/IP server: keeps every write.
class CapturingPort : public LinkPort {
public:
  explicit CapturingPort(bool tcp = false) : tcp_(tcp) {}
  bool isTcp() const override { return tcp_; }
  bool isOpen() const override { return true; }
  bool open() override { return true; }
  void write(const QByteArray &bytes) override { written << bytes; }
  QList<QByteArray> written;

private:
  bool tcp_;
};

class StillClock : public LinkClock {
public:
  QDateTime now() const override { return {QDate(2025, 3, 7), QTime(14, 5, 9)}; }
  quint32 tickCount() const override { return 0x5A; }
};

// Every question answered with its default button; messages dropped.
class DefaultAnswers : public Prompts {
public:
  bool ask(Kind, const QString &, bool yesIsDefault) override { return yesIsDefault; }
  void tell(Kind, const QString &) override {}
};

// A link sequencer over a port that keeps what is sent.
struct SequencerRig {
  explicit SequencerRig(bool tcp = false) : port(tcp) {
    seq.Timer1.stop();
    seq.setPort(&port);
  }
  DeviceModel model;
  StillClock clock;
  DefaultAnswers prompts;
  LinkSequencer seq{model, prompts, clock};
  CapturingPort port;
};

// Saves what the widget shows to <bin>/widget-shots/<name>.png, to be looked at.
inline void SaveShot(QWidget &widget, const QString &name) {
  SaveWidgetShot(widget, QStringLiteral("widget-shots"), name);
}

}  // namespace vr8::test

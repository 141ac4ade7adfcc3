#pragma once
// In-process stand-ins for what surrounds the link: a clock moved by hand,
// scripted answers to questions, a port, and a panel and a module that answer
// requests as the devices do (or stay silent, or talk nonsense).
#include "link/LinkSequencer.h"

#include <deque>
#include <functional>

namespace vr8::test {

class FakeClock : public LinkClock {
public:
  QDateTime moment{QDate(2025, 3, 7), QTime(14, 5, 9)};
  quint32 tick = 0;
  QDateTime now() const override { return moment; }
  quint32 tickCount() const override { return tick; }
  void advance(int ms) {
    moment = moment.addMSecs(ms);
    tick += quint32(ms);
  }
};

class ScriptedPrompts : public Prompts {
public:
  struct Question {
    Kind kind;
    QString text;
    bool yesIsDefault;
  };
  QList<Question> questions;
  QStringList messages;
  // Answers in order; when none is left the default button is taken.
  std::deque<bool> answers;
  // Runs while a question is open (the event loop of a message box).
  std::function<void()> whileOpen;
  bool answeredByLink = false;

  bool ask(Kind kind, const QString &text, bool yesIsDefault) override;
  void tell(Kind, const QString &text) override { messages << text; }
  void answerOpenQuestion() override { answeredByLink = true; }
};

// The bytes of an image from offset from on, length of them.
QByteArray ImageBytes(const Image &image, int from, int length);

// A device: takes the bytes of one write, returns the bytes it answers.
using DeviceAnswer = std::function<QByteArray(const QByteArray &)>;

class FakePort : public LinkPort {
public:
  explicit FakePort(LinkSequencer &sequencer, bool tcp = false) : seq(sequencer), tcp(tcp) {}

  LinkSequencer &seq;
  bool tcp;
  bool opened = true;
  DeviceAnswer device;
  QList<QByteArray> written;
  QByteArray inbox;  // answered, not yet delivered
  int closeCount = 0;
  int restartCount = 0;
  int openCount = 0;

  bool isTcp() const override { return tcp; }
  bool isOpen() const override { return opened; }
  bool open() override;
  void write(const QByteArray &bytes) override;
  void close() override;
  void restart() override { ++restartCount; }

  // Hands what the device answered to the sequencer, chunk bytes at a time.
  void deliver(int chunk = 1 << 20);
};

// Panel frames as the panel sends them.
QByteArray PanelReply(quint8 lengthByte, quint8 code, const QByteArray &data);
QByteArray PanelStatusFrame(const QByteArray &name = "VR-8 Test panel      ",
                            quint8 state = 0x08);

// Requests as the sequencer sends them, taken apart.
struct PanelRequest {
  quint8 code = 0;
  QByteArray data;
};
PanelRequest ParsePanelRequest(const QByteArray &frame);

class PanelDouble {
public:
  PanelDouble();
  Image memory{};
  bool silent = false;
  QList<PanelRequest> requests;
  QByteArray answer(const QByteArray &request);
  // Block requests ("R" + digit) and writes, as block numbers, in order.
  QList<int> blocksRead() const;
  QList<int> blocksWritten() const;
};

// A module status text: type, firmware, date, GSM state, supply, serial.
QByteArray ModuleStatus(quint8 type = 0xCB, quint8 major = 2, quint8 minor = 0, quint8 patch = 1,
                        quint8 gsm = 0x03);

// A module frame as the module sends it, scrambled with key.
QByteArray ModuleReply(const QByteArray &payload, quint8 key = 0x5A);

class ModuleDouble {
public:
  Image memory{};
  QByteArray status = ModuleStatus();
  // The identifier the module wants; empty: any.
  QByteArray identifier;
  bool silent = false;
  PanelDouble *panel = nullptr;  // behind the tunnel
  QList<QByteArray> payloads;    // descrambled requests
  QByteArray answer(const QByteArray &frame);
  QList<quint8> codes() const;
  QList<int> blocksWritten() const;
};

// A sequencer with a clock, prompts and a port around it.
struct LinkRig {
  explicit LinkRig(bool tcp = false);
  FakeClock clock;
  ScriptedPrompts prompts;
  DeviceModel model;
  LinkSequencer seq{model, prompts, clock};
  FakePort port{seq};
  QStringList log;

  // Delivers answers and runs the scheduled steps (moving the clock on by
  // their delay) until nothing is left to do, or until done() holds (over
  // TCP/IP the module is polled for ever).
  void settle(int chunk = 1 << 20, const std::function<bool()> &done = {});
  // The timer expires: the clock moves on by its interval and the step runs.
  void expire();
  bool logHas(const QString &text) const;
};

}  // namespace vr8::test

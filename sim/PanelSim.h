#pragma once
#include "images/Image.h"
#include "sim/SimFrames.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace vr8::sim {

// The VR8 panel as the PC sees it: it answers block reads, block writes and
// the clock command, and reports its state in a status frame of its own.
class PanelSim {
public:
  // Sends one whole frame; sumAt is where its checksum lies (for fault
  // injection).
  using Send = std::function<void(const QByteArray &frame, int sumAt)>;
  using Log = std::function<void(const QString &line)>;

  PanelSim(Image &memory, Send send, Log log);

  // Bytes from the PC, in whatever pieces they came.
  void receive(const QByteArray &bytes);
  // The unsolicited status frame: 21 characters of text, then the state byte
  // and two trouble bytes.
  QByteArray statusFrame() const;
  void sendStatus();

  QByteArray serialNumber = QByteArray("\x00\x00\x07\x15\x20\x15\x04\x27", 8);
  QByteArray nameText = QByteArrayLiteral("VR-8 P  wersja 2.07  ");
  quint8 state = 0;
  quint8 troubles1 = 0;
  quint8 troubles2 = 0;
  // The twelve digits of the last clock command, empty until one came.
  QByteArray clockDigits;

private:
  void handle(const PanelRequest &request);
  void handleCommand(const QByteArray &text);
  void reply(quint8 code, const QByteArray &data);

  Image &memory_;
  Send send_;
  Log log_;
  PanelRequestReader reader_;
};

}  // namespace vr8::sim

#pragma once
#include "images/Image.h"
#include "sim/SimFrames.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>

namespace vr8::sim {

class PanelSim;

// The Q2 module as the PC sees it: it identifies itself (when the PC presents
// the right identifier), lets its memory be read in 512-byte blocks and
// written in 16-byte blocks, restores its factory settings, releases the link
// for monitoring, and passes panel frames to the panel behind it.
class ModuleSim {
public:
  using Send = std::function<void(const QByteArray &frame, int sumAt)>;
  using Log = std::function<void(const QString &line)>;
  using NextKey = std::function<quint8()>;

  // version: the three firmware numbers (2, 0, 1 for "2.01"); factory: the
  // memory a factory reset restores.
  ModuleSim(Image &memory, const Image &factory, std::array<quint8, 3> version, Send send,
            NextKey nextKey, Log log);

  // A panel behind the module; its frames travel in tunnel frames.
  void attachPanel(PanelSim *panel) { panel_ = panel; }
  // A frame the panel sends to the PC, wrapped in a tunnel frame.
  void sendFromPanel(const QByteArray &panelFrame);

  void receive(const QByteArray &bytes);

  // What the module reports on identification: device type, version, build
  // date, GSM state, supply voltage, serial number and, with a panel behind
  // it, the panel's status.
  QByteArray statusText() const;

  QByteArray serialNumber = QByteArrayLiteral("Q2A15072");
  quint8 gsmState = 0x07;  // three signal bars
  quint8 supply = 184;     // 13.5 V

private:
  void handle(const QByteArray &payload);
  void identify(const QByteArray &presented);
  void reply(const QByteArray &payload);

  Image &memory_;
  const Image factory_;
  std::array<quint8, 3> version_;
  Send send_;
  NextKey nextKey_;
  Log log_;
  PanelSim *panel_ = nullptr;
  ModuleRequestReader reader_;
};

}  // namespace vr8::sim

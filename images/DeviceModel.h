#pragma once
#include "images/Image.h"

#include <QByteArray>
#include <QString>

namespace vr8 {

// The one owner of everything the program knows about the two devices. Passed
// by reference; there is no global copy. It holds bytes and what the link
// learns of the devices; what is built from the bytes (the event list) lives
// with whoever shows it.
class DeviceModel {
public:
  // Working copies (edited by the pages) and baselines (as last read from or
  // written to the device). All four start zero-filled.
  Image PanelImage{};
  Image PanelBaseline{};
  Image ModuleImage{};
  Image ModuleBaseline{};

  // Firmware version the module reported ("2.05"), empty until one is read.
  QString moduleFirmwareVersion;

  // The identifier presented to the module with every status poll; eight
  // zero bytes until one is known (reset on opening the serial port, on
  // loading a file and after a factory reset).
  QByteArray moduleIdentifier = QByteArray(8, '\0');
  // The module's last status report (identity, firmware, GSM state, supply),
  // empty when no module reports.
  QByteArray ModuleStatusText;

  Image &image(Device d) { return d == Device::Panel ? PanelImage : ModuleImage; }
  const Image &image(Device d) const { return d == Device::Panel ? PanelImage : ModuleImage; }
  Image &baseline(Device d) { return d == Device::Panel ? PanelBaseline : ModuleBaseline; }
  const Image &baseline(Device d) const {
    return d == Device::Panel ? PanelBaseline : ModuleBaseline;
  }
};

}  // namespace vr8

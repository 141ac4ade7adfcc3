#pragma once
#include <QtGlobal>

namespace vr8 {

// Colours (0xRRGGBB) of the panel and module status strips.
constexpr quint32 kStripConnectedRgb = 0x008000;      // green
constexpr quint32 kStripConnectedTextRgb = 0xFFFF00;  // yellow
constexpr quint32 kStripIdleRgb = 0xC0C0C0;           // silver, nothing connected
constexpr quint32 kStripIdleTextRgb = 0x000000;       // black

}  // namespace vr8

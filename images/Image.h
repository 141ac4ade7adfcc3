#pragma once
#include <QtGlobal>
#include <array>

namespace vr8 {

// Size of every configuration image; offset N of an image is device address N.
constexpr int kImageSize = 2048;
using Image = std::array<quint8, kImageSize>;

enum class Device { Panel, Module };

}  // namespace vr8

#pragma once
#include "images/Image.h"

#include <vector>

namespace vr8::test {

// A panel whose every byte differs from its neighbours, so that a store that
// touches the wrong byte or bit shows.
inline Image patternedPanel() {
  Image panel{};
  for (int i = 0; i < kImageSize; ++i) panel[i] = quint8(i * 37 + 11);
  return panel;
}

// The offsets at which two images differ.
inline std::vector<int> changedBytes(const Image &a, const Image &b) {
  std::vector<int> changed;
  for (int i = 0; i < kImageSize; ++i)
    if (a[i] != b[i]) changed.push_back(i);
  return changed;
}

}  // namespace vr8::test

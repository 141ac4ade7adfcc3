#pragma once
#include "images/Image.h"

#include <vector>

namespace vr8::test {

// The n bytes of an image from `offset`, for comparing with a literal list.
inline std::vector<int> BytesAt(const Image &image, int offset, int n) {
  return std::vector<int>(image.begin() + offset, image.begin() + offset + n);
}

}  // namespace vr8::test

#pragma once
// What every fuzz target shares: a Qt application object (timers need one),
// silence from Qt's warnings, and a reader that takes a fuzzer's bytes apart.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace vr8::fuzz {

// Creates the application object once and drops Qt's messages.
void InitQt();

// Takes the bytes of one input from the front.
class Bytes {
public:
  Bytes(const uint8_t *data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  quint8 byte() { return empty() ? 0 : data_[at_++]; }
  // Up to n bytes (fewer at the end).
  QByteArray take(size_t n);
  QByteArray rest() { return take(size_ - at_); }

private:
  const uint8_t *data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace vr8::fuzz

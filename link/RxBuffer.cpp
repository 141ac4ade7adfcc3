#include "link/RxBuffer.h"

#include <algorithm>
#include <cstring>

namespace vr8 {

// Twice the capacity: bytes are taken from the front by moving the head, and
// the held bytes are moved back to the start only when the end is reached,
// which happens at most once per kCapacity bytes taken.
RxBuffer::RxBuffer() : storage_(2 * kCapacity) {}

QByteArray RxBuffer::mid(int pos, int length) const {
  pos = std::clamp(pos, 0, count_);
  length = std::clamp(length, 0, count_ - pos);
  return QByteArray(reinterpret_cast<const char *>(data() + pos), length);
}

int RxBuffer::append(QByteArrayView bytes) {
  int n = int(bytes.size());
  const char *from = bytes.data();
  int dropped = 0;
  if (n > kCapacity) {  // only the newest kCapacity bytes can be kept
    dropped = count_ + n - kCapacity;
    from += n - kCapacity;
    n = kCapacity;
    clear();
  } else if (count_ + n > kCapacity) {
    dropped = count_ + n - kCapacity;
    dropFront(dropped);
  }
  if (head_ + count_ + n > int(storage_.size())) {
    std::memmove(storage_.data(), storage_.data() + head_, size_t(count_));
    head_ = 0;
  }
  std::memcpy(storage_.data() + head_ + count_, from, size_t(n));
  count_ += n;
  return dropped;
}

void RxBuffer::dropFront(int n) {
  if (n >= count_) {
    clear();
    return;
  }
  if (n <= 0) return;
  head_ += n;
  count_ -= n;
}

void RxBuffer::clear() {
  head_ = 0;
  count_ = 0;
}

void DropLeading(RxBuffer &buffer, int k) {
  if (k > buffer.count()) {
    buffer.clear();
    return;
  }
  buffer.dropFront(std::max(k, 1) - 1);
}

int FindPattern(QByteArrayView pattern, const RxBuffer &buffer, int count) {
  count = std::clamp(count, 0, buffer.count());
  const qsizetype at = buffer.view().first(count).indexOf(pattern);
  return at < 0 ? 0 : int(at) + 1;
}

}  // namespace vr8

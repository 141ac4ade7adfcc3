#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <vector>

namespace vr8 {

// A receive buffer (PanelRxBuffer, ModuleRxBuffer): bytes are appended at the
// end as they arrive and taken from the front as frames are cut out. It holds
// at most kCapacity bytes; dropping bytes from the front costs nothing however
// often it is done, so noise costs time in proportion to its length.
class RxBuffer {
public:
  static constexpr int kCapacity = 32768;

  RxBuffer();

  int count() const { return count_; }
  bool isEmpty() const { return count_ == 0; }
  quint8 at(int i) const { return storage_[head_ + i]; }
  const quint8 *data() const { return storage_.data() + head_; }
  QByteArrayView view() const { return {reinterpret_cast<const char *>(data()), count_}; }
  QByteArray mid(int pos, int length) const;

  // Appends the bytes. When they do not fit, the oldest bytes are dropped and
  // the newest kept; returns how many bytes were dropped.
  int append(QByteArrayView bytes);
  // Removes the first n bytes (all of them when n >= count).
  void dropFront(int n);
  void clear();

private:
  std::vector<quint8> storage_;
  int head_ = 0;
  int count_ = 0;
};

// Removes the first k - 1 bytes (k = 0 counts as 1); a k beyond the count
// empties the buffer. With the 1-based position of FindPattern it drops what
// lies before the pattern.
void DropLeading(RxBuffer &buffer, int k);

// The 1-based position of the first occurrence of pattern within the first
// count bytes of the buffer, or 0.
int FindPattern(QByteArrayView pattern, const RxBuffer &buffer, int count);

}  // namespace vr8

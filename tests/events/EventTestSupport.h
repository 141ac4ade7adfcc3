#pragma once
#include "events/EventRecord.h"
#include "images/Accessors.h"
#include "panel/PanelMap.h"

namespace vr8::test {

// A record of the given class, code, restore flag and source, dated 5/03 22:05.
// In class 2 the code's bits 4-3 are the source's bits 1-0, so pass a source
// that agrees with the code (or code 6, which keeps its own source).
inline EventRecord MakeRecord(int eventClass, int code, bool restore, int source) {
  EventRecord r;
  r.bytes = {0x35, 0x2D, quint8((restore ? 0x80 : 0) | eventClass << 5 | 5),
             quint8(source << 3 | (eventClass == 2 ? code : code & 7))};
  return r;
}

// A panel image whose input and user names say which they are ("Wejście 3",
// "Użytkownik 6"); the rest of the image is zero.
inline Image NamedPanelImage() {
  Image image{};
  for (int n = 1; n <= 5; ++n) StoreName(image, kInputNames, n, QString("Wejście %1").arg(n));
  for (int n = 1; n <= 6; ++n) StoreName(image, kUserNames, n, QString("Użytkownik %1").arg(n));
  return image;
}

}  // namespace vr8::test

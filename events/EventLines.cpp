#include "events/EventLines.h"

#include "events/EventDecoder.h"

namespace vr8 {

QStringList EventLines(const Image &panelImage) {
  const EventList list = BuildEventList(panelImage);
  QStringList lines;
  // The last entry (the panel's write position) is never shown.
  for (std::size_t i = 0; i + 1 < list.size(); ++i)
    lines << DecodeEvent(list[i].record, panelImage);
  return lines;
}

}  // namespace vr8

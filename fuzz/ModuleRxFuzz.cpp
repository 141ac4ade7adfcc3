// The module's receive path: module frames, tunnelled panel replies and
// noise, over the TCP/IP server (first input byte odd) or the serial port.
#include "fuzz/LinkScript.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  vr8::fuzz::InitQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  vr8::fuzz::PlayLinkScript(data + 1, size - 1, {.tcp = (data[0] & 1) != 0, .moduleFrames = true});
  return 0;
}

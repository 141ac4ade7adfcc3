// The panel's receive path: bytes from the serial port into the panel
// buffer, then the reply handler, in every operation.
#include "fuzz/LinkScript.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  vr8::fuzz::InitQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  vr8::fuzz::PlayLinkScript(data, size, {.tcp = false, .moduleFrames = false});
  return 0;
}

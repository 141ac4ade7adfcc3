#pragma once
// Plays a fuzzer's bytes to the link sequencer as a device would send them:
// a script of records, each raw bytes or a well-formed frame (a panel reply,
// a module reply, a panel reply through the module's tunnel) with arbitrary
// contents, so the fuzzer reaches past the checksums. Between records the
// scheduled steps run and the timer may expire.
#include "fuzz/FuzzSupport.h"
#include "tests/link/LinkDoubles.h"

namespace vr8::fuzz {

struct LinkScriptOptions {
  bool tcp = false;           // bytes arrive from the TCP/IP server, else the serial port
  bool moduleFrames = false;  // records may be module frames and tunnels
};

void PlayLinkScript(const uint8_t *data, size_t size, const LinkScriptOptions &options);

}  // namespace vr8::fuzz

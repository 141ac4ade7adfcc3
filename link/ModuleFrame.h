#pragma once
#include "link/RxBuffer.h"
#include "module/ModuleMap.h"

#include <QByteArray>
#include <QByteArrayView>

namespace vr8 {

// The module's frames, both directions:
//   FF FF, length byte L (payload length + 2), key K, payload, sum
// The sum is the 8-bit sum of every byte before it. Everything from the
// payload on travels scrambled with K. A tunnel frame (payload 0A, d high,
// d low, then d bytes of a panel frame) has L = 1 and is d + 8 bytes long.

// Request and reply codes (the first payload byte).
constexpr quint8 kModuleWriteBlock = 0x01;  // request: n, 16 bytes; reply: n (acknowledged)
constexpr quint8 kModuleIdentify = 0x02;    // request: 8 identifier bytes; reply: status text
constexpr quint8 kModuleResetDone = 0x03;   // reply: factory settings restored
constexpr quint8 kModuleReadBlock = 0x06;   // request: n; reply: n and 512 bytes
constexpr quint8 kModuleTunnel = 0x0A;      // panel frames through the module
constexpr quint8 kModuleRelease = 0x0E;     // let the module report its waiting events
constexpr quint8 kModuleIdRejected = 0x20;  // reply: status text, the identifier was wrong

// Restores the module's factory settings. (The module answers 0x03.)
constexpr quint8 kModuleFactoryResetRequest[] = {0x59, 0x90, 0x20};

// Module memory is read in blocks of 512 bytes (and written in blocks of
// kModuleWriteBlockSize).
constexpr int kModuleReadBlockSize = 512;
constexpr int kModuleReadBlocks = 4;

// Offsets within a frame.
constexpr int kModuleLengthAt = 2;
constexpr int kModuleKeyAt = 3;
constexpr int kModuleCodeAt = 4;
constexpr int kModuleArgumentAt = 5;  // block number, tunnel length, start of the status text
constexpr int kModuleTunnelLengthAt = 5;  // d, high byte first
constexpr int kModuleTunnelDataAt = 7;
constexpr int kModuleBlockDataAt = 6;
constexpr int kModuleBlockReplyLength = 519;

// Scrambles (or descrambles) the bytes from the payload on with the frame's
// key: x is sent as ((x - 43) mod 256) xor K. Frames under 6 bytes travel as
// they are.
void ScrambleFrame(QByteArray &frame);
void DescrambleFrame(QByteArray &frame);

// An unscrambled frame for the payload, with its sum, keyed with key.
QByteArray BuildModuleFrame(QByteArrayView payload, quint8 key);

// True when the (descrambled) frame's last byte is the sum of the others.
// Nothing under 5 bytes passes.
bool ModuleSumGood(const QByteArray &frame);

enum class ModuleRxStatus {
  Good = 0,        // frame holds a whole, checked frame
  NoMarker = 1,    // no start marker in the buffer
  Incomplete = 2,  // a frame has begun; wait for more bytes
  BadSum = 3,      // frame holds the rejected bytes; one byte was dropped
  Tunnel = 4,      // frame holds a checked tunnel frame with a panel frame inside
};

struct ModuleRxResult {
  ModuleRxStatus status = ModuleRxStatus::NoMarker;
  QByteArray frame;  // descrambled
};

// Takes at most one frame from the front of the buffer. Bytes before a start
// marker are dropped; without any marker, all but a last FF (which may begin
// one) are dropped too, so noise never piles up in the buffer.
ModuleRxResult ExtractModuleFrame(RxBuffer &buffer);

}  // namespace vr8

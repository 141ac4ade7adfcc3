#pragma once
#include "link/RxBuffer.h"
#include "panel/PanelMap.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

namespace vr8 {

// The panel's framed request/reply protocol.
//
// Request (PC to panel), N = 1..256 data bytes, N + 16 bytes in all:
//   01 01 01, N mod 256, code, "DWNL-PC-", data, checksum as two hex digits, FF
// Reply (panel to PC), N data bytes (length byte 0 means 256), N + 14 bytes:
//   01 01, length byte, code, 8-byte serial number, data, checksum as two hex digits

// Panel memory travels in blocks of kPanelBlockSize bytes: 0..2 configuration,
// 4..7 the event log; block 3 never leaves the PC.
constexpr int kPanelFirstEventBlock = kEventLog / kPanelBlockSize;  // 4
constexpr int kPanelLastEventBlock = kPanelFirstEventBlock + 3;     // 7

// Request codes.
constexpr quint8 kPanelStatusAnswer = 0x23;  // '#' with "OK": answer to a status frame
constexpr quint8 kPanelCommand = 0x43;       // 'C' with "R" + block digit, or "T6=" + clock digits
constexpr quint8 kPanelWriteBlock = 0x80;    // + block number, with the block's 256 bytes

// Reply kinds: length byte and code.
constexpr quint8 kPanelStatusLength = 24;  // 21 characters of text, 3 status bytes
constexpr quint8 kPanelStatusCode = 0x23;
constexpr int kPanelStatusTextLength = 21;
constexpr quint8 kPanelAckLength = 2;  // "W+" after a write, "T+" after the clock

// Offsets within a reply.
constexpr int kPanelReplyLengthAt = 2;
constexpr int kPanelReplyCodeAt = 3;
constexpr int kPanelReplySerialAt = 4;
constexpr int kPanelSerialLength = 8;
constexpr int kPanelReplyDataAt = 12;
constexpr int kPanelReplyOverhead = 14;  // a reply is N + 14 bytes
constexpr int kPanelRequestOverhead = 16;
// A whole status frame; as many zero bytes stand for "no panel" on the strip.
constexpr int kPanelStatusFrameLength = kPanelStatusLength + kPanelReplyOverhead;

// The checksum of a frame given from its length byte on: an 8-bit sum, started
// at 0x13, of the length byte, the code, the 8-byte tag or serial number and
// the N data bytes (266 bytes when the length byte is 0). The view must hold
// at least that many bytes.
quint8 PanelSum(QByteArrayView fromLengthByte);

// The two upper-case hex digits that carry a checksum in a frame.
QByteArray PanelSumDigits(quint8 sum);

// A complete request frame; data holds 1..256 bytes.
QByteArray BuildPanelFrame(quint8 code, QByteArrayView data);

// The data of the 'C' requests: "R" and the block's digit; "T6=" and the
// clock's digits (year, month, day, hour, minute).
QByteArray PanelReadCommand(int block);
QByteArray PanelClockCommand(const QDateTime &now);

// Data length of a frame from its length byte (0 means 256).
int PanelDataLength(quint8 lengthByte);

// Drops the bytes before the first place where a reply can begin (01 01 and a
// third byte other than 01), keeping the last three bytes, which may be the
// start of a reply still arriving. One pass over the buffer.
void AlignPanelRx(RxBuffer &buffer);

// The length of the reply at the front of an aligned buffer once all of it is
// held, otherwise 0 (wait for more bytes).
int CompletePanelReplyLength(const RxBuffer &buffer);

// Whether a whole reply frame ends in the checksum digits of its contents.
bool PanelReplySumOk(const QByteArray &frame);
// Whether a whole reply frame is the panel's status frame (sent unasked
// about once a second).
bool IsPanelStatusFrame(const QByteArray &frame);

}  // namespace vr8

#pragma once
#include "images/Image.h"

#include <QString>

namespace vr8 {

// Numbers, digit cells and event records of the module memory.

// --- Firmware ---------------------------------------------------------------
// True when a firmware version has been read and it is below 2.00. Versions
// are compared as numbers, as the link does: "10.00" is above "2.00".
bool IsFirmwareBelow200(const QString &firmwareVersion);
// Whether a firmware version has been read (a file read offline has none).
bool IsFirmwareKnown(const QString &firmwareVersion);
// Old firmware keeps a second port per station (advanced mode): its edits
// are shown only then.
bool AdvancedPortsShown(const QString &firmwareVersion);
// The remote update settings exist from firmware 2.00 on; with no module
// identified yet they are editable.
bool UpdatePageEnabled(const QString &firmwareVersion);

// --- Ports (big-endian: high byte at the lower offset) -----------------------
constexpr int kPortMax = 65535;
int LoadPort(const Image &image, int offset);
void StorePort(Image &image, int offset, int value);
// A station's port edit: while the advanced-mode edits are hidden, the value
// goes to the advanced-mode field as well, so that both agree.
void StoreStationPort(Image &image, int simpleOffset, int advancedOffset, int value,
                      bool advancedPortsShown);

// --- Hexadecimal digit cells (one digit 0-15 per byte, above 15 = empty) ------
// The digits up to the first byte above 15, at most n.
QString LoadHexCells(const Image &image, int offset, int n);
// Each character's hexadecimal value in its byte (a non-digit gives 0);
// at most n characters.
void StoreHexCells(Image &image, int offset, int n, const QString &text);
// An object identifier: padded on the left with "0" to 4 digits, 4 stored.
void StoreObjectId(Image &image, int offset, const QString &text);

// --- Counts -------------------------------------------------------------------
// One unsigned byte; a value above 255 is stored as 255, below 0 as 0.
void StoreCount(Image &image, int offset, int value);

// --- SMS notification events (k = 1..32) ---------------------------------------
constexpr quint8 kQualifierEvent = 1;
constexpr quint8 kQualifierRestore = 3;
int SmsEventRecord(int k);  // offset of record k
int SmsRecipients(int k);   // offset of event k's recipient byte
int SmsEventText(int k);    // offset of event k's 24-byte text

// Up to three upper-case hex digits of record k; "??" for k outside 1..32.
QString LoadEventCode(const Image &image, int k);
// Fewer than 3 characters clear the event (0xFF 0xFF 0xFF); otherwise each of
// the first 3 characters is stored as its hexadecimal value. k outside 1..32
// is ignored.
void StoreEventCode(Image &image, int k, const QString &text);
// True when record k reports a restore (qualifier 3); every other stored
// value is drawn as an event.
bool IsRestoreEvent(const Image &image, int k);
void StoreQualifier(Image &image, int k, bool restore);
// What drawing the event's grid cell does: a qualifier other than 1 or 3 is
// replaced by 1 in the image.
void NormaliseQualifier(Image &image, int k);

}  // namespace vr8

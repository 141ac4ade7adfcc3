#pragma once
#include "images/Image.h"
#include "panel/PanelMap.h"

#include <QString>
#include <optional>

namespace vr8 {

// Conversions between the panel's stored bytes and what its controls show.
// Each works on the image it is given and changes only its own bytes.

// --- check boxes bound by their Tag ---------------------------------------
// The tens of a Tag select the byte (1..8: 0x008, 0x009, 0x00A, 0x00B, 0x00C,
// 0x07F, 0x087, 0x07E), the units the bit. Other Tags are not bound.
struct TagBit {
  PanelAddress offset;
  int bit;
};
std::optional<TagBit> TagBinding(int tag);

// --- panel identifier (2 bytes, high byte first) --------------------------
// Two characters per byte, every digit 0 shown as a blank; a leading byte
// that is all blanks is left out (0x0012 shows "12", 0x1002 "1  2",
// 0x1200 "12  ", 0x0000 nothing).
QString PanelIdText(const Image &panel);
// Stores the identifier text (at most 4 characters, left-filled with "0";
// a character that is not a hex digit, a blank included, is a 0 digit).
// The module sends the same identifier to its monitoring stations, so the
// four digit values also go to both of its object-identifier fields.
void StorePanelId(Image &panel, Image &module, const QString &text);

// --- test transmissions -----------------------------------------------------
// Period: 3 BCD bytes at `address`: minutes, hours, days. The digits shown
// are days, hours, minutes; a nibble that is not a decimal digit shows as a blank.
QString TestPeriodDigits(const Image &panel, PanelAddress address);
// Stores up to 6 digits (left-filled with "0"): days, hours, minutes. No
// range test: any two decimal digits are taken in each place.
void StoreTestPeriod(Image &panel, PanelAddress address, const QString &digits);

// Daily test time "HH:MM", or an empty text when there is none (0x99 0x99,
// or any stored time that is not a valid BCD time of day).
QString TestTimeText(const Image &panel);
// Stores a 5-character "HH:MM" text (digits or blanks in the four digit
// places); any other length, a missing hour or minute, an hour above 23 or a
// minute above 59 stores "no daily test".
void StoreTestTime(Image &panel, const QString &text);
constexpr quint8 kNoDailyTest = 0x99;

// --- user passwords ---------------------------------------------------------
// Row 0 = A, 1..5 = U1..U5, 6 = S. Digits are decimal nibbles, first digit in
// the high nibble, the rest filled with 0xA. Fewer than 4 digits read as empty.
QString DecodePassword(const Image &panel, int row);
// The "Hasło serwisowe" field: the decimal digits among the first six
// digit places of the service password (so at most six digits).
constexpr int kServicePasswordShownBytes = 3;
QString ServicePasswordShort(const Image &panel);
// Stores the digits of `text`; false (nothing stored) for a row without a slot.
bool EncodePassword(Image &panel, int row, const QString &text);

// --- communication passwords ("Hasło komunikacji ...") ---------------------
// The 8 bytes at `address` as 16 hex digits; the program shows them only.
QString CommPasswordText(const Image &panel, PanelAddress address);

// --- clock correction: bit 7 = negative, bits 0-4 = BCD magnitude 0..19 ----
// A magnitude above 0x19 reads 19; one that is not BCD (0x0B) reads 0.
int ClockCorrectionValue(quint8 byte);
// The stored byte for -19..19 (bits 5-6 are always 0; -7 -> 0x87, 19 -> 0x19).
quint8 ClockCorrectionByte(int seconds);
constexpr int kClockCorrectionLimit = 19;
// The stored byte as the disabled field beside the correction shows it ("87").
QString ClockCorrectionByteText(const Image &panel);

// --- output times, units of 4 seconds ---------------------------------------
constexpr int kOutputTimeMaxSeconds = 1020;
constexpr int kOutputTimeUnitSeconds = 4;
int OutputTimeSeconds(quint8 byte);
// Seconds above 1020 count as 1020; the quarter is rounded to the nearest
// unit, halves to the even one (10 s -> 2, 14 s -> 4), and any time above 0
// stores at least 1.
quint8 OutputTimeByte(int seconds);

// --- dialer -------------------------------------------------------------------
// The panel counts rings in bits 0-2; the control stores its value as the whole byte.
int RingCount(quint8 byte);

}  // namespace vr8

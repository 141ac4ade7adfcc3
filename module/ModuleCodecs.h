#pragma once
#include "images/Field.h"

namespace vr8 {

// Encodings of the module's fields. Every store step refuses, changing
// nothing, a value its control could not hold; the value the control
// currently shows is always taken back (that is what a page loader stores).
// Fields whose control is disabled or hidden take only that value.

// "mtext": zero-ended text over the field's width; the edit takes `maxLength`
// characters. Texts refuse control characters and characters Windows-1250 lacks.
extern const FieldCodec kModuleTextCodec;
// "mtext" in a grid: it holds what any module text holds (a Polish letter read
// from the module stays); the grid's key filter drops typed characters above 127.
extern const FieldCodec kGridTextCodec;
// "mtext" address: also sets the address kind byte at `linkedOffset`.
extern const FieldCodec kStationAddressCodec;
// "addrkind": no control of its own, it follows its address.
extern const FieldCodec kAddressKindCodec;
// "mpadded": the module identifier, a station key, a GPRS key.
extern const FieldCodec kIdentifierCodec;
extern const FieldCodec kStationKeyCodec;
extern const FieldCodec kGprsKeyCodec;
// "pin": four digits.
extern const FieldCodec kPinCodec;
// "mphone": an edit or a telephone-table cell; both refuse every character
// but 0-9, "#", "*" and "+".
extern const FieldCodec kPhoneEditCodec;
extern const FieldCodec kPhoneCellCodec;
// "ipv4": the DNS server edit with its mask 999.999.999.999.
extern const FieldCodec kIpCodec;
// "port": a station's simple-mode port (the advanced-mode port at
// `linkedOffset` follows it while that is hidden), and any other port.
extern const FieldCodec kStationPortCodec;
extern const FieldCodec kPortCodec;
// "hexcells": an object identifier (hidden; written from the panel identifier).
extern const FieldCodec kObjectIdCodec;
// "count": min..max typed, stored up to 255.
extern const FieldCodec kCountCodec;
// "eventcode" and "qualifier" of SMS notification event `row` (1..32).
extern const FieldCodec kEventCodeCodec;
extern const FieldCodec kQualifierCodec;
// "smsformat": 32 cells, tokens written {id} {code} {startend} {partition} {number}.
extern const FieldCodec kSmsFormatCodec;

}  // namespace vr8

#pragma once
#include "images/Field.h"

namespace vr8 {

// The panel's field encodings (the check boxes and radio groups use the
// shared kBitCodec and kBitsCodec). Each `store` takes exactly what its
// control could hold and refuses anything else, changing nothing.

// Spin edit or combo box stored as the whole byte, read from bits bitLo..bitHi.
// A spin edit shows the byte clamped to min..max (so storing what it shows
// normalises the byte); a combo box shows -1 (no selection) for a value
// outside its items, as the output types do.
extern const FieldCodec kPanelByteCodec;     // "byte"
extern const FieldCodec kOutputTimeCodec;    // "x4s": seconds, stored in units of 4 s
extern const FieldCodec kClockCorrectionCodec;  // "clockcorr": -19..19 s per day
extern const FieldCodec kPhoneCodec;         // "phone": dial keys only where the field filters them
extern const FieldCodec kNameCodec;          // "name": 16 characters at `offset`
extern const FieldCodec kPasswordCodec;      // "password": `row` = users-grid row
extern const FieldCodec kCommPasswordCodec;  // "hex16": shown only
extern const FieldCodec kPanelIdCodec;       // "panelid"
extern const FieldCodec kTestPeriodCodec;    // "testperiod"
extern const FieldCodec kTestTimeCodec;      // "testtime"
extern const FieldCodec kInputRecordCodec;   // "inputrecord": `column` = inputs-grid column
extern const FieldCodec kSensitivityCodec;   // "sensitivity"
extern const FieldCodec kCodeCodec;          // "code": a monitoring event code

// The text a test period shows: "00 dni 12 godz. 30 min." (days, hours, minutes).
QString TestPeriodShown(const QString &digits);

}  // namespace vr8

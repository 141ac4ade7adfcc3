#pragma once
#include <QtGlobal>

// The VR8 panel's memory: every field start, as a 16-bit device address.
// Configuration lives in 0x000-0x2FF (blocks 0-2); bytes that no control
// edits (0x000-0x006, 0x07E, the gaps, 0x0D0-0x0FF, 0x1B0-0x1D7,
// 0x1F4-0x2FF) are carried unchanged. Nobody writes a raw panel offset
// anywhere else: fields with several instances are base + (index-1) * stride.
namespace vr8 {

using PanelAddress = quint16;

// --- memory layout -------------------------------------------------------
constexpr PanelAddress kPanelConfigStart = 0x000;
constexpr PanelAddress kPanelConfigEnd = 0x300;  // one past blocks 0-2
constexpr int kPanelBlockSize = 256;
constexpr int kPanelConfigBlocks = 3;
// Block 3 is never transferred; the program keeps its TCP/IP server port
// here (16 bits, low byte first).
constexpr PanelAddress kServerPort = 0x3F0;
constexpr PanelAddress kEventLog = 0x400;  // blocks 4-7, 256 four-byte records

// --- keypad, dialer and service options ("Opcje") ------------------------
constexpr PanelAddress kClockCorrection = 0x007;  // bit 7 sign, bits 0-4 BCD magnitude
constexpr PanelAddress kKeypadOptions = 0x008;    // check-box Tags 10..17
constexpr PanelAddress kSignalOptions = 0x009;    // Tags 20..27; bits 3-4 backlight
constexpr PanelAddress kUserOptions = 0x00A;      // Tags 30..37
constexpr PanelAddress kDialerOptions = 0x00B;    // Tags 40..47; bit 3 pulse ratio, bit 4 tone
constexpr PanelAddress kDownloadOptions = 0x00C;  // Tags 50..57
constexpr PanelAddress kPhoneFaultDelay = 0x00D;
constexpr PanelAddress kAcLossDelay = 0x00E;      // minutes
constexpr PanelAddress kRingCount = 0x00F;        // bits 0-2
constexpr PanelAddress kExitTime = 0x010;         // seconds
constexpr PanelAddress kKeypadAlarmTime = 0x011;  // seconds
constexpr PanelAddress kOut1Delay = 0x012;        // units of 4 s
constexpr PanelAddress kOut1AlarmTime = 0x013;    // units of 4 s

// --- inputs ("Wejścia") --------------------------------------------------
constexpr int kInputCount = 5;
constexpr PanelAddress kInputRecords = 0x014;
constexpr int kInputRecordStride = 4;
constexpr int kInputRecordSize = 4;
constexpr PanelAddress kSensitivities = 0x028;  // units of 16 ms
constexpr int kSensitivityStride = 1;

// --- monitoring ("Monitorowanie") ---------------------------------------
constexpr PanelAddress kStation2Format = 0x02D;  // bits 0-3
constexpr PanelAddress kStation1Format = 0x02E;  // bits 0-3
constexpr PanelAddress kSuspensionPeriod = 0x02F;  // minutes
constexpr PanelAddress kStation1Phone = 0x030;
constexpr PanelAddress kStation2Phone = 0x038;
constexpr PanelAddress kPanelId = 0x055;         // 2 bytes, high byte first
constexpr PanelAddress kTestPeriod = 0x05D;      // minutes, hours, days (BCD)
constexpr PanelAddress kSpareOptions = 0x07E;    // Tags 80..87, no control uses it
constexpr PanelAddress kServiceOptions = 0x07F;  // Tags 60..67
constexpr PanelAddress kOutputOptions = 0x087;   // Tags 70..77
constexpr PanelAddress kTestTime = 0x0A0;        // hour, minute (BCD); 0x99 0x99 = none
constexpr PanelAddress kArmedTestPeriod = 0x0AD; // minutes, hours, days (BCD)

// --- downloading ---------------------------------------------------------
constexpr PanelAddress kComputerPhone = 0x088;
constexpr PanelAddress kComputerCommPassword = 0x090;  // 8 bytes
constexpr PanelAddress kPanelCommPassword = 0x098;     // 8 bytes
constexpr int kCommPasswordSize = 8;

// --- outputs OUT2, OUT3 ("Wyjścia") -------------------------------------
constexpr PanelAddress kOut2Type = 0x0A2;
constexpr PanelAddress kOut3Type = 0x0A3;
constexpr PanelAddress kOut2Time = 0x0A4;   // units of 4 s
constexpr PanelAddress kOut3Time = 0x0A5;
constexpr PanelAddress kOut2Delay = 0x0A6;
constexpr PanelAddress kOut3Delay = 0x0A7;

// --- names and passwords -------------------------------------------------
constexpr int kNameStride = 16;
constexpr int kUserCount = 5;                  // U1..U5, besides user A and the service
constexpr PanelAddress kUserNames = 0x100;     // U1..U5
constexpr PanelAddress kUserAName = 0x150;     // the master user A (user 6 of the log)
constexpr PanelAddress kInputNames = 0x160;    // inputs 1..5
constexpr PanelAddress kUserAPassword = 0x1D8;
constexpr PanelAddress kUserPasswords = 0x1DC;  // U1..U5
constexpr PanelAddress kServicePassword = 0x1F0;
constexpr int kPasswordStride = 4;
constexpr int kPasswordSize = 4;
// Rows of the users grid: 0 = A, 1..5 = U1..U5, 6 = S (service).
constexpr int kServicePasswordRow = 6;
// Any other row resolves to kServerPort, past the last password slot, and
// the password encoder and decoder refuse it.
constexpr PanelAddress PasswordAddress(int row) {
  return (row >= 0 && row <= kServicePasswordRow) ? PanelAddress(kUserAPassword + row * kPasswordStride)
                                                   : kServerPort;
}

// --- monitoring event codes (one byte each) ------------------------------
// Per input, base + input - 1.
constexpr PanelAddress kAlarmCodes = 0x040;
constexpr PanelAddress kTamperCodes = 0x048;
constexpr PanelAddress kAlarmEndCodes = 0x050;
constexpr PanelAddress kTamperEndCodes = 0x058;
constexpr PanelAddress kInputLockCodes = 0x0A8;
constexpr PanelAddress kInputUnlockCodes = 0x0B0;
// Per user U1..U5, then user A as the sixth.
constexpr PanelAddress kArmCodes = 0x060;
constexpr PanelAddress kDisarmCodes = 0x068;
constexpr PanelAddress kRemoteArmCodes = 0x0B8;
constexpr PanelAddress kRemoteDisarmCodes = 0x0C0;
// Single codes of the arming and user table.
constexpr PanelAddress kPanicCode = 0x045;
constexpr PanelAddress kFireCode = 0x046;
constexpr PanelAddress kMedicalCode = 0x047;
constexpr PanelAddress kDuressCode = 0x04D;
constexpr PanelAddress kWrongPasswordsCode = 0x04E;
constexpr PanelAddress kKeyswitchArmCode = 0x066;
constexpr PanelAddress kQuickArmCode = 0x067;
constexpr PanelAddress kKeyswitchDisarmCode = 0x06E;
constexpr PanelAddress kAlarmResetCode = 0x06F;
// System events: 0x070.. events in row order, 0x080.. their ends (rows 1-7).
constexpr PanelAddress kSystemEventCodes = 0x070;
constexpr PanelAddress kSystemEndCodes = 0x080;
constexpr PanelAddress kKeypadTamperCode = 0x04F;
constexpr PanelAddress kKeypadTamperEndCode = 0x057;
constexpr PanelAddress kGprsMissingCode = 0x0C8;
constexpr PanelAddress kGprsMissingEndCode = 0x0C9;
constexpr PanelAddress kGprsMonitoringCode = 0x0CA;
constexpr PanelAddress kGprsMonitoringEndCode = 0x0CB;
constexpr PanelAddress kGprsSwapCode = 0x0CC;
constexpr PanelAddress kLastCode = 0x0CC;

}  // namespace vr8

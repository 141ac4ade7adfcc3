#pragma once

// Memory map of the Q2 GPRS module: the device address of the first byte of
// every setting (decimal), the widths of the fields and the strides of the
// repeated records. Nothing else in the program writes a raw module offset.

namespace vr8 {

// --- GSM telephone page ---------------------------------------------------
constexpr int kModuleId = 0;             // identifier, 8 bytes blank-padded
constexpr int kModuleIdWidth = 8;
constexpr int kModulePin = 8;            // SIM PIN, 4 characters
constexpr int kModulePinWidth = 4;
constexpr int kModuleSmsCentre = 12;     // SMS centre telephone number

// Every module telephone number takes 8 bytes (16 nibbles).
constexpr int kModulePhoneWidth = 8;

// --- Telephone numbers of the monitoring stations (SMS reporting) ----------
constexpr int kModuleStationPhone1 = 20;
constexpr int kModuleStationPhone2 = 28;

// --- Notification telephones A, U1..U5, S ----------------------------------
constexpr int kModuleNotifyPhones = 36;  // 7 numbers, one every 8 bytes
constexpr int kModuleNotifyPhoneCount = 7;
constexpr int kModuleSmsConfirm = 92;    // "Potw.SMS": bit k for telephone k+1

// --- Object identifiers sent to the monitoring stations --------------------
// Four hexadecimal digit cells each, written from the panel's identifier.
constexpr int kModuleObjectId1 = 93;
constexpr int kModuleObjectId2 = 97;
constexpr int kModuleObjectIdWidth = 4;

// --- GPRS access -----------------------------------------------------------
constexpr int kModuleGprsApn = 101;
constexpr int kModuleGprsUser = 125;
constexpr int kModuleGprsPassword = 149;
constexpr int kModuleDnsServer = 173;    // IPv4, little-endian
constexpr int kModuleIpWidth = 4;

// --- Monitoring stations ---------------------------------------------------
constexpr int kModuleStationKey1 = 177;  // 12 bytes blank-padded
constexpr int kModuleStationKey2 = 189;
constexpr int kModuleStationKeyWidth = 12;
constexpr int kModuleGprsKey1 = 201;     // 8 bytes blank-padded
constexpr int kModuleGprsKey2 = 209;
constexpr int kModuleGprsKeyWidth = 8;
constexpr int kModuleStationAddress1 = 217;  // 24-byte text: dotted IPv4 or a name
constexpr int kModuleStationAddress2 = 241;
constexpr int kModuleAddressKind1 = 265;     // 0 = IPv4 in dotted text, 1 = name
constexpr int kModuleAddressKind2 = 266;
constexpr int kModuleStationPort1 = 267;     // big-endian, simple mode
constexpr int kModuleStationPort2 = 269;
constexpr int kModulePortWidth = 2;
constexpr int kModuleSmsFormat1 = 271;       // 32 character cells
constexpr int kModuleSmsFormat2 = 303;
constexpr int kModuleSmsFormatWidth = 32;

// --- Remote programming and option bytes ------------------------------------
constexpr int kModuleProgrammingSms = 335;   // 8-byte text
constexpr int kModuleSmsOptions = 343;       // bit flags, see below
constexpr int kModuleMonitoring = 344;       // station modes, programming, protocol

// Bits of kModuleSmsOptions.
constexpr int kBitSmsNotification = 0;
constexpr int kBitSmsAddNumber = 1;
constexpr int kBitClipStatusSms = 2;
// Bits of kModuleMonitoring.
constexpr int kBitsStation1ModeLo = 0;
constexpr int kBitsStation1ModeHi = 1;
constexpr int kBitsStation2ModeLo = 2;
constexpr int kBitsStation2ModeHi = 3;
constexpr int kBitRemoteProgramming = 4;
constexpr int kBitUdpProtocol = 5;

// --- SMS notification events ------------------------------------------------
// 32 records of 4 bytes: qualifier, then 3 hex digit cells of the event code.
constexpr int kModuleSmsEvents = 345;
constexpr int kModuleSmsEventStride = 4;
constexpr int kModuleSmsEventCount = 32;
constexpr int kModuleSmsEventCodeWidth = 3;
// One recipient byte per event: bit k for telephone k+1 (A, U1..U5, S).
constexpr int kModuleSmsRecipients = 473;
// One 24-byte text per event.
constexpr int kModuleSmsTexts = 505;

// Most module texts take 24 bytes; the short ones take 8.
constexpr int kModuleTextWidth = 24;
constexpr int kModuleShortTextWidth = 8;

// --- Advanced-mode ports, restart, USSD --------------------------------------
constexpr int kModuleAdvancedPort1 = 1273;
constexpr int kModuleAdvancedPort2 = 1275;
constexpr int kModuleRestartHours = 1277;
constexpr int kModuleUssdSms = 1278;         // 8-byte text

// --- SMS control commands ---------------------------------------------------
constexpr int kModuleSmsControl = 1286;      // 6 texts of 24 bytes
constexpr int kModuleSmsControlCount = 6;

// --- Remote firmware update -------------------------------------------------
constexpr int kModuleUpdateServer = 1430;    // 24-byte text: dotted IPv4 or a name
constexpr int kModuleUpdateServerKind = 1454;
constexpr int kModuleUpdatePort = 1455;      // big-endian
constexpr int kModuleUpdatePeriod = 1457;    // bits 0-4: days; bits 5-7 kept
constexpr int kModuleUpdateSms = 1458;       // 8-byte text
constexpr int kModuleUpdateOkText = 1466;
constexpr int kModuleUpdateNoneText = 1490;
constexpr int kModuleUpdateFailedText = 1514;
constexpr int kModuleUpdateOptions = 1538;   // bit flags, see below

constexpr int kBitsUpdatePeriodLo = 0;
constexpr int kBitsUpdatePeriodHi = 4;
constexpr int kBitServerFromSms = 6;
constexpr int kBitUpdateAfterRestart = 7;

// --- Extent of the configured area ------------------------------------------
// The module is written in 16-byte blocks from block 0 up to the block that
// holds the end-of-map offset (block 96, offsets 1536-1551).
constexpr int kModuleMapEnd = 1544;
constexpr int kModuleWriteBlockSize = 16;
constexpr int kModuleLastWrittenBlock = kModuleMapEnd / kModuleWriteBlockSize;
constexpr int kModuleWrittenEnd = (kModuleLastWrittenBlock + 1) * kModuleWriteBlockSize;  // 1552

static_assert(kModuleLastWrittenBlock == 96);

}  // namespace vr8

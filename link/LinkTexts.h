#pragma once
#include <QString>

namespace vr8 {

// What the link says to the user, word for word. The texts are only marked
// for translation (their Polish is in LinkTexts.cpp); LinkText translates one
// where it is said, so the command-line tool, which installs no translator,
// says them in Polish.

// Module identity.
extern const char *const kTextConnectionWith;
extern const char *const kTextUnsupportedVersion;
extern const char *const kTextUnsupportedType;
extern const char *const kTextWrongIdentifier;
extern const char *const kTextVersion;

// Module write and factory reset.
extern const char *const kTextWriteAll;
extern const char *const kTextFactoryResetQuestion;
extern const char *const kTextFactoryResetWarning;
extern const char *const kTextFactoryResetDone;

// Waiting events.
extern const char *const kTextEventsWaiting;
extern const char *const kTextReleased;

// One of the texts above in the program's language.
QString LinkText(const char *text);

}  // namespace vr8

#pragma once
#include <QString>

namespace vr8 {

// What follows an event's description, padded to 30 characters.
enum class EventSuffix {
  None,
  Zone,        // "- W<n>: <input name>", or "- z manipulatora" for source 6
  User,        // "- U<n>: <user name>" with the service, user A and entry cases
  LockedZone,  // line locking: the text is trimmed, then "- W<n>: <input name>"
};

// The text part of an event without its suffix: one kind letter ("A" alarm,
// "C" arming/control/locking, "T" trouble, "F" function, a blank for
// communication, "O" a code without a text) followed by the description.
// Codes without their own text give the generic "O* KOD: cc/hh * ".
QString EventText(int eventClass, int code, bool restore);

// Which suffix the event carries; generic texts get it as well.
EventSuffix EventSuffixOf(int eventClass, int code, bool restore);

}  // namespace vr8

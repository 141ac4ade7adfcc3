#pragma once
#include "events/EventRecord.h"

#include <QString>

namespace vr8 {

// The line of text for one record of the event log, names taken from the
// panel image:
//   characters 1-5   day "/" month   (" 5/03", "??/??" when the date is not valid)
//   characters 7-11  hour ":" minute (" 7:05", "??:??")
//   character 13     kind letter
//   from 14          description, padded to 30 characters of text part where
//                    a zone or user suffix follows
// An empty slot gives 13 blanks and "NIECIĄGŁOŚĆ PAMIĘCI ZDARZEŃ ".
QString DecodeEvent(const EventRecord &record, const Image &panelImage);

// The text of an empty slot, without its 13 leading blanks.
QString EventDiscontinuityText();

// What the event page shows of an entry besides its line: the slot offset and
// the four record bytes in hex, each followed by a blank ("07FC 35 2D 05 08 ").
QString EventSlotText(const EventEntry &entry);

// Colour (0xRRGGBB) of a description on the event page, by kind letter:
// alarm red, arming lime, trouble yellow, function white, other aqua,
// anything else (communication, discontinuity) silver.
quint32 EventKindColourRgb(QChar kind);

}  // namespace vr8

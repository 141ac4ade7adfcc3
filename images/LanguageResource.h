#pragma once
#include <QString>

namespace vr8 {

// The program's language resource: "PL" in the Polish program, "EN" in the
// English one. It names the Contact ID code file ("cid." + resource) and
// picks the input grid's headers. Set once at start, before any page is made;
// the command-line tool never sets it and stays "PL".
QString LanguageResource();
void SetLanguageResource(const QString &resource);

// Whether the resource is an English one ("EN", or "ENX" of other builds).
bool IsEnglishResource(const QString &resource);

}  // namespace vr8

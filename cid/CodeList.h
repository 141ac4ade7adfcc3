#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace vr8 {

// The Contact ID code descriptions, one entry per code-file line:
//   qualifier, "-", three-digit event code, ": ", description, blanks up to
//   99 characters, then the kind of the number field as one letter:
//   "s" partition, "i" input, "v" user only, "u" user, "e" module, "x" none.
// So characters 1 and 3-5 (1-based) are qualifier and code, the description
// starts at character 8 and character 100 is the kind letter.
using CodeList = QStringList;

// The language of the program's texts, which names its code file "cid.PL".
inline const QString kCodeFileLanguage = QStringLiteral("PL");
// The file read when the language's file is missing or nearly empty.
inline const QString kFallbackCodeFile = QStringLiteral("cid.eng");
// The entry that stands for a code file that could not be read, and the
// description of any code while the list is empty: kNoCodeDefinitions in
// Polish, NoCodeDefinitions() in the program's language.
inline const QString kNoCodeDefinitions = QStringLiteral("* brak definicji kodów CID *");
QString NoCodeDefinitions();

// The folder of the code files: the one the program itself lies in, or, for
// an installed program without code files beside it, share/vr8q2 beside its
// bin folder.
QString CodeFileFolder();

// Reads "cid." + language from the folder; if that gives fewer than five
// entries, reads the fallback file instead. With `supportedOnly`, only the
// codes the devices can send are kept. The "PL" file is in the Mazovia code
// page, every other one in Windows-1250. A file that cannot be read adds the
// single entry kNoCodeDefinitions; malformed lines are skipped.
CodeList LoadCodeList(bool supportedOnly, const QString &folder = CodeFileFolder(),
                      const QString &language = kCodeFileLanguage);

// The entry for one definition line of a code file (already in Unicode):
//   q S ccc S x S k S description      (S is "," or ";", the same in a line)
// q is 1 (new event) or 3 (restore), ccc the event code, x unused, k the kind
// of the number field 0-5. Nothing for a line that does not fit.
std::optional<QString> CodeListEntry(const QString &line);

// The qualifier and event code of an entry, when they are digits.
std::optional<int> EntryQualifier(const QString &entry);
std::optional<int> EntryCode(const QString &entry);

// The kind letter of an entry (its 100th character); "x" for a shorter one.
QChar EntryKind(const QString &entry);
// The entries of a browser group, in list order: every entry for group 0,
// otherwise those whose event code lies in the group's range.
CodeList CidGroupEntries(const CodeList &list, int group);

// The description of qualifier + event code ("???" when the list has none).
QString CidDescription(const CodeList &list, int qualifier, int code);

}  // namespace vr8

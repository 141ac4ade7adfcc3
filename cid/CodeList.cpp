/*
 * Reads the Contact ID code files into a list of fixed-column entries and answers lookups on that
 * list. LoadCodeList picks the file and falls back to the English one when too little is read.
 * ReadCodeFile splits the bytes into lines and, for the Polish file, maps Mazovia to Windows-1250
 * before decoding. CodeListEntry then rebuilds each definition line into an entry. EntryQualifier,
 * EntryCode and EntryKind read the entry's columns back, and CidGroupEntries and CidDescription
 * filter and search the list through them.
 */
#include "cid/CodeList.h"

#include "cid/CidCodes.h"
#include "cid/Mazovia.h"
#include "images/Cp1250.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace vr8 {
namespace {

constexpr int kShortestLine = 11;
constexpr int kLongestDescription = 255;
constexpr int kKindColumn = 99;  // 0-based place of the kind letter
constexpr int kFewestEntries = 5;
// "1-130: " is seven characters, so an entry's description begins at index 7.
constexpr int kDescriptionStart = 7;
constexpr int kDescriptionLength = 80;

QChar KindLetter(QChar kind) {
  static const QString kLetters = QStringLiteral("sivuex");  // kinds 0-5
  // Digits 0-5 become letters; any other character, a letter included, passes through unchanged,
  // so '7' stays '7'.
  const int digit = kind.unicode() - u'0';
  return digit >= 0 && digit < kLetters.size() ? kLetters[digit] : kind;
}

std::optional<int> DigitsAt(const QString &text, int from, int count) {
  // Nothing when the text is too short or any of the characters is not 0-9; no sign or blank is
  // accepted. For example, "130" gives 130.
  if (text.size() < from + count) return std::nullopt;
  int value = 0;
  for (int i = from; i < from + count; ++i) {
    const char16_t u = text[i].unicode();
    if (u < u'0' || u > u'9') return std::nullopt;
    value = value * 10 + (u - u'0');
  }
  return value;
}

// The separators of a definition line sit at positions 2, 6, 8 and 10.
bool FitsWith(const QString &line, QChar separator) {
  // These are 0-based indexes up to 9, so the line must hold at least ten characters;
  // CodeListEntry checks for eleven before calling.
  for (int at : {1, 5, 7, 9})
    if (line[at] != separator) return false;
  return true;
}

// Splits at CR LF, LF or a lone CR, as a text-file reader would.
QList<QByteArray> SplitLines(const QByteArray &bytes) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines << bytes.mid(start, i - start);
    // A CR followed by LF counts as one break. So "a\r\n\rb" gives "a", "" and "b".
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Text after the last break still forms a line, while a break at the very end adds no empty
  // line.
  if (start < bytes.size()) lines << bytes.mid(start);
  return lines;
}

void ReadCodeFile(const QString &path, bool mazovia, bool supportedOnly, CodeList &list) {
  QFile file(path);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  // A file that cannot be opened or read yields the single no-definitions entry and none of its
  // lines.
  if (!file.isOpen() || file.error() != QFileDevice::NoError) {
    list << NoCodeDefinitions();
    return;
  }
  for (const QByteArray &raw : SplitLines(bytes)) {
    const auto entry = CodeListEntry(Cp1250ToString(mazovia ? MazoviaToCp1250(raw) : raw));
    if (!entry) continue;
    // CodeListEntry already checked the three code digits and copied them to index 2, so EntryCode
    // always has a value here.
    if (supportedOnly && !IsSupportedCidCode(*EntryCode(*entry))) continue;
    list << *entry;
  }
}

QString TrimControls(const QString &text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() <= u' ') ++first;
  while (last > first && text[last - 1].unicode() <= u' ') --last;
  return text.mid(first, last - first);
}

}  // namespace

QString NoCodeDefinitions() {
  // The same text as kNoCodeDefinitions, written out for the translation tools.
  return QCoreApplication::translate("CodeList", "* brak definicji kodów CID *");
}

QString CodeFileFolder() {
  const QDir beside(QCoreApplication::applicationDirPath());
  const QStringList codeFiles{QStringLiteral("cid.*")};
  // Any file named "cid." plus an extension beside the executable makes this the folder.
  if (!beside.entryList(codeFiles, QDir::Files).isEmpty()) return beside.path();
  // Installed: the programs in bin/, the code files in share/vr8q2.
  const QDir installed(beside.filePath(QStringLiteral("../share/vr8q2")));
  if (!installed.entryList(codeFiles, QDir::Files).isEmpty())
    return QDir::cleanPath(installed.path());
  // With code files in neither place, the executable's folder is still returned, and reading there
  // yields the no-definitions entry.
  return beside.path();
}

std::optional<QString> CodeListEntry(const QString &line) {
  if (line.size() < kShortestLine) return std::nullopt;
  if (line[0] != u'1' && line[0] != u'3') return std::nullopt;
  if (!FitsWith(line, u',') && !FitsWith(line, u';')) return std::nullopt;
  if (!DigitsAt(line, 2, 3)) return std::nullopt;
  // "1,130,0,2,Text" becomes "1-130: Text", blank-padded to 99 characters and ended with 'v', the
  // letter for kind 2.
  QString entry = line[0] + QStringLiteral("-") + line.mid(2, 3) + QStringLiteral(": ") +
                  line.mid(10, kLongestDescription);
  return entry.leftJustified(kKindColumn, u' ') + KindLetter(line[8]);
}

std::optional<int> EntryQualifier(const QString &entry) { return DigitsAt(entry, 0, 1); }
std::optional<int> EntryCode(const QString &entry) { return DigitsAt(entry, 2, 3); }

CodeList LoadCodeList(bool supportedOnly, const QString &folder, const QString &language) {
  const QDir dir(folder);
  CodeList list;
  ReadCodeFile(dir.filePath(QStringLiteral("cid.") + language), language == u"PL", supportedOnly,
               list);
  // The single no-definitions entry also counts as too few, so an unreadable file leads to the
  // fallback. Whatever the fallback gives is kept.
  if (list.size() < kFewestEntries) {
    list.clear();
    ReadCodeFile(dir.filePath(kFallbackCodeFile), false, supportedOnly, list);
  }
  return list;
}

QChar EntryKind(const QString &entry) {
  return entry.size() > kKindColumn ? entry[kKindColumn] : QChar(u'x');
}

CodeList CidGroupEntries(const CodeList &list, int group) {
  // Group 0 and any number outside the group table return the whole list.
  if (group <= 0 || group >= int(kCidGroups.size())) return list;
  CodeList entries;
  for (const QString &entry : list) {
    const auto code = EntryCode(entry);
    if (code && *code >= kCidGroups[size_t(group)].first && *code <= kCidGroups[size_t(group)].last)
      entries << entry;
  }
  return entries;
}

QString CidDescription(const CodeList &list, int qualifier, int code) {
  // A list read from no code file holds just the line that says so: every
  // description then says so too, rather than "???" as for an unknown code.
  bool anyCode = false;
  for (const QString &entry : list) {
    const auto entryCode = EntryCode(entry);
    // The no-definitions entry has no digits at index 2-4, so a list holding only that entry
    // leaves this false.
    anyCode = anyCode || entryCode.has_value();
    // Comparing the optionals matches only an entry whose qualifier and code are both present and
    // equal.
    if (entryCode == code && EntryQualifier(entry) == qualifier)
      return TrimControls(entry.mid(kDescriptionStart, kDescriptionLength));
  }
  return anyCode ? QStringLiteral("???") : NoCodeDefinitions();
}

}  // namespace vr8

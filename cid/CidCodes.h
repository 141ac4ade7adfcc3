#pragma once
#include <QString>
#include <array>

namespace vr8 {

// The 37 Contact ID event codes the panel and the module can send; the
// working code list holds only these.
extern const std::array<int, 37> kSupportedCidCodes;
bool IsSupportedCidCode(int code);

// The groups of the code browser: a name and the event codes it covers,
// bounds included. Group 0 ("Wszystkie") lists every entry. The name is
// marked for translation (context "CidCodes"), not translated.
struct CidGroup {
  const char *name;
  int first;
  int last;
};
extern const std::array<CidGroup, 7> kCidGroups;

// The first of groups 1-6 whose range holds the code, else 0.
int CidGroupOfCode(int code);

// A value of 0xFFFF in the partition or the number: the field does not apply.
constexpr int kCidFieldUnused = 0xFFFF;

// Qualifiers: a new event, or the restore of one.
constexpr int kCidEvent = 1;
constexpr int kCidRestore = 3;

// A report the code browser edits: qualifier, event code, partition, number.
struct CidCode {
  int qualifier = kCidEvent;
  int code = 0;
  int partition = kCidFieldUnused;
  int number = kCidFieldUnused;
  bool operator==(const CidCode &) const = default;
};

// What a code's number fields mean, by the kind letter of its code-list
// entry: the captions above the partition and number fields, and whether
// each is used (a field the caller marked unused stays unused).
struct CidNumberFields {
  QString partitionCaption;
  QString numberCaption;
  bool partition = false;
  bool number = false;
};
CidNumberFields CidNumberFieldsOf(QChar kind);

// A report as the browser shows it: "1 130 01 005", with "xx" and "xxx" for
// a partition or number that does not apply.
QString CidCodeText(int qualifier, int code, int partition, int number);

}  // namespace vr8

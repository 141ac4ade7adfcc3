#pragma once
#include <QString>
#include <array>

namespace vr8 {

// The 37 Contact ID event codes the panel and the module can send; the
// working code list holds only these.
extern const std::array<int, 37> kSupportedCidCodes;
bool IsSupportedCidCode(int code);

// The groups of the code browser: a name and the event codes it covers,
// bounds included. Group 0 ("Wszystkie") lists every entry.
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

// A report as the browser shows it: "1 130 01 005", with "xx" and "xxx" for
// a partition or number that does not apply.
QString CidCodeText(int qualifier, int code, int partition, int number);

}  // namespace vr8

/*
 * Holds the Contact ID tables behind the code browser and formats a report as text. The supported
 * codes gate which code-file lines are kept. The groups give each browser tab its range of event
 * codes. The kind letter of a code-list entry decides which number fields apply. CidGroupOfCode
 * and the browser's grouping read the same kCidGroups ranges. CidCodeText writes an x placeholder
 * for any field equal to kCidFieldUnused.
 */
#include "cid/CidCodes.h"

#include <QCoreApplication>

#include <algorithm>

namespace vr8 {

const std::array<int, 37> kSupportedCidCodes = {
    130, 132, 134, 122, 123, 110, 137, 144, 408, 401, 409, 406, 121,
    461, 100, 145, 341, 301, 302, 312, 321, 333, 350, 625, 305, 411,
    412, 413, 602, 627, 628, 351, 352, 354, 306, 570, 407,
};

bool IsSupportedCidCode(int code) {
  // A linear search over the 37 entries, so the order of the array does not matter.
  return std::find(kSupportedCidCodes.begin(), kSupportedCidCodes.end(), code) !=
         kSupportedCidCodes.end();
}

// The names are translated where the browser lists them.
const std::array<CidGroup, 7> kCidGroups = {{
    {QT_TRANSLATE_NOOP("CidCodes", "Wszystkie"), 100, 654},
    {QT_TRANSLATE_NOOP("CidCodes", "Alarmy"), 100, 199},
    {QT_TRANSLATE_NOOP("CidCodes", "Nadzór"), 200, 299},
    {QT_TRANSLATE_NOOP("CidCodes", "Awarie"), 300, 399},
    {QT_TRANSLATE_NOOP("CidCodes", "Czuwanie/dostęp"), 400, 499},
    {QT_TRANSLATE_NOOP("CidCodes", "Blokady"), 500, 599},
    {QT_TRANSLATE_NOOP("CidCodes", "Testy/pozostałe"), 600, 654},
}};

int CidGroupOfCode(int code) {
  // Starts at 1 so group 0, whose range spans all the others, never wins. Groups 1-6 together
  // cover 100-654 without overlap. For example, 305 gives group 3, while 700 or 50 falls through
  // to 0.
  for (std::size_t g = 1; g < kCidGroups.size(); ++g)
    if (code >= kCidGroups[g].first && code <= kCidGroups[g].last) return int(g);
  return 0;
}

QString CidCodeText(int qualifier, int code, int partition, int number) {
  // An unused field becomes one x per digit. Any other value is zero-padded but never cut, so
  // CidCodeText(1, 130, 1, 5) gives "1 130 01 005" and a partition of 123 stays "123".
  const auto field = [](int value, int digits) {
    return value == kCidFieldUnused ? QString(digits, u'x')
                                    : QString::number(value).rightJustified(digits, u'0');
  };
  return QString::number(qualifier) + u' ' + QString::number(code).rightJustified(3, u'0') + u' ' +
         field(partition, 2) + u' ' + field(number, 3);
}

CidNumberFields CidNumberFieldsOf(QChar kind) {
  const QString partition = QCoreApplication::translate("CidCodes", "Strefa");
  const QString user = QCoreApplication::translate("CidCodes", "Użytkownik");
  // Only 's' leaves the number unused and only 'v' leaves the partition unused. The letter 'x' and
  // any other character fall to the default: both fields unused, with empty captions.
  switch (kind.unicode()) {
    case u's': return {partition, QString(), true, false};
    case u'i': return {partition, QCoreApplication::translate("CidCodes", "Wejście"), true, true};
    case u'u': return {partition, user, true, true};
    case u'e': return {partition, QCoreApplication::translate("CidCodes", "Moduł"), true, true};
    case u'v': return {QString(), user, false, true};
    default: return {};
  }
}

}  // namespace vr8

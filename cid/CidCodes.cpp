#include "cid/CidCodes.h"

#include <algorithm>

namespace vr8 {

const std::array<int, 37> kSupportedCidCodes = {
    130, 132, 134, 122, 123, 110, 137, 144, 408, 401, 409, 406, 121,
    461, 100, 145, 341, 301, 302, 312, 321, 333, 350, 625, 305, 411,
    412, 413, 602, 627, 628, 351, 352, 354, 306, 570, 407,
};

bool IsSupportedCidCode(int code) {
  return std::find(kSupportedCidCodes.begin(), kSupportedCidCodes.end(), code) !=
         kSupportedCidCodes.end();
}

const std::array<CidGroup, 7> kCidGroups = {{
    {"Wszystkie", 100, 654},
    {"Alarmy", 100, 199},
    {"Nadzór", 200, 299},
    {"Awarie", 300, 399},
    {"Czuwanie/dostęp", 400, 499},
    {"Blokady", 500, 599},
    {"Testy/pozostałe", 600, 654},
}};

int CidGroupOfCode(int code) {
  for (std::size_t g = 1; g < kCidGroups.size(); ++g)
    if (code >= kCidGroups[g].first && code <= kCidGroups[g].last) return int(g);
  return 0;
}

QString CidCodeText(int qualifier, int code, int partition, int number) {
  const auto field = [](int value, int digits) {
    return value == kCidFieldUnused ? QString(digits, u'x')
                                    : QString::number(value).rightJustified(digits, u'0');
  };
  return QString::number(qualifier) + u' ' + QString::number(code).rightJustified(3, u'0') + u' ' +
         field(partition, 2) + u' ' + field(number, 3);
}

CidNumberFields CidNumberFieldsOf(QChar kind) {
  const QString partition = QStringLiteral("Strefa");
  switch (kind.unicode()) {
    case u's': return {partition, QString(), true, false};
    case u'i': return {partition, QStringLiteral("Wejście"), true, true};
    case u'u': return {partition, QStringLiteral("Użytkownik"), true, true};
    case u'e': return {partition, QStringLiteral("Moduł"), true, true};
    case u'v': return {QString(), QStringLiteral("Użytkownik"), false, true};
    default: return {};
  }
}

}  // namespace vr8

/*
 * Turns the module's status text (the reply bytes after its code) into a display line, a version
 * string and a support verdict. Each function reads characters straight from the byte array at
 * fixed offsets and guards its own minimum length. ModuleSupportProblem compares the three version
 * bytes against the newest firmware the program can configure.
 */
#include "link/ModuleIdentity.h"

#include "images/Accessors.h"
#include "images/Cp1250.h"
#include "link/LinkTexts.h"

#include <tuple>

namespace vr8 {
namespace {

constexpr int kShortestIdentity = 8;
constexpr int kVersionAt = 1;  // characters 2, 3, 4
constexpr int kDateAt = 4;     // characters 5..8
constexpr int kSerialAt = 13;  // characters 14..21
constexpr int kSerialLength = 8;
constexpr int kLongestWithoutSerial = 30;
// The newest firmware this program knows how to configure.
constexpr std::tuple<int, int, int> kNewestSupportedFirmware{2, 0, 1};

quint8 Char(const QByteArray &status, int index) { return quint8(status[index]); }

}  // namespace

QString ModuleFirmwareVersion(const QByteArray &status) {
  if (status.size() < kVersionAt + 3) return {};
  // Bytes 2, 0, 1 give "2.01"; the last two numbers are joined with no separator.
  return QString::number(Char(status, kVersionAt)) + u'.' +
         QString::number(Char(status, kVersionAt + 1)) +
         QString::number(Char(status, kVersionAt + 2));
}

QString ModuleIdentityText(const QByteArray &status) {
  // The date runs to index 7, so eight bytes are needed.
  if (status.size() < kShortestIdentity) return QStringLiteral("???");
  QString text = Char(status, 0) == kQ2DeviceType ? QStringLiteral("Q2+") : QStringLiteral("???");
  text += u' ' + LinkText(kTextVersion) + ModuleFirmwareVersion(status);
  // BCD bytes print correctly as hex: 0x20 0x15 0x05 0x07 reads "2015-05-07".
  text += QStringLiteral("  ") + ByteToHex(Char(status, kDateAt)) +
          ByteToHex(Char(status, kDateAt + 1)) + u'-' + ByteToHex(Char(status, kDateAt + 2)) +
          u'-' + ByteToHex(Char(status, kDateAt + 3));
  if (status.size() > kLongestWithoutSerial)
    text += QStringLiteral(" SN:") + Cp1250ToString(status.mid(kSerialAt, kSerialLength));
  return text;
}

QString ModuleSupportProblem(const QByteArray &status) {
  // An empty text has no device type and is refused the same way.
  if (status.isEmpty() || Char(status, 0) != kQ2DeviceType)
    return LinkText(kTextUnsupportedType);
  // Compared number by number: version 10.0.0 is newer than 2.0.1.
  const std::tuple<int, int, int> version{
      status.size() > kVersionAt ? Char(status, kVersionAt) : 0,
      status.size() > kVersionAt + 1 ? Char(status, kVersionAt + 1) : 0,
      status.size() > kVersionAt + 2 ? Char(status, kVersionAt + 2) : 0};
  // The tuples compare left to right, so {2,0,2} is refused and {1,9,9} passes; missing bytes
  // count as 0.
  if (version > kNewestSupportedFirmware) return LinkText(kTextUnsupportedVersion);
  return {};
}

}  // namespace vr8

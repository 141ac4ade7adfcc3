#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace vr8 {

// The devices keep their texts in Windows-1250; the program works in Unicode.
// Conversion happens only here, at the edge of the images.

QChar Cp1250ToChar(quint8 byte);
// The Windows-1250 byte of a character, or nothing when the code page cannot hold it.
std::optional<quint8> CharToCp1250(QChar ch);

QString Cp1250ToString(const QByteArray &bytes);
// Characters that Windows-1250 cannot hold are dropped, never stored as a stray byte.
QByteArray StringToCp1250(const QString &text);

}  // namespace vr8

#pragma once
#include <QString>
#include <QStringList>

namespace vr8 {

// The field maps hold the Polish captions and items that the files, the
// report and the command-line tool rely on; a page shows them in the
// program's language, translated here at display time (translation context
// "Field"). Without a translation the Polish text is shown as it stands.
QString ShownText(const QString &polish);
QStringList ShownTexts(const QStringList &polish);

}  // namespace vr8

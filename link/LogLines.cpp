#include "link/LogLines.h"

namespace vr8 {

bool LogLines::add(const QString &text) {
  bool dropped = false;
  for (const QString &line : text.split(u'\n')) {
    lines_.push_back(line.toUtf8());
    if (int(lines_.size()) > limit_) {
      lines_.pop_front();
      dropped = true;
    }
  }
  return dropped;
}

QString LogLines::text(int first, int last) const {
  QString all;
  for (int i = qMax(0, first); i <= last && i < count(); ++i) {
    if (i > qMax(0, first)) all += u'\n';
    all += line(i);
  }
  return all;
}

QStringList WrapLine(const QString &line, int columns) {
  columns = qMax(1, columns);
  QStringList pieces;
  int from = 0;
  while (line.size() - from > columns) {
    // The last blank within the row ends the piece; a blank just past it does too.
    int cut = line.lastIndexOf(u' ', from + columns);
    cut = cut >= from ? cut + 1 : from + columns;
    pieces << line.mid(from, cut - from);
    from = cut;
  }
  pieces << line.mid(from);
  return pieces;
}

}  // namespace vr8

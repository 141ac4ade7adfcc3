#include "link/LogLines.h"

namespace vr8 {
namespace {

// How a line is kept: its text as UTF-8 after kText, or after kDump the
// length of the text before a hex dump (two bytes), that text and the dump's bytes.
constexpr char kText = 0, kDump = 1;
constexpr int kShortestPackedDump = 8;  // bytes; shorter dumps stay text

int hexValue(QChar c) {
  if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
  if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
  return -1;
}

QByteArray pack(const QString &line) {
  // The dump: whole groups of two upper-case hex digits and a blank, up to the end.
  int start = int(line.size());
  while (start >= 3 && line[start - 1] == u' ' && hexValue(line[start - 2]) >= 0 &&
         hexValue(line[start - 3]) >= 0)
    start -= 3;
  const QByteArray head = line.left(start).toUtf8();
  if ((line.size() - start) / 3 < kShortestPackedDump || head.size() > 0xFFFF)
    return kText + line.toUtf8();
  QByteArray packed;
  packed.reserve(3 + head.size() + (line.size() - start) / 3);
  packed += kDump;
  packed += char(head.size() >> 8);
  packed += char(head.size() & 0xFF);
  packed += head;
  for (int i = start; i < line.size(); i += 3)
    packed += char(hexValue(line[i]) * 16 + hexValue(line[i + 1]));
  return packed;
}

}  // namespace

QString LogLines::line(int i) const {
  const QByteArray &kept = lines_[std::size_t(i)];
  if (kept.front() == kText) return QString::fromUtf8(kept.constData() + 1, kept.size() - 1);
  const int headSize = (quint8(kept[1]) << 8) | quint8(kept[2]);
  QString text = QString::fromUtf8(kept.constData() + 3, headSize);
  static const char kDigits[] = "0123456789ABCDEF";
  for (int b = 3 + headSize; b < kept.size(); ++b) {
    const quint8 byte = quint8(kept[b]);
    text += QLatin1Char(kDigits[byte >> 4]);
    text += QLatin1Char(kDigits[byte & 0xF]);
    text += u' ';
  }
  return text;
}

bool LogLines::add(const QString &text) {
  bool dropped = false;
  for (const QString &line : text.split(u'\n')) {
    lines_.push_back(pack(line));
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

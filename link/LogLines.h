#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <deque>

namespace vr8 {

// The lines a log view keeps. A module connected all day adds two lines to
// the server window with every poll; older lines go, the newest stay.
constexpr int kLogViewLines = 5000;

// A bounded ring of log lines: adding one beyond the limit drops the oldest.
// Lines are kept as UTF-8, and a line that ends in a hex dump ("01 FF 7E ")
// keeps those bytes as bytes (a third of their text), so a full log holds
// little more than the frames it shows and frees each dropped line at once.
class LogLines {
public:
  explicit LogLines(int limit = kLogViewLines) : limit_(limit) {}

  // Adds the text as lines (a text with line breaks adds several); true when
  // older lines were dropped to make room.
  bool add(const QString &text);
  void clear() { lines_.clear(); }
  int count() const { return int(lines_.size()); }
  QString line(int i) const;
  // The lines first..last joined by line breaks, as copied or shown whole.
  QString text(int first, int last) const;
  QString text() const { return text(0, count() - 1); }

private:
  int limit_;
  std::deque<QByteArray> lines_;
};

// A line as a view of `columns` fixed-pitch characters shows it: cut after
// the last blank that still fits (so a frame dump breaks between two bytes),
// anywhere when a piece has no blank. Each piece keeps its trailing blank.
QStringList WrapLine(const QString &line, int columns);

}  // namespace vr8

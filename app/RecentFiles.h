#pragma once
#include <QObject>
#include <QStringList>

class QMenu;

namespace vr8 {

// The newest files first, without repeats, at most `kept`.
QStringList WithRecentFile(QStringList files, const QString &path, int kept);

// "Ostatnie pliki" in the "Plik" menu: the newest eight configuration files
// opened or saved, kept between runs (value "RecentFiles" beside the
// program's other settings). Choosing one asks for it to be opened.
class RecentFiles : public QObject {
  Q_OBJECT
public:
  static constexpr int kKept = 8;

  explicit RecentFiles(QMenu *menu, QObject *parent = nullptr);

  void add(const QString &path);
  void remove(const QString &path);
  QStringList files() const { return files_; }

Q_SIGNALS:
  void openRequested(const QString &path);

private:
  void store();
  void rebuild();

  QMenu *menu_;
  QStringList files_;
};

}  // namespace vr8

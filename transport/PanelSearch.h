#pragma once
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <vector>

namespace vr8 {

// "Szukaj": listens on several serial ports at once for a panel, which sends
// its status frame unasked about once a second. Each port is opened as the
// link opens it (9600 8N1, DTR and RTS raised) and only listened to; nothing
// is sent. The first port where a whole status frame with a good checksum
// arrives is the panel's. All of it runs on the event loop: start() returns
// at once.
class PanelSearch : public QObject {
  Q_OBJECT
public:
  static constexpr int kListenMs = 2500;  // two status frames and a half

  explicit PanelSearch(QObject *parent = nullptr);
  ~PanelSearch() override;

  // Listens on the listed names (as the port list names them) for `listenMs`;
  // a port that cannot be opened is left out (see unopened()).
  void start(const QStringList &names, int listenMs = kListenMs);
  void stop();
  bool running() const { return active_; }
  // The names that could not be opened in the last search.
  const QStringList &unopened() const { return unopened_; }

Q_SIGNALS:
  // The search ended: the name of the port where a panel spoke, or empty.
  void finished(const QString &panelPort);

private:
  struct Listener;
  void heard(Listener &listener);
  void finish(const QString &panelPort);

  std::vector<std::unique_ptr<Listener>> listeners_;
  QStringList unopened_;
  QTimer deadline_;
  bool active_ = false;
};

}  // namespace vr8

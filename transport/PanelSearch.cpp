/*
 * Opens one read-only listener per named port, each with its own receive buffer, and scans
 * incoming bytes for a panel status frame. The scan ends when the first port yields one or the
 * single-shot deadline fires. Either way finish() runs once: it clears the listeners, which closes
 * their ports, and emits the port's name or an empty string.
 */
#include "transport/PanelSearch.h"

#include "link/PanelFrame.h"
#include "link/RxBuffer.h"
#include "transport/PortNames.h"

#include <QSerialPort>

namespace vr8 {

struct PanelSearch::Listener {
  QString name;
  QSerialPort port;
  RxBuffer rx;
};

PanelSearch::PanelSearch(QObject *parent) : QObject(parent) {
  deadline_.setSingleShot(true);
  // A timeout reports that no panel was found.
  connect(&deadline_, &QTimer::timeout, this, [this] { finish({}); });
}

PanelSearch::~PanelSearch() = default;

void PanelSearch::start(const QStringList &names, int listenMs) {
  stop();
  unopened_.clear();
  active_ = true;
  for (const QString &name : names) {
    auto listener = std::make_unique<Listener>();
    listener->name = name;
    QSerialPort &port = listener->port;
    port.setPortName(DevicePathForName(name));
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    if (!port.open(QIODevice::ReadOnly)) {
      unopened_ << name;
      continue;
    }
    port.setDataTerminalReady(true);
    port.setRequestToSend(true);
    Listener *l = listener.get();
    connect(&port, &QSerialPort::readyRead, this, [this, l] { heard(*l); });
    listeners_.push_back(std::move(listener));
  }
  // With no port opened the deadline fires on the next event loop pass, so finished("") still
  // arrives asynchronously.
  deadline_.start(listeners_.empty() ? 0 : listenMs);
}

void PanelSearch::heard(Listener &listener) {
  listener.rx.append(listener.port.readAll());
  for (;;) {
    AlignPanelRx(listener.rx);
    const int length = CompletePanelReplyLength(listener.rx);
    // 0 means there is no whole frame at the front yet; the bytes stay for the next readyRead.
    if (length == 0) return;
    const QByteArray frame = listener.rx.mid(0, length);
    if (PanelReplySumOk(frame) && IsPanelStatusFrame(frame)) {
      // Deferred: this port's own signal is still being delivered.
      QTimer::singleShot(0, this, [this, name = listener.name] { finish(name); });
      return;
    }
    // A good frame of another kind is skipped whole. A bad checksum drops one byte so the scan can
    // realign on the next possible frame start.
    listener.rx.dropFront(PanelReplySumOk(frame) ? length : 1);
  }
}

void PanelSearch::stop() {
  active_ = false;
  deadline_.stop();
  listeners_.clear();  // closes the ports
}

void PanelSearch::finish(const QString &panelPort) {
  if (!active_) return;  // finished already (a second frame, or stopped)
  stop();
  Q_EMIT finished(panelPort);
}

}  // namespace vr8

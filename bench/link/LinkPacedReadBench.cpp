// A read over a 9600-baud line: the devices answer at the line's speed and
// the time from the command to the end of the read is set against the time
// its bytes take on the wire (requests and replies, ten bits a byte). What
// is left over is the time the link itself adds.
#include "LinkDoubles.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <deque>

namespace {

using namespace vr8;

constexpr qint64 kByteNs = 10LL * 1000000000LL / 9600;
constexpr int kUartChunk = 8;  // bytes the receiver hands over at a time

// A serial line at 9600 baud with a device at its far end.
class PacedLine : public LinkPort {
public:
  PacedLine(LinkSequencer &seq, test::DeviceAnswer device)
      : seq_(seq), device_(std::move(device)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { pump(); });
    clock_.start();
  }
  bool isTcp() const override { return false; }
  bool isOpen() const override { return true; }
  bool open() override { return true; }
  void write(const QByteArray &request) override {
    wireBytes += request.size();
    const QByteArray reply = device_(request);
    wireBytes += reply.size();
    // The device hears the request once it is all on the wire, and answers.
    qint64 at = std::max(clock_.nsecsElapsed(), lineFreeNs_) + request.size() * kByteNs;
    for (qsizetype i = 0; i < reply.size(); i += kUartChunk) {
      const QByteArray chunk = reply.mid(i, kUartChunk);
      at += chunk.size() * kByteNs;
      pending_.emplace_back(at, chunk);
    }
    lineFreeNs_ = at;
    pump();
  }
  qint64 wireBytes = 0;

private:
  void pump() {
    while (!pending_.empty() && pending_.front().first <= clock_.nsecsElapsed()) {
      const QByteArray bytes = pending_.front().second;
      pending_.pop_front();
      seq_.serialBytesReceived(bytes);
    }
    if (!pending_.empty() && !timer_.isActive()) {
      const qint64 waitNs = pending_.front().first - clock_.nsecsElapsed();
      timer_.start(int(std::max<qint64>(0, (waitNs + 999999) / 1000000)));
    }
  }

  LinkSequencer &seq_;
  test::DeviceAnswer device_;
  QElapsedTimer clock_;
  QTimer timer_;
  qint64 lineFreeNs_ = 0;
  std::deque<std::pair<qint64, QByteArray>> pending_;
};

class NoPrompts : public Prompts {
public:
  bool ask(Kind, const QString &, bool yesIsDefault) override { return yesIsDefault; }
  void tell(Kind, const QString &) override {}
};

// Runs one read to its end; the iteration's time is the read's.
void PacedRead(benchmark::State &state, bool panelOnLine) {
  double wireMs = 0, tookMs = 0;
  for (auto _ : state) {
    SystemClock clock;
    NoPrompts prompts;
    DeviceModel model;
    LinkSequencer seq(model, prompts, clock);
    test::PanelDouble panel;
    test::ModuleDouble module;
    PacedLine line(seq, [&](const QByteArray &bytes) {
      return panelOnLine ? panel.answer(bytes) : module.answer(bytes);
    });
    seq.setPort(&line);
    const int last = panelOnLine ? kReadPanel : kReadModule;
    QEventLoop loop;
    QObject::connect(&seq, &LinkSequencer::operationFinished, &loop, [&](int operation) {
      if (operation == last) loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    QElapsedTimer took;
    took.start();
    // The panel has just spoken (its status frame is not timed, the PC's
    // answer to it is).
    if (panelOnLine) seq.serialBytesReceived(test::PanelStatusFrame());
    seq.startRead();
    loop.exec();
    const double ms = took.nsecsElapsed() / 1e6;
    state.SetIterationTime(ms / 1000);
    tookMs += ms;
    wireMs += line.wireBytes * kByteNs / 1e6;
  }
  state.counters["wire_ms"] = wireMs / double(state.iterations());
  state.counters["over_wire_pct"] = (tookMs / wireMs - 1) * 100;
}

void BM_PanelReadAt9600(benchmark::State &state) { PacedRead(state, true); }
void BM_ModuleReadAt9600(benchmark::State &state) { PacedRead(state, false); }

BENCHMARK(BM_PanelReadAt9600)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModuleReadAt9600)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// A panel configuration read over a pseudo-terminal with the simulated panel
// answering at 9600 baud (vr8q2-sim panel --pty --pace): the real serial port
// component, receive handler and sequencer, as the program and the
// command-line tool use them. The time from the Read command to the end of the
// read is set against the time its bytes need on the wire, ten bits each at
// 9600 baud: "ratio" counts every byte sent and received meanwhile, as a real
// line would carry them; "ratio_rx" counts the received bytes only, since a
// pseudo-terminal delivers the program's requests at once and only the
// panel's replies are paced. A ratio_rx near 1 means the program adds no idle
// time between a reply and the next request.
#include "link/LinkLog.h"
#include "link/LinkSequencer.h"
#include "transport/LinkTransports.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

namespace {

using namespace vr8;

class SilentPrompts : public Prompts {
public:
  bool ask(Kind, const QString &, bool yesIsDefault) override { return yesIsDefault; }
  void tell(Kind, const QString &) override {}
};

// Runs the event loop until `done` holds or `ms` pass, sleeping while nothing
// happens (a tick wakes it to look at the clock).
template <typename Done>
bool RunUntil(Done done, int ms) {
  QElapsedTimer t;
  t.start();
  QTimer tick;
  tick.start(50);
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

void BM_PanelReadOverPacedPty(benchmark::State &state) {
  QProcess sim;
  sim.start(QCoreApplication::applicationDirPath() + "/vr8q2-sim",
            {"panel", "--pty", "--pace", "--stay"});
  if (!sim.waitForStarted(5000) || !sim.waitForReadyRead(5000)) {
    state.SkipWithError("vr8q2-sim did not start");
    return;
  }
  const QString pty = QString::fromUtf8(sim.readLine()).trimmed();

  DeviceModel model;
  SystemClock clock;
  SilentPrompts prompts;
  LinkSequencer sequencer(model, prompts, clock);
  LinkTransports transports(model, sequencer, clock);
  sequencer.setPort(&transports);
  transports.Comm1.DeviceName = pty;

  qint64 received = 0, sent = 0;
  QObject::connect(&transports.Comm1, &TComm64::OnRxCharSignal,
                   [&](int count) { received += count; });
  // Each request is logged twice; the second line is its hex dump.
  static const QRegularExpression hexDump(" VrTx: ((?:[0-9A-F]{2} )+)$");
  QObject::connect(&sequencer.linkLog(), &LinkLog::lineAdded, [&](const QString &line) {
    if (const auto m = hexDump.match(line); m.hasMatch()) sent += m.capturedLength(1) / 3;
  });
  bool finished = false;
  QObject::connect(&sequencer, &LinkSequencer::operationFinished,
                   [&](int op) { finished = finished || op == kReadPanel; });
  bool panelHeard = false;
  QObject::connect(&sequencer, &LinkSequencer::panelStatusChanged,
                   [&](const QByteArray &r) { panelHeard = panelHeard || (!r.isEmpty() && r[0]); });

  transports.togglePort();
  if (!transports.Comm1.IsOpen() || !RunUntil([&] { return panelHeard; }, 5000)) {
    state.SkipWithError("the simulated panel did not report");
    return;
  }

  double wireSeconds = 0, rxWireSeconds = 0, elapsedSeconds = 0;
  for (auto _ : state) {
    received = sent = 0;
    finished = false;
    QElapsedTimer t;
    t.start();
    sequencer.startRead();
    if (!RunUntil([&] { return finished; }, 30000)) {
      state.SkipWithError("the read did not finish");
      break;
    }
    const double elapsed = t.nsecsElapsed() / 1e9;
    state.SetIterationTime(elapsed);
    elapsedSeconds += elapsed;
    wireSeconds += double(received + sent) * 10.0 / 9600.0;
    rxWireSeconds += double(received) * 10.0 / 9600.0;
  }
  state.counters["wire_s"] = wireSeconds / double(state.iterations());
  state.counters["elapsed_s"] = elapsedSeconds / double(state.iterations());
  state.counters["ratio"] = wireSeconds > 0 ? elapsedSeconds / wireSeconds : 0;
  state.counters["ratio_rx"] = rxWireSeconds > 0 ? elapsedSeconds / rxWireSeconds : 0;
  transports.Comm1.Close();
  sim.terminate();
  sim.waitForFinished(3000);
}
BENCHMARK(BM_PanelReadOverPacedPty)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The cost of noise on the line: 32 KB of bytes that hold no good frame,
// through the serial receive handler (panel and module buffers both, as on a
// link with no panel heard yet) and through the TCP/IP one.
#include "link/LinkSequencer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QRandomGenerator>

namespace {

using namespace vr8;

class NoPrompts : public Prompts {
public:
  bool ask(Kind, const QString &, bool yesIsDefault) override { return yesIsDefault; }
  void tell(Kind, const QString &) override {}
};

// Time stands still at the moment of construction and the tick count is always 0. The sequencer
// therefore sees no time pass during a burst, and every run takes the same paths.
class FixedClock : public LinkClock {
public:
  QDateTime now() const override { return moment; }
  quint32 tickCount() const override { return 0; }
  QDateTime moment = QDateTime::currentDateTime();
};

// An always-open port that drops what is written to it. `tcp` decides what isTcp reports to the
// sequencer.
class SerialPort : public LinkPort {
public:
  bool tcp = false;
  bool isTcp() const override { return tcp; }
  bool isOpen() const override { return true; }
  bool open() override { return true; }
  void write(const QByteArray &) override {}
};

constexpr int kBurst = 32 * 1024;

QByteArray RandomNoise() {
  // The fixed seed means each run feeds the same 32768 bytes.
  QRandomGenerator random(2024);
  QByteArray noise(kBurst, '\0');
  for (char &c : noise) c = char(random.bounded(256));
  return noise;
}

// Noise made of false frame starts: every few bytes something that looks
// like the beginning of a long reply.
QByteArray Repeated(const QByteArray &pattern) {
  // The pattern is added until the buffer holds at least kBurst bytes, then cut down. A 3-byte
  // pattern takes 10923 copies, or 32769 bytes, and left() drops the last one.
  QByteArray noise;
  while (noise.size() < kBurst) noise += pattern;
  return noise.left(kBurst);
}

// Each iteration builds a new sequencer, so its buffers start empty. state.range(0) is how many
// bytes each call gets, and the last piece is shorter when the batch does not divide the burst.
// Batch 1 makes 32768 calls, batch 1024 makes 32.
void Feed(benchmark::State &state, const QByteArray &noise, bool tcp, bool logged) {
  const int batch = int(state.range(0));
  for (auto _ : state) {
    DeviceModel model;
    NoPrompts prompts;
    FixedClock clock;
    SerialPort port;
    port.tcp = tcp;
    LinkSequencer seq(model, prompts, clock);
    seq.setPort(&port);
    qsizetype lines = 0;
    // Only the logged runs connect a listener that sums the length of every log line. The unlogged
    // run leaves the log with no listener.
    if (logged)
      QObject::connect(&seq.linkLog(), &LinkLog::lineAdded,
                       [&](const QString &line) { lines += line.size(); });
    for (qsizetype at = 0; at < noise.size(); at += batch) {
      const QByteArray piece = noise.mid(at, batch);
      if (tcp)
        seq.tcpBytesReceived(piece);
      else
        seq.serialBytesReceived(piece);
    }
    // Both results go through DoNotOptimize, so the work that produces them cannot be dropped.
    benchmark::DoNotOptimize(lines);
    benchmark::DoNotOptimize(seq.PanelRxBuffer.count());
  }
  // Every iteration counts the whole burst, so the report gives bytes per second.
  state.SetBytesProcessed(state.iterations() * noise.size());
}

void BM_SerialRandomNoise(benchmark::State &state) { Feed(state, RandomNoise(), false, true); }
void BM_TcpRandomNoise(benchmark::State &state) { Feed(state, RandomNoise(), true, true); }
void BM_SerialPanelFalseStarts(benchmark::State &state) {
  Feed(state, Repeated(QByteArray::fromHex("010100")), false, true);
}
void BM_SerialPanelFalseStartsUnlogged(benchmark::State &state) {
  Feed(state, Repeated(QByteArray::fromHex("010100")), false, false);
}
void BM_TcpModuleFalseStarts(benchmark::State &state) {
  Feed(state, Repeated(QByteArray::fromHex("FFFF00")), true, true);
}

// Serial random noise from one byte a call up to the whole burst in one call.
BENCHMARK(BM_SerialRandomNoise)
    ->Arg(1)
    ->Arg(64)
    ->Arg(1024)
    ->Arg(kBurst)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TcpRandomNoise)->Arg(1024)->Arg(kBurst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerialPanelFalseStarts)->Arg(1024)->Arg(kBurst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerialPanelFalseStartsUnlogged)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TcpModuleFalseStarts)->Arg(1024)->Arg(kBurst)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Arguments that the library did not recognise end the run with status 1 before any benchmark
  // starts.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

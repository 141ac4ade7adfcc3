// The event page with a full log (256 records): the cost of one repaint of
// the visible rows and of scrolling one page down, with how many records
// each decodes. Runs offscreen.
#include "events/EventsPage.h"
#include "panel/PanelMap.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

namespace {

using namespace vr8;

// Gives every one of the kEventSlotCount slots a record, with its four bytes taken from the slot
// number so that no two neighbours match. For example, slot 40 gets 40 in its second byte and 280
// wrapped to 24 in its fourth.
DeviceModel fullLog() {
  DeviceModel model;
  for (int slot = 0; slot < kEventSlotCount; ++slot) {
    const int at = kEventLog + slot * kEventRecordSize;
    model.PanelImage[at] = quint8(0x10 * (1 + slot % 12) | (slot >> 8));
    model.PanelImage[at + 1] = quint8(slot);
    model.PanelImage[at + 2] = quint8((slot % 4) << 5 | (1 + slot % 28));
    model.PanelImage[at + 3] = quint8(slot * 7);
  }
  return model;
}

// The model is declared before the page, so it is built first; the page is constructed with it.
// The constructor shows, loads and processes events so that the grid has laid out its rows before
// anything is timed.
struct Page {
  DeviceModel model = fullLog();
  EventsPage page{model};
  Page() {
    page.resize(780, 560);
    page.show();
    page.load(model);
    QCoreApplication::processEvents();
  }
  QTableView &grid() { return *page.grid(); }
};

void BM_RepaintVisibleRows(benchmark::State &state) {
  Page p;
  // The rows are drawn once before the loop, so the first timed repaint does not also pay for the
  // first layout.
  p.grid().viewport()->repaint();
  int decoded = 0;
  for (auto _ : state) {
    p.page.load(p.model);  // a rebuilt list: every visible row is decoded anew
    // decodedCount only grows, so the difference around one repaint is what that repaint decoded;
    // the counter keeps the last iteration's value.
    const int before = p.page.eventModel()->decodedCount();
    p.grid().viewport()->repaint();
    decoded = p.page.eventModel()->decodedCount() - before;
  }
  state.counters["records_decoded_per_repaint"] = decoded;
}
BENCHMARK(BM_RepaintVisibleRows)->Unit(benchmark::kMicrosecond);

void BM_ScrollOnePage(benchmark::State &state) {
  Page p;
  QScrollBar *bar = p.grid().verticalScrollBar();
  int decoded = 0, pages = 0;
  for (auto _ : state) {
    // Once the bar reaches the bottom, the untimed part reloads the list and goes back to the top.
    // The timed step after that scrolls onto rows that have not been decoded yet.
    state.PauseTiming();
    if (bar->value() >= bar->maximum()) {
      p.page.load(p.model);
      bar->setValue(0);
      p.grid().viewport()->repaint();
    }
    const int before = p.page.eventModel()->decodedCount();
    state.ResumeTiming();
    bar->setValue(bar->value() + bar->pageStep());
    p.grid().viewport()->repaint();
    decoded += p.page.eventModel()->decodedCount() - before;
    ++pages;
  }
  // With no iterations there are no pages, and the counter is 0 instead of a division by zero.
  state.counters["records_decoded_per_page"] = pages ? double(decoded) / pages : 0;
}
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) {
  // Offscreen is only the default: a platform set by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}

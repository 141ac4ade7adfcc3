// bench_startup: how long the main window takes to be on screen once the
// splash goes, made then (as the program used to) or made while the splash
// showed (as it does now), each as a ratio to an empty Qt window shown in
// the same run. Prints medians of several rounds; a figure, not a test.
#include "app/MainWindow.h"
#include "app/Program.h"
#include "app/SplashWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Shows the widget and returns the microseconds from `since` to its first exposure.
double shownAfter(QWidget &widget, const QElapsedTimer &since) {
  struct Exposed : QObject {
    bool seen = false;
    bool eventFilter(QObject *, QEvent *event) override {
      if (event->type() == QEvent::Expose) seen = true;
      return false;
    }
  } exposed;
  widget.show();
  widget.windowHandle()->installEventFilter(&exposed);
  while (!exposed.seen) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  const double us = since.nsecsElapsed() / 1000.0;
  widget.windowHandle()->removeEventFilter(&exposed);
  return us;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv) {
  QTemporaryDir home;  // settings of its own, not the user's
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
  QApplication app(argc, argv);
  constexpr int kRounds = 7;
  std::vector<double> empty, madeThen, madeBefore;
  for (int round = 0; round < kRounds; ++round) {
    vr8::SplashWindow splash;
    splash.show();
    QCoreApplication::processEvents();
    {
      QWidget window;
      window.resize(vr8::MainWindow::kDesignWidth, vr8::MainWindow::kDesignHeight);
      QElapsedTimer t;
      t.start();
      empty.push_back(shownAfter(window, t));
    }
    {  // the windows made when the splash goes
      vr8::Program program;
      QElapsedTimer t;
      t.start();
      program.createWindows(splash, false);
      splash.hide();
      madeThen.push_back(shownAfter(program.mainWindow(), t));
    }
    splash.show();
    QCoreApplication::processEvents();
    {  // the windows made while the splash shows
      vr8::Program program;
      program.createWindows(splash, false);
      QElapsedTimer t;
      t.start();
      splash.hide();
      madeBefore.push_back(shownAfter(program.mainWindow(), t));
    }
  }
  const double e = median(empty), then = median(madeThen), before = median(madeBefore);
  std::printf("main window on screen after the splash goes (median of %d, platform %s):\n", kRounds,
              qPrintable(QGuiApplication::platformName()));
  std::printf("  empty Qt window           %8.1f ms  ratio 1.0\n", e / 1000);
  std::printf("  made when the splash goes %8.1f ms  ratio %.1f\n", then / 1000, then / e);
  std::printf("  made while the splash shows %6.1f ms  ratio %.1f\n", before / 1000, before / e);
  return 0;
}
